// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/devices/Beep.h"

namespace kv {
namespace {

// The test machine has no sound server and no display bell: beeping there must
// neither fail nor say anything, however often it happens.
TEST(SystemBeep, WithoutSoundPlaysNothingAndPrintsNothing) {
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  for (int i = 0; i < 3; ++i) SystemBeep(100);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace kv
