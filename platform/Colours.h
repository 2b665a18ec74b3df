// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as the game's pictures hold them, and the game's one table of named
// colours: those of the rules (the burst, START), the tile sheet's see-through
// white and the windows' own. shell/Colours.h gives them to the toolkit.

#include <cstdint>

namespace kv {

// A colour, 0x00RRGGBB.
using Rgb = std::uint32_t;

// A picture holds each pixel as its colour with the top byte all ones,
// 0xFFRRGGBB: a window system's 32-bit surface reads that byte as opacity (Qt's
// RGB32 format requires it to be 0xFF, and a Wayland compositor blends the
// desktop into a pixel whose byte is lower). The copy modes keep it without
// a step of their own: OR and AND of two opaque pixels are opaque, ~S | D is
// as opaque as D, and white still has every colour bit set for the masking.
constexpr Rgb kOpaque = 0xFF000000;
constexpr Rgb OpaquePixel(Rgb colour) { return colour | kOpaque; }
constexpr Rgb ColourOf(Rgb pixel) { return pixel & ~kOpaque; }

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
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kGreen = 0x008000;
constexpr Rgb kOlive = 0x808000;
constexpr Rgb kBlue = 0x0000FF;
constexpr Rgb kPurple = 0x800080;
constexpr Rgb kNavy = 0x000080;
constexpr Rgb kTeal = 0x008080;
constexpr Rgb kMaroon = 0x800000;

}  // namespace rgb

}  // namespace kv
