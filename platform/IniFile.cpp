// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniFile.h"

#include "platform/Errors.h"
#include "platform/RegularFile.h"
#include "platform/ReplaceFile.h"

namespace kv {
namespace {

// One line of the file: its text runs from begin to contentEnd; a CR just
// before the LF belongs to the line end, and next is where the following line
// starts.
struct Line {
  std::size_t begin = 0;
  std::size_t contentEnd = 0;
  std::size_t next = 0;
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Where the settings begin: after a UTF-8 byte-order mark, if there is one.
std::size_t BodyStart(std::string_view text) {
  return text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
}

// Walks the lines of the text in place, one at a time.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : text_(text), begin_(BodyStart(text)) {}

  // The next line, or nothing past the last one.
  std::optional<Line> Next() {
    if (begin_ >= text_.size()) return std::nullopt;
    const std::size_t lf = text_.find('\n', begin_);
    Line line{begin_, text_.size(), text_.size()};
    if (lf != std::string_view::npos) {
      line.contentEnd = (lf > begin_ && text_[lf - 1] == '\r') ? lf - 1 : lf;
      line.next = lf + 1;
    }
    begin_ = line.next;
    return line;
  }

 private:
  std::string_view text_;
  std::size_t begin_;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Narrows [begin, end) of text to leave out blanks at either side.
void TrimBlanks(std::string_view text, std::size_t& begin, std::size_t& end) {
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
}

std::string_view Trimmed(std::string_view text, std::size_t begin, std::size_t end) {
  TrimBlanks(text, begin, end);
  return text.substr(begin, end - begin);
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

bool IsBlankLine(std::string_view text, const Line& line) {
  return Trimmed(text, line.begin, line.contentEnd).empty();
}

// The name of a section line, the text between "[" and the next "]" (or the
// line's end); nothing when the line is not a section line.
std::optional<std::string_view> SectionName(std::string_view text, const Line& line) {
  std::size_t begin = line.begin;
  std::size_t end = line.contentEnd;
  TrimBlanks(text, begin, end);
  if (begin == end || text[begin] != '[') return std::nullopt;
  const std::size_t close = text.substr(0, line.contentEnd).find(']', begin + 1);
  return Trimmed(text, begin + 1, close == std::string_view::npos ? line.contentEnd : close);
}

bool IsSectionLineOf(std::string_view text, const Line& line, std::string_view section) {
  const auto name = SectionName(text, line);
  return name && SameName(*name, section);
}

// For a key line of the wanted key, where its value lies.
std::optional<IniValueSpan> KeyValue(std::string_view text, const Line& line,
                                     std::string_view key) {
  const std::size_t equals = text.substr(0, line.contentEnd).find('=', line.begin);
  if (equals == std::string_view::npos) return std::nullopt;
  if (!SameName(Trimmed(text, line.begin, equals), key)) return std::nullopt;
  std::size_t begin = equals + 1;
  std::size_t end = line.contentEnd;
  TrimBlanks(text, begin, end);
  return IniValueSpan{begin, end - begin};
}

std::string_view LineEndOf(std::string_view text) {
  return text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
}

bool EndsWithLineEnd(std::string_view text) { return !text.empty() && text.back() == '\n'; }

// A value as a read returns it: one pair of matching quotes dropped, then cut.
std::string CleanValue(std::string_view raw) {
  if (raw.size() >= 2 && (raw.front() == '"' || raw.front() == '\'') && raw.back() == raw.front()) {
    raw = raw.substr(1, raw.size() - 2);
  }
  return std::string(raw.substr(0, kMaxIniValue));
}

// Where a key line goes in the first section of that name: after its last
// non-blank line, or after the section line itself.
std::optional<IniEdit> PlanKeyInsertion(std::string_view text, std::string_view section,
                                        const std::string& keyLine) {
  LineCursor lines(text);
  std::optional<Line> line;
  while ((line = lines.Next()) && !IsSectionLineOf(text, *line, section)) {
  }
  if (!line) return std::nullopt;
  Line after = *line;
  while ((line = lines.Next()) && !SectionName(text, *line)) {
    if (!IsBlankLine(text, *line)) after = *line;
  }
  const std::string_view eol = LineEndOf(text);
  const bool hasLineEnd = after.next > after.contentEnd;
  return IniEdit{after.next, 0, (hasLineEnd ? "" : std::string(eol)) + keyLine + std::string(eol)};
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return AsciiLower(c) - 'a' + 10;
}

std::optional<std::int32_t> ParseHex(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    if (!IsHexDigit(c)) return std::nullopt;
    value = value * 16 + static_cast<std::uint64_t>(HexValue(c));
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

std::optional<IniValueSpan> FindIniValue(std::string_view text, std::string_view section,
                                         std::string_view key) {
  bool inSection = false;
  LineCursor lines(text);
  while (const auto line = lines.Next()) {
    if (SectionName(text, *line)) {
      inSection = IsSectionLineOf(text, *line, section);
    } else if (inSection) {
      if (const auto value = KeyValue(text, *line, key)) return value;
    }
  }
  return std::nullopt;
}

std::optional<std::string> ReadIniString(std::string_view text, std::string_view section,
                                         std::string_view key) {
  const auto span = FindIniValue(text, section, key);
  if (!span) return std::nullopt;
  return CleanValue(text.substr(span->offset, span->length));
}

IniEdit PlanIniWrite(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value) {
  if (const auto span = FindIniValue(text, section, key)) {
    return {span->offset, span->length, std::string(value)};
  }
  const std::string keyLine = std::string(key) + "=" + std::string(value);
  if (auto insertion = PlanKeyInsertion(text, section, keyLine)) return *insertion;
  const std::string eol(LineEndOf(text));
  const bool atLineStart = BodyStart(text) == text.size() || EndsWithLineEnd(text);
  std::string added = atLineStart ? "" : eol;
  added.append("[").append(section).append("]").append(eol).append(keyLine).append(eol);
  return {text.size(), 0, added};
}

std::array<std::string_view, 3> IniEdit::Pieces(std::string_view text) const {
  return {text.substr(0, offset), inserted, text.substr(offset + removed)};
}

std::int32_t ParseIniInteger(std::string_view text, std::int32_t defaultValue) {
  std::string converted(text);
  if (converted.size() > 2 && converted[0] == '0' && (converted[1] == 'x' || converted[1] == 'X')) {
    converted.replace(0, 2, "$");
  }
  std::string_view rest = converted;
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  const auto value =
      (!rest.empty() && rest.front() == '$') ? ParseHex(rest.substr(1)) : ParseDecimal(rest);
  return value.value_or(defaultValue);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue) const {
  // Like the private-profile functions, a file that cannot be read reads as
  // empty; ReadRegularFile leaves no bytes then.
  const std::optional<std::string> value =
      ReadIniString(ReadRegularFile(path_).bytes, section, key);
  return ParseIniInteger(value.value_or(""), defaultValue);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  // A file we cannot read is one we could only replace by losing its contents.
  const RegularFileRead file = ReadRegularFile(path_);
  if (!file.Ok() && !file.missing) throw WriteError("Unable to write to " + path_);
  const IniEdit edit = PlanIniWrite(file.bytes, section, key, std::to_string(value));
  ReplaceFileContents(path_, edit.Pieces(file.bytes));
}

}  // namespace kv
