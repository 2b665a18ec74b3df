// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen on a real X server of 1920 x 1080 under a window manager
// (openbox): the steps of FullScreenSteps.h, full screen asked for by F11.
// 455 rows twice are 910, which 1080 lines hold; three times they are not.
#include <gtest/gtest.h>

#include "tests/shell/FullScreenSteps.h"
#include "tests/shell/x11/XServer.h"

namespace {

TEST(FullScreenUnderXTest, F11ShowsTheIdleGameTwiceThenTheWindowAsItStood) {
  kv::test::XServer server(kv::test::WindowManager::Openbox);
  ASSERT_TRUE(server.Started());
  ASSERT_EQ(kv::test::FullScreenScale(server.Screenshot().size()), 2);
  kv::test::FullScreenShowsTheIdleGameScaledAndComesBack(
      server, [&server](const kv::test::ShownWindow& /*window*/) {
        return server.Type({QStringLiteral("F11")});
      });
}

TEST(FullScreenUnderXTest, StartedFullScreenStartAtItsScaledPlaceBeginsARound) {
  kv::test::XServer server(kv::test::WindowManager::Openbox);
  ASSERT_TRUE(server.Started());
  kv::test::StartedFullScreenStartAtItsScaledPlaceBeginsARound(server);
}

}  // namespace
