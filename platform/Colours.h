// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as the game's pictures hold them, and the named colours the pictures
// and the rules use: the rules' burst and START, the tile sheet's see-through
// white. The windows' own colours are in shell/Colours.h.

#include <cstdint>

namespace kv {

// 0x00RRGGBB. The top byte is always zero, so white has every colour bit set
// and the bitwise copy modes combine colours as the game's masking expects.
using Rgb = std::uint32_t;

constexpr Rgb MakeRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return (Rgb{r} << 16) | (Rgb{g} << 8) | Rgb{b};
}
constexpr std::uint8_t RedOf(Rgb c) { return static_cast<std::uint8_t>(c >> 16); }
constexpr std::uint8_t GreenOf(Rgb c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t BlueOf(Rgb c) { return static_cast<std::uint8_t>(c); }

namespace rgb {

constexpr Rgb kBlack = 0x000000;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kAqua = 0x00FFFF;

}  // namespace rgb

}  // namespace kv
