// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sectioned settings file of key=value lines ("[Section]" headers), read and
// written the way the classic private-profile functions do: a write changes
// only the bytes of one value and leaves everything else in the file alone.
// A UTF-8 byte-order mark at the start is passed over and kept. The text is
// walked line by line in place, so a file costs little more than its bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kv {

// The longest value text a read fetches; longer values are cut.
constexpr std::size_t kMaxIniValue = 1023;

// Where a key's value lies in the file's text: the bytes a write replaces.
struct IniValueSpan {
  std::size_t offset = 0;
  std::size_t length = 0;
};

// One change to the file's text: `removed` bytes at `offset` give way to
// `inserted`.
struct IniEdit {
  std::size_t offset = 0;
  std::size_t removed = 0;
  std::string inserted;

  // The changed text as three pieces: what comes before, the new bytes and
  // what follows. They view `text` and this edit.
  std::array<std::string_view, 3> Pieces(std::string_view text) const;
};

// The raw value of the first matching key line in any section of that name, in
// file order; section and key names compare without regard to case.
std::optional<IniValueSpan> FindIniValue(std::string_view text, std::string_view section,
                                         std::string_view key);

// The value text as a read returns it: blanks around it and one pair of
// matching quotes dropped, cut at kMaxIniValue characters. Nothing when
// the key is missing.
std::optional<std::string> ReadIniString(std::string_view text, std::string_view section,
                                         std::string_view key);

// The change that stores `value` under section and key: the old value replaced
// in place, or a key line added to the first such section, or a new section
// added at the end.
IniEdit PlanIniWrite(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value);

// Converts a value text to an integer: decimal with an optional sign, or
// hexadecimal after "$" (or a leading "0x"), taken as two's complement. Any
// text that is not wholly a number in range gives the default.
std::int32_t ParseIniInteger(std::string_view text, std::int32_t defaultValue);

// The settings file at a path. Nothing is touched until a read or a write;
// every call reads the file afresh, and a missing or unreadable file, or
// anything but a regular file, reads as an empty one.
class IniFile {
 public:
  explicit IniFile(std::string path) : path_(std::move(path)) {}

  // The value as ParseIniInteger converts it; defaultValue when the key is
  // missing or the file cannot be read.
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t defaultValue) const;

  // Writes the value in decimal, creating the file, the section and the key as
  // needed and replacing the file as ReplaceFileContents does. Throws
  // WriteError ("Unable to write to <path>") when the file cannot be read or
  // written, or is not a regular file.
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

 private:
  std::string path_;
};

}  // namespace kv
