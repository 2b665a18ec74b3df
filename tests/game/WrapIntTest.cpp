// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/WrapInt.h"

namespace kv {
namespace {

// Checks that WrapAdd and WrapSub carry on from the other end of the signed 32-bit range when a
// result leaves it.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(WrapInt, WrapsAtBothEnds) {
  struct Case {
    std::int32_t a, b, sum, difference;
  };
  // kMax + kMax is 2^32 - 2, which wraps to -2; the last row stays in range.
  const Case cases[] = {
      {kMax, 1, kMin, kMax - 1}, {kMin, -1, kMax, kMin + 1}, {kMin, 1, kMin + 1, kMax},
      {kMax, kMax, -2, 0},       {-7, 5, -2, -12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
    EXPECT_EQ(WrapAdd(c.a, c.b), c.sum);
    EXPECT_EQ(WrapSub(c.a, c.b), c.difference);
  }
}

}  // namespace
}  // namespace kv
