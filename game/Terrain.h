// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The river crossing's map: which tile each 16 x 16 cell shows, and the water
// test under the tank.

#include <cstdint>

#include "game/GameState.h"

namespace kv {

// Fills every cell of state.grid, drawing 336 values from state.rng.
void BuildTerrain(GameState& state);

// The code at column (x + 16) div 16 and row (y + 16) div 16 (truncating toward
// zero). A column outside the grid takes the nearest column's code.
TileCode TileUnderTank(const TerrainGrid& grid, std::int32_t x, std::int32_t y);

// True for the river codes 1, 2 and 3.
bool IsWaterTile(TileCode code);

}  // namespace kv
