#include "platform/ProfileFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "platform/Errors.h"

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

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t lf = text.find('\n', begin);
    if (lf == std::string_view::npos) {
      lines.push_back({begin, text.size(), text.size()});
      break;
    }
    const std::size_t contentEnd = (lf > begin && text[lf - 1] == '\r') ? lf - 1 : lf;
    lines.push_back({begin, contentEnd, lf + 1});
    begin = lf + 1;
  }
  return lines;
}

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
std::optional<ProfileValueSpan> KeyValue(std::string_view text, const Line& line,
                                         std::string_view key) {
  const std::size_t equals = text.substr(0, line.contentEnd).find('=', line.begin);
  if (equals == std::string_view::npos) return std::nullopt;
  if (!SameName(Trimmed(text, line.begin, equals), key)) return std::nullopt;
  std::size_t begin = equals + 1;
  std::size_t end = line.contentEnd;
  TrimBlanks(text, begin, end);
  return ProfileValueSpan{begin, end - begin};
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
  return std::string(raw.substr(0, kMaxProfileValue));
}

// Where a key line goes in the first section of that name: after its last
// non-blank line, or after the section line itself.
std::optional<ProfileEdit> PlanKeyInsertion(std::string_view text, const std::vector<Line>& lines,
                                            std::string_view section, const std::string& keyLine) {
  std::size_t i = 0;
  while (i < lines.size() && !IsSectionLineOf(text, lines[i], section)) ++i;
  if (i == lines.size()) return std::nullopt;
  std::size_t last = i;
  for (std::size_t j = i + 1; j < lines.size() && !SectionName(text, lines[j]); ++j) {
    if (!IsBlankLine(text, lines[j])) last = j;
  }
  const Line& after = lines[last];
  const std::string_view eol = LineEndOf(text);
  const bool hasLineEnd = after.next > after.contentEnd;
  return ProfileEdit{after.next, 0,
                     (hasLineEnd ? "" : std::string(eol)) + keyLine + std::string(eol)};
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

// The file's bytes: empty for a missing file, nothing for one that exists but
// cannot be read (a folder, no permission).
std::optional<std::string> ReadWholeFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
  std::optional<std::string> text("");
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) text.reset();
    if (got <= 0) break;
    text->append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  return text;
}

// The temporary file of one write: closed, and removed unless it has taken the
// old file's place, whatever way the write ends.
class TempFile {
 public:
  explicit TempFile(const std::string& target) {
    // A name of our own next to the target; O_EXCL makes sure no other file is
    // ever overwritten, and the mode lets the umask decide as for any new file.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      path_ = target + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(attempt);
      fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    created_ = fd_ >= 0;
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (fd_ >= 0) close(fd_);
    if (created_ && !committed_) unlink(path_.c_str());
  }

  bool IsOpen() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }

  bool WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = write(fd_, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

  // Gives the new file the old one's permission bits, so that replacing the
  // file does not change who may read it.
  bool CopyModeFrom(const std::string& target) {
    struct stat old {};
    if (stat(target.c_str(), &old) != 0) return errno == ENOENT;
    return fchmod(fd_, old.st_mode & 07777) == 0;
  }

  bool SyncAndClose() {
    const bool synced = fsync(fd_) == 0;
    const bool closed = close(fd_) == 0;
    fd_ = -1;
    return synced && closed;
  }

  bool RenameTo(const std::string& target) {
    committed_ = rename(path_.c_str(), target.c_str()) == 0;
    return committed_;
  }

 private:
  std::string path_;
  int fd_ = -1;
  bool created_ = false;
  bool committed_ = false;
};

// A score file kept behind a symbolic link stays a link: the write goes to the
// file it points at.
std::string WriteTarget(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  const auto resolved = std::filesystem::weakly_canonical(path, error);
  return error ? path : resolved.string();
}

// Makes the rename itself durable; a folder that cannot be synced still holds
// a whole file, old or new, so a failure here is no reason to report one.
void SyncFolderOf(const std::string& target) {
  const auto folder = std::filesystem::path(target).parent_path();
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::optional<ProfileValueSpan> FindProfileValue(std::string_view text, std::string_view section,
                                                 std::string_view key) {
  bool inSection = false;
  for (const Line& line : SplitLines(text)) {
    if (SectionName(text, line)) {
      inSection = IsSectionLineOf(text, line, section);
    } else if (inSection) {
      if (const auto value = KeyValue(text, line, key)) return value;
    }
  }
  return std::nullopt;
}

std::string ReadProfileString(std::string_view text, std::string_view section,
                              std::string_view key) {
  const auto span = FindProfileValue(text, section, key);
  return span ? CleanValue(text.substr(span->offset, span->length)) : std::string();
}

ProfileEdit PlanProfileWrite(std::string_view text, std::string_view section, std::string_view key,
                             std::string_view value) {
  if (const auto span = FindProfileValue(text, section, key)) {
    return {span->offset, span->length, std::string(value)};
  }
  const std::string keyLine = std::string(key) + "=" + std::string(value);
  const auto lines = SplitLines(text);
  if (auto insertion = PlanKeyInsertion(text, lines, section, keyLine)) return *insertion;
  const std::string eol(LineEndOf(text));
  std::string added = (text.empty() || EndsWithLineEnd(text)) ? "" : eol;
  added.append("[").append(section).append("]").append(eol).append(keyLine).append(eol);
  return {text.size(), 0, added};
}

std::string ApplyProfileEdit(std::string_view text, const ProfileEdit& edit) {
  std::string result(text.substr(0, edit.offset));
  result += edit.inserted;
  result += text.substr(edit.offset + edit.removed);
  return result;
}

std::int32_t ParseProfileInteger(std::string_view text, std::int32_t defaultValue) {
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

void ReplaceFileContents(const std::string& path, std::string_view contents,
                         const BeforeReplaceHook& beforeReplace) {
  const std::string target = WriteTarget(path);
  TempFile temp(target);
  const bool written =
      temp.IsOpen() && temp.WriteAll(contents) && temp.CopyModeFrom(target) && temp.SyncAndClose();
  if (written && beforeReplace) beforeReplace(temp.Path());
  if (!written || !temp.RenameTo(target)) throw WriteError("Unable to write to " + path);
  SyncFolderOf(target);
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
  // Like the private-profile functions, an unreadable file reads as empty.
  const std::string text = ReadWholeFile(path_).value_or("");
  const auto span = FindProfileValue(text, section, key);
  if (!span) return std::string(defaultValue);
  return CleanValue(std::string_view(text).substr(span->offset, span->length));
}

std::int32_t ProfileFile::ReadInteger(std::string_view section, std::string_view key,
                                      std::int32_t defaultValue) const {
  return ParseProfileInteger(ReadString(section, key, ""), defaultValue);
}

void ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
  // A file we cannot read is one we could only replace by losing its contents.
  const auto text = ReadWholeFile(path_);
  if (!text) throw WriteError("Unable to write to " + path_);
  ReplaceFileContents(path_, ApplyProfileEdit(*text, PlanProfileWrite(*text, section, key, value)));
}

void ProfileFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

}  // namespace kv
