// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which picture stands where in the tile sheet: the one place where the rules
// (which code a map cell shows), the drawing (which cells make a sprite) and
// the picture generator (what each cell looks like) agree. A cell's code is
// its index in the sheet, row by row, 16 cells to a row.

#include <cstdint>

namespace kv {

constexpr int kSheetSize = 256;  // pixels, square
constexpr int kTileSize = 16;    // pixels, square

namespace tile {

constexpr int kSheetColumns = kSheetSize / kTileSize;

// Terrain: codes below 16 are drawn opaque. The river is its two water cells
// mixed at random, with a shore cell along each bank.
constexpr std::uint8_t kWaterFirst = 1;
constexpr std::uint8_t kWaterSecond = 2;
constexpr std::uint8_t kShoreBelowFarBank = 3;  // still water for the tank
constexpr std::uint8_t kBridgeEdge = 4;
constexpr std::uint8_t kBridgeDeck = 5;
constexpr std::uint8_t kBank = 7;
constexpr std::uint8_t kShoreAboveNearBank = 8;

// Sprites: the top-left cell of each sprite's 2 x 2 block, drawn with the
// sheet's pure white transparent.
constexpr std::uint8_t kTankGunUp = 48;
constexpr std::uint8_t kShellFlyingRight = 28;
constexpr std::uint8_t kShellFlyingLeft = 30;

// The sheet pixel at a cell's top-left corner.
constexpr int CellLeft(int code) { return code % kSheetColumns * kTileSize; }
constexpr int CellTop(int code) { return code / kSheetColumns * kTileSize; }

}  // namespace tile
}  // namespace kv
