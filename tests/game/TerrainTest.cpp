// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include "game/Terrain.h"

namespace kv {
namespace {

class BuiltTerrain : public testing::Test {
 protected:
  void SetUp() override { BuildTerrain(state_); }
  GameState state_;
};

// The crossing as the screen shows it, the top row first: grid rows 27 down to
// 0, a character a column. '7' bank, '3' the shore below the far bank, '8' the
// shore above the near bank, '4' the bridge's edge, '5' its deck, '~' water
// (code 1 or 2). Every row above 27 is bank.
constexpr std::array<std::string_view, 28> kMap = {
    "777777777777777777777777777777",  // 27
    "777777777777777777777777777777",  // 26
    "777777777777777777777777777777",  // 25
    "333333334555555555555433333333",  // 24
    "~~~~~~~~45555555555554~~~~~~~~",  // 23
    "~~~~~~~~45555555555554~~~~~~~~",  // 22
    "~~~~~~~~45555555555554~~~~~~~~",  // 21
    "~~~~~~~~45555555555554~~~~~~~~",  // 20
    "~~~~~~~~45555555555554~~~~~~~~",  // 19
    "~~~~~~~~45555555555554~~~~~~~~",  // 18
    "~~~~~~~~45555555555554~~~~~~~~",  // 17
    "~~~~~~~~45555555555554~~~~~~~~",  // 16
    "~~~~~~~~45555555555554~~~~~~~~",  // 15
    "~~~~~~~~45555555555554~~~~~~~~",  // 14
    "~~~~~~~~45555555555554~~~~~~~~",  // 13
    "~~~~~~~~45555555555554~~~~~~~~",  // 12
    "~~~~~~~~45555555555554~~~~~~~~",  // 11
    "~~~~~~~~45555555555554~~~~~~~~",  // 10
    "~~~~~~~~45555555555554~~~~~~~~",  // 9
    "~~~~~~~~45555555555554~~~~~~~~",  // 8
    "~~~~~~~~45555555555554~~~~~~~~",  // 7
    "~~~~~~~~45555555555554~~~~~~~~",  // 6
    "~~~~~~~~45555555555554~~~~~~~~",  // 5
    "~~~~~~~~45555555555554~~~~~~~~",  // 4
    "~~~~~~~~45555555555554~~~~~~~~",  // 3
    "888888884555555555555488888888",  // 2
    "777777777777777777777777777777",  // 1
    "777777777777777777777777777777",  // 0
};

TEST_F(BuiltTerrain, EveryCellIsWhatTheMapShows) {
  for (int row = 0; row < 400; ++row) {
    const std::string_view line = row < 28 ? kMap[27 - row] : kMap[0];
    for (int column = 0; column < 30; ++column) {
      SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
      const TileCode code = state_.grid.At(column, row);
      if (line[column] == '~') {
        ASSERT_TRUE(code == 1 || code == 2) << int{code};
      } else {
        ASSERT_EQ(code, line[column] - '0');
      }
    }
  }
}

TEST_F(BuiltTerrain, RiverPatternIsTheSameOnEveryRun) {
  struct Case {
    int row;
    std::array<TileCode, 8> left, right;
  };
  const Case cases[] = {
      {3, {1, 1, 2, 1, 1, 2, 1, 1}, {1, 1, 1, 1, 1, 2, 1, 1}},
      {23, {2, 2, 1, 1, 2, 2, 1, 1}, {2, 2, 2, 2, 2, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(state_.grid.At(i, c.row), c.left[i]) << "row " << c.row << " column " << i;
      EXPECT_EQ(state_.grid.At(22 + i, c.row), c.right[i])
          << "row " << c.row << " column " << 22 + i;
    }
  }
}

TEST_F(BuiltTerrain, DrawsExactly336ValuesBeforeTheFirstStart) {
  RandomSource expected;
  for (int i = 0; i < 336; ++i) expected.Random(2);
  EXPECT_EQ(state_.rng, expected);
  // The first START's first shell comes from the very next draw.
  EXPECT_EQ(state_.rng.Random(200), 178);
}

TEST_F(BuiltTerrain, SamplesUnderTheTankCentre) {
  struct Case {
    std::int32_t x, y;
    TileCode code;
  };
  const Case cases[] = {
      {224, 400, 7},  // the start position, on the near bank
      {224, 368, 5},  // the bridge deck
      {0, 368, 3},    // the row drawn as the near shore samples the far shore code
      {0, 16, 8},     // and the other way round
      {0, 0, 7},      {0, 416, 7}, {-1000, 16, 8},  // past the left side: the first column's code
      {1000, 368, 3},                               // past the right side: the last column's code
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TileUnderTank(state_.grid, c.x, c.y), c.code) << c.x << ", " << c.y;
  }
}

// A grid whose every cell holds a different code shows exactly which cell is
// read, including the clamping past the edges.
TEST(TileUnderTank, ReadsTheCellUnderTheCentreAndClampsOutsideTheGrid) {
  TerrainGrid grid;
  for (int column = 0; column < kGridColumns; ++column) {
    for (int row = 0; row < kGridRows; ++row)
      grid.At(column, row) = static_cast<TileCode>(column * 37 + row);
  }
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t x, y;
    int column, row;
  };
  const Case cases[] = {
      {224, 400, 15, 26},
      {-16, 0, 0, 1},
      {-31, -16, 0, 0},
      {-32, -16, 0, 0},
      {-5000, 100, 0, 7},
      {447, 32, 28, 3},
      {448, 32, 29, 3},
      {463, 32, 29, 3},
      {464, 32, 29, 3},
      {100000, 32, 29, 3},
      {0, -17, 1, 0},
      {0, -5000, 1, 0},
      {0, 6368, 1, 399},
      {0, 100000, 1, 399},
      {kMin, kMin, 0, 0},
      {kMax - 16, kMax - 16, 29, 399},
      // 32-bit arithmetic: the centre of a tank at the very end of the range
      // wraps round to the other end.
      {kMax, kMax, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TileUnderTank(grid, c.x, c.y), grid.At(c.column, c.row)) << c.x << ", " << c.y;
  }
}

TEST(IsWaterTile, AcceptsOnlyTheRiverCodes) {
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(IsWaterTile(static_cast<TileCode>(code)), code >= 1 && code <= 3) << code;
  }
}

}  // namespace
}  // namespace kv
