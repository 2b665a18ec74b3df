// SPDX-License-Identifier: GPL-3.0-or-later
// The compositor goes while the game plays, natively and under XWayland, as a
// crashed or restarting desktop shell or a logout takes it: the game, which
// no code of its own may outlive then, has its new best score on disk
// already, and its recording holds whole lines that check out or say they
// were cut off.

#include <gtest/gtest.h>
#include <signal.h>

#include <QString>
#include <optional>
#include <ostream>
#include <string>

#include "tests/shell/EndingSteps.h"
#include "tests/shell/GameCopy.h"
#include "tests/shell/RecordingCheck.h"
#include "tests/shell/wayland/GameUnderSway.h"

namespace {

struct EndingCase {
  kv::test::Platform platform;
  int signal;
  friend void PrintTo(const EndingCase& c, std::ostream* out) {
    *out << kv::test::PlatformName(c.platform) << " SIG" << sigabbrev_np(c.signal);
  }
};

class CompositorGoes : public ::testing::TestWithParam<EndingCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(sway_.Started()) << "sway did not start"; }

  kv::test::Sway sway_{GetParam().platform};
};

TEST_P(CompositorGoes, TheNewBestIsOnDiskAndTheRecordingWhole) {
  kv::test::GameCopy game(kv::test::ScoreFile::Writable);
  ASSERT_TRUE(kv::test::StartRecordingFromALowBest(game, sway_))
      << "the game did not start or GAME did not close the title screen";
  const std::optional<int> best = kv::test::ClearAStageWithANewBest(sway_, game);
  ASSERT_TRUE(best.has_value()) << "no stage cleared in 20 rounds";

  ASSERT_TRUE(sway_.EndCompositor(GetParam().signal));
  ASSERT_TRUE(game.AwaitExit()) << "the game outlived its compositor";
  EXPECT_EQ(kv::test::StoredBest(kv::test::ScoreFileOf(game)), *best);
  const QString recordingPath = kv::test::RecordingOf(game);
  EXPECT_TRUE(kv::test::ReadText(recordingPath).endsWith(QLatin1Char('\n')))
      << "a part of a line at the end";
  kv::test::ExpectRecordingChecksOut(recordingPath, kv::test::CutOff::Accepted);
}

std::string EndingName(const ::testing::TestParamInfo<EndingCase>& ending) {
  return std::string(kv::test::PlatformName(ending.param.platform)) + "_SIG" +
         sigabbrev_np(ending.param.signal);
}

INSTANTIATE_TEST_SUITE_P(Endings, CompositorGoes,
                         ::testing::Values(EndingCase{kv::test::Platform::Wayland, SIGKILL},
                                           EndingCase{kv::test::Platform::Wayland, SIGTERM},
                                           EndingCase{kv::test::Platform::XWayland, SIGKILL}),
                         EndingName);

}  // namespace
