// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number of a script's line, from 1; 0 stands for the script as a whole.

#include <cstdint>

namespace kv {

// 64 bits: no file holds enough lines to carry a line number past its end,
// where 32 would overflow after 2 GB of empty lines.
using LineNumber = std::int64_t;

// Counts the lines read so far, after those that came before (none, for a
// script read from its start).
class LineCounter {
 public:
  constexpr LineCounter() = default;
  constexpr explicit LineCounter(LineNumber linesBefore) : count_(linesBefore) {}

  constexpr void Add() { ++count_; }
  constexpr LineNumber Count() const { return count_; }

 private:
  LineNumber count_ = 0;
};

}  // namespace kv
