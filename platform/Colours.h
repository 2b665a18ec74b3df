// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as the game's pictures hold them, and the named colours the pictures
// and the rules use: the rules' burst and START, the tile sheet's see-through
// white. The windows' own colours are in shell/Colours.h.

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

}  // namespace rgb

}  // namespace kv
