// SPDX-License-Identifier: GPL-3.0-or-later
// The game under a window manager where its recording's reader goes away:
//   --record /dev/stdout | head -c 20  the reader quits: the game shows one
//                                      error box, plays on, and saves its best
//                                      score when the window manager closes
//                                      it, with status 0;
//   --record onto a named pipe that nobody reads: the error box comes at once;
//                                      after OK the game plays on and ends
//                                      with status 0 when closed.
// The display going away under a recording game is EndingsTest's.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QProcess>
#include <QString>
#include <QTest>

#include "tests/shell/DisplayServer.h"
#include "tests/shell/EndingSteps.h"
#include "tests/shell/GameCopy.h"
#include "tests/shell/x11/XServer.h"

namespace {

using kv::test::GameCopy;
using kv::test::kErrorBoxTitle;

// How long the test watches for a second box after the first one's OK.
constexpr int kSecondBoxWatchMs = 2000;

class RecordingBreaks : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.Started()); }

  // Waits for the one error box, which must have the keyboard, and presses
  // OK, its default button.
  void AnswerTheBox() {
    ASSERT_EQ(server_.AwaitWindows(kErrorBoxTitle, 1).size(), 1u) << "no error box";
    ASSERT_TRUE(server_.AwaitFocusAlone(kErrorBoxTitle)) << "the box does not have the keyboard";
    EXPECT_TRUE(server_.Type({QStringLiteral("Return")}));
    EXPECT_EQ(server_.AwaitWindows(kErrorBoxTitle, 0).size(), 0u) << "OK left the box";
  }

  // Closes the game's windows through the window manager; the game must end
  // with status 0, its best score saved.
  void CloseAndExpectSaved(GameCopy& game) {
    ASSERT_TRUE(server_.CloseTitleScreenThenGame()) << "the game's windows were not there";
    ASSERT_TRUE(game.AwaitExit()) << "the game did not end";
    EXPECT_EQ(game.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.Process().exitCode(), 0)
        << "the game said: " << game.Process().readAllStandardError().toStdString();
    EXPECT_EQ(kv::test::StoredBest(kv::test::ScoreFileOf(game)), 0) << "no best score saved";
  }

  kv::test::XServer server_{kv::test::WindowManager::Openbox};
};

TEST_F(RecordingBreaks, ReaderThatQuitsGetsOneBoxAndTheGamePlaysOnAndSaves) {
  // Made before the game and ended after it, as a shell's pipeline would.
  QProcess reader;
  reader.setStandardOutputFile(QProcess::nullDevice());
  GameCopy game(kv::test::ScoreFile::Writable);
  game.Process().setStandardOutputProcess(&reader);
  ASSERT_TRUE(game.Start({QStringLiteral("--record"), QStringLiteral("/dev/stdout")},
                         server_.GameEnvironment()));
  reader.start(QStringLiteral("head"), {QStringLiteral("-c"), QStringLiteral("20")});
  ASSERT_TRUE(reader.waitForStarted());

  AnswerTheBox();
  QTest::qWait(kSecondBoxWatchMs);
  EXPECT_TRUE(server_.Windows(kErrorBoxTitle).empty()) << "a second box";
  ASSERT_TRUE(game.Running()) << "the game ended with its reader";
  CloseAndExpectSaved(game);
}

TEST_F(RecordingBreaks, NamedPipeThatNobodyReadsGetsTheBoxAndTheGamePlaysOn) {
  GameCopy game(kv::test::ScoreFile::Writable);
  const QString pipe = game.Path(QStringLiteral("unread.sim"));
  ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  ASSERT_TRUE(game.Start({QStringLiteral("--record"), pipe}, server_.GameEnvironment()));
  AnswerTheBox();
  CloseAndExpectSaved(game);
}

}  // namespace
