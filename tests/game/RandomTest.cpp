// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "game/GameState.h"

namespace kv {
namespace {

// The sequence from the starting state is part of every replay: the terrain,
// the shells and the bursts all depend on it.
TEST(Random, FirstValuesFromStateZero) {
  RandomSource rng;
  const std::array<std::int32_t, 10> expected = {0, 3, 86, 20, 27, 67, 31, 16, 37, 42};
  for (std::int32_t value : expected) EXPECT_EQ(rng.Random(100), value);
}

TEST(Random, StateStepsTheSameWhateverTheRange) {
  RandomSource small, large;
  small.Random(2);
  large.Random(1000000);
  EXPECT_EQ(small.state, 1u);
  EXPECT_EQ(large.state, 1u);
  small.Random(2);
  EXPECT_EQ(small.state, 134775814u);
}

TEST(Random, StaysInsideTheRange) {
  RandomSource rng;
  for (std::int32_t n : {1, 2, 7, 100, 200, INT32_MAX}) {
    for (int i = 0; i < 1000; ++i) {
      const std::int32_t value = rng.Random(n);
      ASSERT_GE(value, 0);
      ASSERT_LT(value, n);
    }
  }
}

}  // namespace
}  // namespace kv
