// SPDX-License-Identifier: GPL-3.0-or-later
// The pause and the window keys on a real X server under a window manager:
// the server-neutral steps of PauseSteps.h.
#include <gtest/gtest.h>

#include "tests/shell/PauseSteps.h"
#include "tests/shell/x11/XServer.h"

namespace {

TEST(PauseUnderXTest, PausedByKeyAndByAnotherProgramWindowsFromTheKeyboard) {
  kv::test::XServer server(kv::test::WindowManager::Openbox);
  ASSERT_TRUE(server.Started());
  kv::test::PausedByKeyAndByAnotherProgram(server);
}

}  // namespace
