// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Words of a script's text: numbers read from them, and what a message may
// show of them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// At most limit bytes of text, every byte that is not printable ASCII written
// as \xNN and each of alsoEscaped after a backslash, and "..." after a text
// that was cut: what a message may show of what a file holds, so that no
// message grows with the file or carries its control bytes.
std::string Printable(std::string_view text, std::size_t limit, std::string_view alsoEscaped = {});

// Printable text between double quotes, its quotes and backslashes escaped: a
// bad word quoted in a message.
std::string Quoted(std::string_view text, std::size_t limit);

// Plain decimal digits (leading zeros allowed, no sign) no larger than limit.
std::optional<std::int64_t> ParseCount(const std::string& word, std::int64_t limit);

// An optional sign, then decimal digits; the value must fit 32 bits.
std::optional<std::int32_t> ParseInt32(std::string_view word);

}  // namespace kv
