// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame kept through each ending of the game on a real X server
// under a window manager: the server-neutral steps of HallOfFameSteps.h.
#include <gtest/gtest.h>

#include <string>

#include "tests/shell/HallOfFameSteps.h"
#include "tests/shell/x11/XServer.h"

namespace {

using kv::test::GameEnding;

class HallOfFameUnderXTest : public ::testing::TestWithParam<GameEnding> {};

TEST_P(HallOfFameUnderXTest, TheRoundAndItsNameAreKeptAndItsRecordingChecksOut) {
  kv::test::XServer server(kv::test::WindowManager::Openbox);
  ASSERT_TRUE(server.Started());
  kv::test::RoundKeptThroughTheEnding(server, GetParam());
}

TEST(HallOfFameWatchedUnderXTest, EndsOnTheRunnersLastFrame) {
  kv::test::XServer server(kv::test::WindowManager::Openbox);
  ASSERT_TRUE(server.Started());
  kv::test::WatchedRoundEndsOnTheRunnersLastFrame(server);
}

INSTANTIATE_TEST_SUITE_P(Endings, HallOfFameUnderXTest,
                         ::testing::Values(GameEnding::CloseBox, GameEnding::Sigterm,
                                           GameEnding::Sigkill),
                         [](const ::testing::TestParamInfo<GameEnding>& ending) {
                           return std::string(kv::test::EndingName(ending.param));
                         });

}  // namespace
