#include "tools/sim/Options.h"

#include <limits>

namespace kv::sim {

namespace {

// An optional sign, then decimal digits; the value must fit 32 bits.
std::optional<std::int32_t> ParseSigned(const std::string& text) {
  std::size_t pos = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    pos = 1;
  }
  if (pos == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

class OptionReader {
 public:
  explicit OptionReader(const std::vector<std::string>& args) : args_(args) {}

  ParsedOptions Read() {
    for (index_ = 0; index_ < args_.size() && !result_.error; ++index_) ReadOne(args_[index_]);
    if (!result_.error && sawHiscore_ && result_.options.scoreFile) {
      result_.error = "--hiscore and --score-file cannot be used together";
    }
    return result_;
  }

 private:
  void ReadOne(const std::string& arg) {
    if (arg.rfind("--", 0) != 0) {
      ReadScript(arg);
      return;
    }
    const auto equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    std::optional<std::string> value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (index_ + 1 < args_.size()) {
      value = args_[++index_];
    }
    if (name != "--sheet" && name != "--hiscore" && name != "--score-file") {
      result_.error = "unknown option " + name;
    } else if (!value) {
      result_.error = name + " needs a value";
    } else {
      Apply(name, *value);
    }
  }

  void Apply(const std::string& name, const std::string& value) {
    Options& options = result_.options;
    if (name == "--hiscore") {
      const auto number = ParseSigned(value);
      if (!number) {
        result_.error = "--hiscore \"" + value + "\" is not a 32-bit whole number";
        return;
      }
      options.hiscore = *number;
      sawHiscore_ = true;
    } else if (value.empty()) {
      result_.error = name + " needs a file name";
    } else if (name == "--sheet") {
      options.sheet = value;
    } else {
      options.scoreFile = value;
    }
  }

  void ReadScript(const std::string& arg) {
    if (sawScript_) {
      result_.error = "more than one script given";
      return;
    }
    sawScript_ = true;
    result_.options.script = arg;
  }

  const std::vector<std::string>& args_;
  std::size_t index_ = 0;
  ParsedOptions result_;
  bool sawHiscore_ = false;
  bool sawScript_ = false;
};

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  return OptionReader(args).Read();
}

}  // namespace kv::sim
