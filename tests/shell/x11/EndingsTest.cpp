// SPDX-License-Identifier: GPL-3.0-or-later
// The game ended from outside on X, each time on an X server of the test's own
// under a window manager, after a round has cleared a stage with a new best
// score (EndingSteps.h), which must reach the score file while the game plays:
//   SIGTERM, SIGHUP, SIGINT  the game closes as its window's close does and
//                            ends killed by that signal; the best is in the
//                            file and the recording checks out;
//   SIGKILL                  the best is in the file already; the recording
//                            holds whole lines and the check refuses it as
//                            cut off;
//   the X server killed      the game ends with status 1 ("The X11
//                            connection broke"), its best saved and its
//                            recording finished, so that it checks out.
// The server is the test's own, not the test program's, since one case kills
// it. A failed save at such an ending is SignalEndingTest's.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <QProcess>
#include <QString>
#include <optional>
#include <string>

#include "tests/shell/EndingSteps.h"
#include "tests/shell/GameCopy.h"
#include "tests/shell/RecordingCheck.h"
#include "tests/shell/x11/XServer.h"

namespace {

using kv::test::CutOff;
using kv::test::ExpectRecordingChecksOut;
using kv::test::GameCopy;
using kv::test::StoredBest;

// What the game said, for a failure's message.
std::string SaidBy(GameCopy& game) {
  return "the game said: " + game.Process().readAllStandardError().toStdString();
}

class EndedAfterANewBest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Started()) << "no X server with openbox of the test's own";
    ASSERT_TRUE(kv::test::StartRecordingFromALowBest(game_, server_))
        << "the game did not start or GAME did not close the title screen; " << SaidBy(game_);
    const std::optional<int> best = kv::test::ClearAStageWithANewBest(server_, game_);
    ASSERT_TRUE(best.has_value()) << "no stage cleared in 20 rounds";
    best_ = *best;
  }

  // The game has ended, and its best is still the one it wrote while it
  // played.
  void ExpectEndedWithTheBestKept() {
    ASSERT_TRUE(game_.AwaitExit()) << "the game did not end";
    EXPECT_EQ(StoredBest(kv::test::ScoreFileOf(game_)), best_);
  }

  kv::test::XServer server_{kv::test::WindowManager::Openbox, kv::test::XDisplay::OfItsOwn};
  GameCopy game_{kv::test::ScoreFile::Writable};
  int best_ = 0;
};

class EndedBySignalAfterANewBest : public EndedAfterANewBest,
                                   public ::testing::WithParamInterface<int> {};

TEST_P(EndedBySignalAfterANewBest, ClosesAsItsWindowWouldAndTheSignalEndsIt) {
  const int number = GetParam();
  ASSERT_EQ(::kill(static_cast<pid_t>(game_.Process().processId()), number), 0);
  ExpectEndedWithTheBestKept();
  // A process killed by a signal, which a shell shows as status 128 plus its
  // number: QProcess gives the number itself.
  EXPECT_EQ(game_.Process().exitStatus(), QProcess::CrashExit) << SaidBy(game_);
  EXPECT_EQ(game_.Process().exitCode(), number) << "ended by another signal";
  ExpectRecordingChecksOut(kv::test::RecordingOf(game_));
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignalAfterANewBest,
                         ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& named) {
                           return std::string("SIG") + sigabbrev_np(named.param);
                         });

TEST_F(EndedAfterANewBest, BySigkillTheBestIsOnDiskAndTheRecordingCutOffBetweenLines) {
  game_.Process().kill();
  ExpectEndedWithTheBestKept();
  const QString recording = kv::test::RecordingOf(game_);
  EXPECT_TRUE(kv::test::ReadText(recording).endsWith(QLatin1Char('\n')))
      << "the recording ends in a part of a line";
  ExpectRecordingChecksOut(recording, CutOff::Expected);
}

TEST_F(EndedAfterANewBest, ByItsXServerGoingItEndsWithStatusOneAndTheRecordingFinished) {
  ASSERT_TRUE(server_.EndServer());
  ExpectEndedWithTheBestKept();
  EXPECT_EQ(game_.Process().exitStatus(), QProcess::NormalExit) << SaidBy(game_);
  EXPECT_EQ(game_.Process().exitCode(), 1);
  // Its last lines, "# expect:" and the state, written by the handler at exit.
  const QString recording = kv::test::RecordingOf(game_);
  EXPECT_TRUE(kv::test::ReadText(recording).endsWith(QStringLiteral("\nstate\n")));
  ExpectRecordingChecksOut(recording);
}

}  // namespace
