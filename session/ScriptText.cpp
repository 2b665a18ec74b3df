// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/ScriptText.h"

#include <charconv>
#include <cstdio>
#include <system_error>

namespace kv {

// Converts words of a script to numbers and makes text fit for messages. The two parsers take a
// word only if all of it is a number in range, and return nothing otherwise. Quoted builds on
// Printable, which does the escaping and the cutting.
std::optional<std::int64_t> ParseCount(const std::string& word, std::int64_t limit) {
  // from_chars would take a minus sign; a count has none.
  if (word.empty() || word.front() < '0' || word.front() > '9') return std::nullopt;
  std::int64_t value = 0;
  const char* last = word.data() + word.size();
  const auto [end, error] = std::from_chars(word.data(), last, value);
  if (error != std::errc{} || end != last || value > limit) return std::nullopt;
  return value;
}

std::optional<std::int32_t> ParseInt32(std::string_view word) {
  // from_chars takes a minus sign but no plus sign.
  const bool plus = word.starts_with('+');
  if (plus) word.remove_prefix(1);
  // A minus after a plus stays in digits, so "+-5" fails the next test.
  const std::string_view digits = !plus && word.starts_with('-') ? word.substr(1) : word;
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::string Printable(std::string_view text, std::size_t limit, std::string_view alsoEscaped) {
  std::string out;
  for (const char c : text.substr(0, limit)) {
    const auto byte = static_cast<unsigned char>(c);
    // Tested first, because a quote or backslash is printable and would otherwise pass unescaped.
    if (alsoEscaped.find(c) != std::string_view::npos) {
      out += '\\';
      out += c;
    } else if (byte >= 0x20 && byte < 0x7f) {
      out += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      out += escaped;
    }
  }
  // limit counts bytes of text, not of the result, where one byte may take four characters.
  if (text.size() > limit) out += "...";
  return out;
}

std::string Quoted(std::string_view text, std::size_t limit) {
  // Cut beforehand so that Printable adds no dots of its own; they follow the closing quote
  // instead.
  const std::string inner = Printable(text.substr(0, limit), limit, "\"\\");
  return "\"" + inner + "\"" + (text.size() > limit ? "..." : "");
}

}  // namespace kv
