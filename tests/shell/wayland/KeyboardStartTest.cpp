// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard alone begins the game on a Wayland desktop, natively and under
// XWayland: the server-neutral steps of KeyboardStartSteps.h.
#include <gtest/gtest.h>

#include "tests/shell/KeyboardStartSteps.h"
#include "tests/shell/wayland/GameUnderSway.h"

namespace {

class KeyboardStartUnderSwayTest : public kv::test::GameUnderSwayTest {};

TEST_P(KeyboardStartUnderSwayTest, ReturnChoosesGameCtrlNAndF2StartRounds) {
  kv::test::KeyboardAloneStartsRounds(sway_);
}

INSTANTIATE_TEST_SUITE_P(Platforms, KeyboardStartUnderSwayTest,
                         ::testing::Values(kv::test::Platform::Wayland,
                                           kv::test::Platform::XWayland),
                         kv::test::PlatformTestName);

}  // namespace
