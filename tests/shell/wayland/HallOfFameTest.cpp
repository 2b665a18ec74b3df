// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame kept through each ending of the game, a native client of
// sway: the server-neutral steps of HallOfFameSteps.h.
#include <gtest/gtest.h>

#include <string>

#include "tests/shell/HallOfFameSteps.h"
#include "tests/shell/wayland/Sway.h"

namespace {

using kv::test::GameEnding;

// Runs the shared steps once per way of ending the game, each time in a compositor of its own,
// since gtest builds a new fixture object for every case.
class HallOfFameUnderSwayTest : public ::testing::TestWithParam<GameEnding> {
 protected:
  // A fatal failure here makes gtest skip the test body, so the steps never run without a
  // compositor.
  void SetUp() override { ASSERT_TRUE(sway_.Started()) << "sway did not start"; }

  kv::test::Sway sway_{kv::test::Platform::Wayland};
};

TEST_P(HallOfFameUnderSwayTest, TheRoundAndItsNameAreKeptAndItsRecordingChecksOut) {
  kv::test::RoundKeptThroughTheEnding(sway_, GetParam());
}

// Takes no ending as parameter, so it stands outside the fixture and holds its own compositor
// until the body returns.
TEST(HallOfFameWatchedUnderSwayTest, EndsOnTheRunnersLastFrame) {
  kv::test::Sway sway(kv::test::Platform::Wayland);
  ASSERT_TRUE(sway.Started()) << "sway did not start";
  kv::test::WatchedRoundEndsOnTheRunnersLastFrame(sway);
}

INSTANTIATE_TEST_SUITE_P(Endings, HallOfFameUnderSwayTest,
                         ::testing::Values(GameEnding::CloseBox, GameEnding::Sigterm,
                                           GameEnding::Sigkill),
                         [](const ::testing::TestParamInfo<GameEnding>& ending) {
                           // gtest appends this to the test's name, so it must be unique among the
                           // endings and hold only letters, digits and underscores.
                           return std::string(kv::test::EndingName(ending.param));
                         });

}  // namespace
