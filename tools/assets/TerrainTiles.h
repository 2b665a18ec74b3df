// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The opaque terrain cells of the tile sheet: river, shores, bridge and banks.

#include "platform/Image.h"

namespace kv::art {

// Paints the cells of codes 1-5, 7 and 8 into the sheet.
void PaintTerrainTiles(Image& sheet);

}  // namespace kv::art
