// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixture of every test of the game under sway: a compositor of its own
// per test, once with the game as a native Wayland client and once under
// XWayland.

#include <gtest/gtest.h>

#include <string>

#include "tests/shell/wayland/Sway.h"

namespace kv::test {

class GameUnderSwayTest : public ::testing::TestWithParam<Platform> {
 protected:
  void SetUp() override { ASSERT_TRUE(sway_.Started()) << "sway did not start"; }

  Sway sway_{GetParam()};
};

inline std::string PlatformTestName(const ::testing::TestParamInfo<Platform>& info) {
  return PlatformName(info.param);
}

}  // namespace kv::test
