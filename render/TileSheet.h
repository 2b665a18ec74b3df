// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tile sheet, its transparency mask, and the one-tile blitter.

#include <cstdint>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "platform/Image.h"
#include "platform/TileSheetLayout.h"

namespace kv {

// The 256 x 256 sheet made from a picture of any size: its top-left part, and
// black wherever the picture does not reach.
Image FitTileSheet(const Image& picture);

// Black exactly where the sheet is pure white, white elsewhere; 256 x 256.
Image BuildTileMask(const Image& sheet);

// Draws tile `code` with its top-left corner at (x, y) of target: code 0
// nothing, 1-15 opaque, 16-255 with pure white transparent.
void BlitTile(TileCode code, std::int32_t x, std::int32_t y, Image& target, const Image& sheet,
              const Image& mask);

}  // namespace kv
