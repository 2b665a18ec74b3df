// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rendering tests' pictures worked out pixel by pixel, without the blitter:
// a synthetic tile sheet in which every pixel has its own colour, so a wrong
// offset or a swapped cell shows as a mismatch, with pure-white holes in a
// pattern that differs from cell to cell; and actors painted onto the play
// area as the player must see them.

#include <cstdint>
#include <string>

#include "game/GameState.h"
#include "platform/Bmp.h"
#include "platform/Image.h"
#include "render/Shapes.h"
#include "render/TileSheet.h"

namespace kv::test {

// Never pure white: the blue byte is at most 0xBF.
// The sheet as the game loads it from a folder: the file there, fitted to
// 256 x 256. Throws the BMP loader's errors.
inline Image LoadTileSheet(const std::string& directory) {
  return FitTileSheet(LoadBmp(directory + "/Dax_K.bmp"));
}

inline Rgb SheetColour(int x, int y) {
  return MakeRgb(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                 static_cast<std::uint8_t>(0x40 + (x / 16 + y / 16) % 0x80));
}

inline bool IsHole(TileCode code, int px, int py) { return (px + 2 * py + code) % 7 == 0; }

// Cells 1-15 and the keyed cells alike carry holes, so the tests can tell the
// opaque drawing (holes painted white) from the keyed one (holes see-through).
inline Image MakeSyntheticSheet() {
  Image sheet(kSheetSize, kSheetSize);
  for (int y = 0; y < kSheetSize; ++y) {
    for (int x = 0; x < kSheetSize; ++x) {
      const auto code = static_cast<TileCode>((y / 16) * 16 + x / 16);
      sheet.SetPixel(x, y, IsHole(code, x % 16, y % 16) ? rgb::kWhite : SheetColour(x, y));
    }
  }
  return sheet;
}

// The sheet pixel at (px, py) of a cell.
inline Rgb CellPixel(const Image& sheet, TileCode code, int px, int py) {
  return sheet.Pixel((code % 16) * 16 + px, (code / 16) * 16 + py);
}

// Paints the actor's whole 32 x 32 shape with its top-left corner at window
// point (x, y) onto a play-area picture, keyed, cut at the picture's edges.
inline void PaintActor(Image& play, const Image& sheet, const SpriteShape& shape, long long x,
                       long long y) {
  for (int j = 0; j < 32; ++j) {
    for (int i = 0; i < 32; ++i) {
      const long long wx = x + i, wy = y + j;
      if (wx < 0 || wx >= play.Width() || wy < 0 || wy >= play.Height()) continue;
      const Rgb c = CellPixel(sheet, shape.tiles[(j / 16) * 2 + i / 16], i % 16, j % 16);
      if (c != rgb::kWhite) play.SetPixel(static_cast<int>(wx), static_cast<int>(wy), c);
    }
  }
}

}  // namespace kv::test
