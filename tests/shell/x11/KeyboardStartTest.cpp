// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard alone begins the game on a real X server, under a window
// manager: the server-neutral steps of KeyboardStartSteps.h.
#include <gtest/gtest.h>

#include "tests/shell/KeyboardStartSteps.h"
#include "tests/shell/x11/XServer.h"

namespace {

TEST(KeyboardStartUnderXTest, ReturnChoosesGameCtrlNAndF2StartRounds) {
  kv::test::XServer server(kv::test::WindowManager::Openbox);
  ASSERT_TRUE(server.Started());
  kv::test::KeyboardAloneStartsRounds(server);
}

}  // namespace
