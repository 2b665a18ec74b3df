// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/ScriptSource.h"

#include <utility>

namespace kv::sim {

namespace {

// Reads the held text in place, where a string stream would copy it.
class HeldText final : public std::istream {
 public:
  // The stream reads text without owning it, so text must outlive the stream and stay unchanged.
  // The base takes only the address of buffer_, which is built after it.
  explicit HeldText(const std::string& text) : std::istream(&buffer_), buffer_(text) {}

 private:
  class Buffer final : public std::streambuf {
   public:
    explicit Buffer(const std::string& text) {
      // The get area is only ever read.
      char* begin = const_cast<char*>(text.data());
      // With no underflow override, the end of this area reads as end of file.
      setg(begin, begin, begin + text.size());
    }
  };
  Buffer buffer_;
};

}  // namespace

std::optional<ScriptError> ScriptSource::Name(std::string path) {
  path_ = std::move(path);
  std::optional<ScriptError> error;
  // The stream is dropped at once; opening it here only brings out a failure early.
  Open(error);
  return error;
}

std::optional<ScriptError> ScriptSource::Hold(std::istream& in) {
  constexpr std::size_t kChunk = 64 * 1024;
  while (in) {
    const std::size_t size = held_.size();
    held_.resize(size + kChunk);
    in.read(held_.data() + size, static_cast<std::streamsize>(kChunk));
    // Trims the chunk to what arrived: 70,000 bytes come as 65,536 and then 4,464, and that short
    // read ends the loop.
    held_.resize(size + static_cast<std::size_t>(in.gcount()));
    if (held_.size() > kMaxHeldBytes) {
      held_.clear();
      held_.shrink_to_fit();
      return ScriptError{0, "a script on standard input may hold at most " +
                                std::to_string(kMaxHeldBytes >> 20) +
                                " MiB; name a longer one's file instead"};
    }
  }
  return std::nullopt;
}

std::optional<ScriptError> ScriptSource::Check() const {
  std::optional<ScriptError> error;
  const std::unique_ptr<std::istream> text = Open(error);
  if (!text) return error;
  ScriptReader script(*text);
  while (script.Next()) {
  }
  return script.Error();
}

std::unique_ptr<std::istream> ScriptSource::Open(std::optional<ScriptError>& error) const {
  // A named path wins over held text; with neither, the script reads as empty.
  if (path_) return OpenScriptFile(*path_, error);
  return std::make_unique<HeldText>(held_);
}

}  // namespace kv::sim
