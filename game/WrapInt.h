// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Signed 32-bit sums that wrap around in two's complement instead of
// overflowing. Positions and the score can be driven without bound (a tank
// steered sideways for ever, penalties piling up after game over), and the
// game's arithmetic is defined as plain 32-bit machine arithmetic, so a sum
// past the range comes back from the other end rather than being undefined.

#include <cstdint>

namespace kv {

constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace kv
