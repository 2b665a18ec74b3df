// SPDX-License-Identifier: GPL-3.0-or-later
// The pause and the window keys on a Wayland desktop, natively and under
// XWayland: the server-neutral steps of PauseSteps.h.
#include <gtest/gtest.h>

#include "tests/shell/PauseSteps.h"
#include "tests/shell/wayland/GameUnderSway.h"

namespace {

class PauseUnderSwayTest : public kv::test::GameUnderSwayTest {};

TEST_P(PauseUnderSwayTest, PausedByKeyAndByAnotherProgramWindowsFromTheKeyboard) {
  kv::test::PausedByKeyAndByAnotherProgram(sway_);
}

INSTANTIATE_TEST_SUITE_P(Platforms, PauseUnderSwayTest,
                         ::testing::Values(kv::test::Platform::Wayland,
                                           kv::test::Platform::XWayland),
                         kv::test::PlatformTestName);

}  // namespace
