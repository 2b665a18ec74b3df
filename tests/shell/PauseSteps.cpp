// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/PauseSteps.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include "tests/shell/GameCopy.h"
#include "tests/shell/RecordingCheck.h"

namespace kv::test {
namespace {

// How many ticks the recording holds so far; it is flushed every second.
long RecordedTicks(const QString& path) {
  // A line may be a bare "tick", which captures nothing and counts as one, or carry a number:
  // "tick" and "tick 24" add up to 25. Without the multiline option, ^ and $ would match only at
  // the ends of the whole text.
  static const QRegularExpression kTick(QStringLiteral("^tick ?([0-9]*)$"),
                                        QRegularExpression::MultilineOption);
  long ticks = 0;
  for (const QRegularExpressionMatch& match : kTick.globalMatch(ReadText(path))) {
    ticks += match.captured(1).isEmpty() ? 1 : match.captured(1).toLong();
  }
  return ticks;
}

}  // namespace

bool TicksGoOn(const QString& path) {
  const long before = RecordedTicks(path);
  // With a flush every second, 2500 ms spans at least two. A shorter wait could fall between
  // flushes and take a running round for a stopped one.
  QTest::qWait(2500);
  return RecordedTicks(path) > before;
}

bool AwaitTicksStopped(const QString& path) {
  // Ticks made before the pause may still be flushed after it, so one growing check proves nothing
  // and the check is repeated. Each takes 2.5 s.
  return QTest::qWaitFor([&] { return !TicksGoOn(path); }, kGameWaitLimitMs);
}

bool AwaitGameWindows(const DisplayServer& server, int count) {
  return QTest::qWaitFor([&] { return server.GameWindows() == count && server.GameFocused(); },
                         kGameWaitLimitMs);
}

// Each key is typed only once the window count or the recording shows that the step before it took
// effect.
void PausedByKeyAndByAnotherProgram(DisplayServer& server) {
  GameCopy game(ScoreFile::Writable);
  const QString path = game.Path(QStringLiteral("session.sim"));
  ASSERT_TRUE(game.Start({QStringLiteral("--record"), path}, server.GameEnvironment()));

  // The title screen: F1 is HELP, Escape closes help, Return is GAME.
  ASSERT_TRUE(AwaitGameWindows(server, 2)) << "no title screen";
  EXPECT_TRUE(server.Type({QStringLiteral("F1")}));
  ASSERT_TRUE(AwaitGameWindows(server, 3)) << "F1 did not open help";
  EXPECT_TRUE(server.Type({QStringLiteral("Escape")}));
  ASSERT_TRUE(AwaitGameWindows(server, 2)) << "Escape did not close help";
  EXPECT_TRUE(server.Type({QStringLiteral("Return")}));
  ASSERT_TRUE(AwaitGameWindows(server, 1)) << "Return did not choose GAME";
  EXPECT_TRUE(server.Type({QStringLiteral("ctrl+n")}));
  // The start reaches the file only with a flush, some time after the key.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ReadText(path).contains(QStringLiteral("start")); },
                              kGameWaitLimitMs));
  EXPECT_TRUE(server.Type({QStringLiteral("Up")}));
  ASSERT_TRUE(TicksGoOn(path));

  // P pauses: no tick, and the screen stands still.
  EXPECT_TRUE(server.Type({QStringLiteral("p")}));
  EXPECT_TRUE(AwaitTicksStopped(path)) << "P did not pause";
  const QImage first = server.Screenshot();
  // This check also puts 2.5 s between the two screenshots compared below.
  EXPECT_FALSE(TicksGoOn(path)) << "the pause did not last";
  // Two null images compare equal, so without the null check two failed screenshots would pass for
  // a still screen.
  EXPECT_TRUE(!first.isNull() && server.Screenshot() == first) << "the screen moved";
  EXPECT_TRUE(server.Type({QStringLiteral("p")}));
  EXPECT_TRUE(TicksGoOn(path)) << "P did not resume";

  // The game's own windows keep the round running.
  for (const char* window : {"F1", "shift+F1"}) {
    SCOPED_TRACE(window);
    EXPECT_TRUE(server.Type({QString::fromLatin1(window)}));
    ASSERT_TRUE(AwaitGameWindows(server, 2)) << "it opened nothing";
    EXPECT_TRUE(TicksGoOn(path)) << "the game's own window paused the round";
    EXPECT_TRUE(server.Type({QStringLiteral("Escape")}));
    ASSERT_TRUE(AwaitGameWindows(server, 1)) << "Escape did not close it";
  }

  // Another program takes the focus: its title screen over its own window.
  {
    GameCopy other(ScoreFile::Blocked);
    ASSERT_TRUE(other.Start({}, server.GameEnvironment()));
    // One window of the round plus two of the other program make three.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.GameWindows() == 3; }, kGameWaitLimitMs));
    EXPECT_TRUE(AwaitTicksStopped(path)) << "another program's window did not pause the round";
    other.Process().kill();
    ASSERT_TRUE(other.AwaitExit());
  }
  // The P typed below needs the round's window to have the keyboard again.
  ASSERT_TRUE(AwaitGameWindows(server, 1)) << "the focus did not come back";
  EXPECT_FALSE(TicksGoOn(path)) << "the round resumed by itself";
  EXPECT_TRUE(server.Type({QStringLiteral("p")}));
  EXPECT_TRUE(TicksGoOn(path)) << "P did not resume";

  // Ctrl+Q quits as the close box does: the best score is saved.
  EXPECT_TRUE(server.Type({QStringLiteral("ctrl+q")}));
  // The recording is read below only after the process has ended, when nothing more can be added.
  ASSERT_TRUE(game.AwaitExit());
  EXPECT_EQ(game.Process().exitCode(), 0);
  EXPECT_TRUE(QFile::exists(game.Path(QStringLiteral("kervandal.ini")))) << "no best score saved";

  // No window key reached the rules, and the session replays exactly.
  const QString recording = ReadText(path);
  // The newline ends the number, so that "key 80" is not found inside a longer one such as "key
  // 800".
  for (const char* key : {"key 80\n", "key 112\n", "key 81\n", "key 27\n"}) {
    EXPECT_FALSE(recording.contains(QString::fromLatin1(key))) << key << recording.toStdString();
  }
  // A recording without any keys would pass the loop above; this line shows that the round's own
  // key was written.
  EXPECT_TRUE(recording.contains(QStringLiteral("key 38\n"))) << recording.toStdString();
  ExpectRecordingChecksOut(path);
}

}  // namespace kv::test
