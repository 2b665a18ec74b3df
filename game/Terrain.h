// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The river crossing's map: which tile each 16 x 16 cell shows, and the water
// test under the tank.

#include <cstdint>

#include "game/GameState.h"

namespace kv {

// Fills every cell of state.grid, drawing 336 values from state.rng.
//
// Row 0 is the bottom of the background as drawn (row r lies at y = 16 * (27 -
// r)), but TileUnderTank counts rows down from the top of the window, so the
// water test reads the row mirrored about the map's middle. The two shore
// rows stand where that reading needs them, not where the picture would: row
// 24's shore (tile::kShoreBelowFarBank, water) is drawn below the far bank but
// read for a tank centred just above the near bank (window y 368 to 383),
// where it drowns; row 2's shore (tile::kShoreAboveNearBank, dry) is drawn
// above the near bank but read just below the far bank (y 16 to 31). Moving
// either row moves where a tank drowns; TerrainTest's map holds both.
void BuildTerrain(GameState& state);

// The code at column (x + 16) div 16 and row (y + 16) div 16 (truncating toward
// zero). A column outside the grid takes the nearest column's code.
TileCode TileUnderTank(const TerrainGrid& grid, std::int32_t x, std::int32_t y);

// True for the river codes 1, 2 and 3.
bool IsWaterTile(TileCode code);

}  // namespace kv
