// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Terrain.h"

#include <algorithm>

#include "game/WrapInt.h"
#include "platform/TileSheetLayout.h"

namespace kv {

namespace {

using tile::kBank;
using tile::kBridgeDeck;
using tile::kBridgeEdge;
using tile::kShoreAboveNearBank;
using tile::kShoreBelowFarBank;
using tile::kWaterFirst;

// The code of one cell; only river cells draw from the generator, so the
// caller must visit the cells in the fixed order for the pattern to repeat.
TileCode CellCode(int column, int row, RandomSource& rng) {
  if (row <= 1 || row >= 25) return kBank;
  if (column >= 9 && column <= 20) return kBridgeDeck;
  if (column == 8 || column == 21) return kBridgeEdge;
  if (row == 24) return kShoreBelowFarBank;
  if (row == 2) return kShoreAboveNearBank;
  return static_cast<TileCode>(kWaterFirst + rng.Random(2));
}

}  // namespace

void BuildTerrain(GameState& state) {
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      state.grid.At(column, row) = CellCode(column, row, state.rng);
    }
  }
}

TileCode TileUnderTank(const TerrainGrid& grid, std::int32_t x, std::int32_t y) {
  // The tank can be steered or knocked past either side of the grid; there the
  // nearest column stands in, so the river goes on beyond the window's edges.
  // The row never leaves the grid for a reachable y, but is held inside it too.
  const int column = std::clamp(WrapAdd(x, 16) / 16, 0, kGridColumns - 1);
  const int row = std::clamp(WrapAdd(y, 16) / 16, 0, kGridRows - 1);
  return grid.At(column, row);
}

bool IsWaterTile(TileCode code) {
  return code >= tile::kWaterFirst && code <= tile::kShoreBelowFarBank;
}

}  // namespace kv
