#pragma once
// A small synthetic tile sheet for the rendering tests: every pixel has its own
// colour, so a wrong offset or a swapped cell shows as a mismatch, and the keyed
// cells have pure-white holes in a pattern that differs from cell to cell.

#include <cstdint>

#include "game/GameState.h"
#include "platform/Image.h"
#include "render/TileSheet.h"

namespace kv::testing {

// Never pure white: the blue byte is at most 0xBF.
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

}  // namespace kv::testing
