#pragma once
// A sectioned settings file of key=value lines ("[Section]" headers), read and
// written the way the classic private-profile functions do: a write changes
// only the bytes of one value and leaves everything else in the file alone.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kv {

// The longest value text a read fetches; longer values are cut.
constexpr std::size_t kMaxProfileValue = 1023;

// Where a key's value lies in the file's text: the bytes a write replaces.
struct ProfileValueSpan {
  std::size_t offset = 0;
  std::size_t length = 0;
};

// One change to the file's text: `removed` bytes at `offset` give way to
// `inserted`.
struct ProfileEdit {
  std::size_t offset = 0;
  std::size_t removed = 0;
  std::string inserted;
};

// The raw value of the first matching key line in any section of that name, in
// file order; section and key names compare without regard to case.
std::optional<ProfileValueSpan> FindProfileValue(std::string_view text, std::string_view section,
                                                 std::string_view key);

// The value text as a read returns it: blanks around it and one pair of
// matching quotes dropped, cut at kMaxProfileValue characters. Empty when the
// key is missing.
std::string ReadProfileString(std::string_view text, std::string_view section,
                              std::string_view key);

// The change that stores `value` under section and key: the old value replaced
// in place, or a key line added to the first such section, or a new section
// added at the end.
ProfileEdit PlanProfileWrite(std::string_view text, std::string_view section, std::string_view key,
                             std::string_view value);

std::string ApplyProfileEdit(std::string_view text, const ProfileEdit& edit);

// Converts a value text to an integer: decimal with an optional sign, or
// hexadecimal after "$" (or a leading "0x"), taken as two's complement. Any
// text that is not wholly a number in range gives the default.
std::int32_t ParseProfileInteger(std::string_view text, std::int32_t defaultValue);

// Called after the new contents have reached the disk and before they take the
// old file's place; lets a test stop a write at its most fragile moment.
using BeforeReplaceHook = std::function<void(const std::string& tempPath)>;

// Replaces the file's contents so that a crash at any moment leaves either the
// old file or the new one: a temporary file in the same folder, flushed to the
// disk, then renamed over the old one, keeping its permission bits. Throws
// WriteError naming `path` when any step fails; no temporary file stays behind.
void ReplaceFileContents(const std::string& path, std::string_view contents,
                         const BeforeReplaceHook& beforeReplace = {});

// The settings file at a path. Nothing is touched until a read or a write;
// every call reads the file afresh, and a missing or unreadable file reads as
// an empty one.
class ProfileFile {
 public:
  explicit ProfileFile(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t defaultValue) const;

  // Create the file, the section and the key as needed. Throw WriteError
  // ("Unable to write to <path>") when the file cannot be written.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

 private:
  std::string path_;
};

}  // namespace kv
