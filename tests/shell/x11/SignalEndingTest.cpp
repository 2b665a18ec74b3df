// SPDX-License-Identifier: GPL-3.0-or-later
// The game ended by a signal while its score file cannot be written, as a
// logout (SIGTERM), a closed terminal (SIGHUP) or Ctrl+C (SIGINT) ends it:
// nobody may be there to answer an error box, and a logout would wait for
// it. The failed save at close goes to standard error as one line, no box
// opens, and the game ends at once, killed by that same signal. The close
// box's error box, which waits for OK, is CloseErrorBoxTest's.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <optional>
#include <ostream>
#include <string>

#include "tests/shell/ChildProcesses.h"
#include "tests/shell/DisplayServer.h"
#include "tests/shell/EndingSteps.h"
#include "tests/shell/GameCopy.h"
#include "tests/shell/x11/XServer.h"

namespace {

using kv::test::ShownWindow;

// What a logout may wait for the game at most; the wait itself has the
// harness's far longer limit, so that a slow end is measured, not cut off.
constexpr qint64 kSignalEndLimitMs = 2000;

struct EndingSignal {
  const char* name;
  int number;
  friend void PrintTo(const EndingSignal& ending, std::ostream* out) { *out << ending.name; }
};

class SignalEndingTest : public ::testing::TestWithParam<EndingSignal> {};

TEST_P(SignalEndingTest, FailedSaveAtCloseGoesToStandardErrorAndTheSignalEndsTheGameAtOnce) {
  const int number = GetParam().number;
  kv::test::XServer server;
  ASSERT_TRUE(server.Started());
  kv::test::GameCopy game(kv::test::ScoreFile::Blocked);
  game.Process().setChildProcessModifier(&kv::test::DefaultEndingSignals);
  ASSERT_TRUE(game.Start({}, server.GameEnvironment()));
  const std::optional<ShownWindow> window = server.LeaveTitleScreen();
  ASSERT_TRUE(window.has_value()) << "GAME did not close the title screen";
  ASSERT_TRUE(server.AwaitFocusAlone(kv::test::kGameTitle));

  QElapsedTimer sinceSignal;
  sinceSignal.start();
  ASSERT_EQ(::kill(static_cast<pid_t>(game.Process().processId()), number), 0);
  // Until the game ends, or an error box opens that would keep it.
  bool boxShown = false;
  kv::test::RunEventLoopUntil(
      [&] {
        boxShown = !server.Windows(kv::test::kErrorBoxTitle).empty();
        return boxShown || !game.Running();
      },
      kv::test::kGameWaitLimitMs);
  const qint64 endedAfterMs = sinceSignal.elapsed();
  ASSERT_FALSE(boxShown) << "an error box opened";
  ASSERT_FALSE(game.Running()) << "the game still runs";
  EXPECT_LT(endedAfterMs, kSignalEndLimitMs);
  // A process killed by a signal: QProcess gives the signal's number as its
  // status, where a shell shows 128 plus it.
  EXPECT_EQ(game.Process().exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(game.Process().exitCode(), number) << "ended by another signal";

  const QString scoreFile =
      QFileInfo(game.Path(QStringLiteral("kervandal.ini"))).canonicalFilePath();
  const QString said = QString::fromLocal8Bit(game.Process().readAllStandardError());
  EXPECT_TRUE(said.contains(QStringLiteral("kervandal: Unable to write to %1\n").arg(scoreFile)))
      << "standard error: " << said.toStdString();
  EXPECT_EQ(server.GameWindows(), 0);
  EXPECT_TRUE(server.Windows(kv::test::kErrorBoxTitle).empty());
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalEndingTest,
                         ::testing::Values(EndingSignal{"SIGTERM", SIGTERM},
                                           EndingSignal{"SIGHUP", SIGHUP},
                                           EndingSignal{"SIGINT", SIGINT}),
                         [](const ::testing::TestParamInfo<EndingSignal>& named) {
                           return std::string(named.param.name);
                         });

}  // namespace
