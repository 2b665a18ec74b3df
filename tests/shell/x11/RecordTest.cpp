// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a player runs it, on a real X server under a window manager:
// kervandal --record played with real clicks and key releases and closed
// through the window manager, then checked by kervandal-sim; recordings that
// --replay refuses; and a replay flooded with commands between two ticks,
// closed through the window manager.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <optional>
#include <vector>

#include "tests/shell/GameCopy.h"
#include "tests/shell/RecordingCheck.h"
#include "tests/shell/x11/XServer.h"

namespace {

using kv::test::GameCopy;
using kv::test::ReadText;
using kv::test::ScoreFile;
using kv::test::ShownWindow;

constexpr int kRecordWaitLimitMs = kv::test::kGameWaitLimitMs;

void WriteText(const QString& path, const QByteArray& text) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(text);
}

QStringList LinesStartingWith(const QString& text, const QString& start) {
  QStringList lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (line.startsWith(start)) lines << line;
  }
  return lines;
}

// The close request, which the game answers like its close box, comes from a
// window manager, as on a desktop.
class RecordUnderXTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.Started()); }

  kv::test::XServer server_{kv::test::WindowManager::Openbox};
};

TEST_F(RecordUnderXTest, RecordedSessionChecksOutWithEveryReleaseAndTheSavedBestScore) {
  GameCopy game(ScoreFile::Writable);
  WriteText(game.Path(QStringLiteral("kervandal.ini")), "[Score]\nHiscore=4321\n");
  const QString recordingPath = game.Path(QStringLiteral("session.sim"));
  ASSERT_TRUE(game.Start({QStringLiteral("--record"), recordingPath}));
  const auto recording = [&] { return ReadText(recordingPath); };

  const std::optional<ShownWindow> gameWindow = server_.LeaveTitleScreen();
  ASSERT_TRUE(gameWindow.has_value()) << "GAME did not close the title screen";
  ASSERT_TRUE(server_.ClickAt(*gameWindow, kv::test::kStartButton));
  // The file is flushed as the session goes, so what reached the rules
  // shows there within a second.
  ASSERT_TRUE(QTest::qWaitFor([&] { return recording().contains(QStringLiteral("\nstart\n")); },
                              kRecordWaitLimitMs));
  ASSERT_TRUE(server_.AwaitFocusAlone(kv::test::kGameTitle));
  // Each a press and a release: the arrows, then two keys that only a
  // parked tank would answer.
  EXPECT_TRUE(server_.Type(QStringLiteral("Up Up Left Right Down Up space a").split(' ')));
  const QStringList sent{QStringLiteral("key 38"), QStringLiteral("key 38"),
                         QStringLiteral("key 37"), QStringLiteral("key 39"),
                         QStringLiteral("key 40"), QStringLiteral("key 38"),
                         QStringLiteral("key 32"), QStringLiteral("key 65")};
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return LinesStartingWith(recording(), QStringLiteral("key ")).size() >= sent.size(); },
      kRecordWaitLimitMs));
  EXPECT_TRUE(server_.Close(*gameWindow));
  ASSERT_TRUE(game.AwaitExit());
  EXPECT_EQ(game.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.Process().exitCode(), 0);

  const QString text = recording();
  EXPECT_TRUE(text.startsWith(QStringLiteral("hiscore 4321\n"))) << text.toStdString();
  EXPECT_EQ(LinesStartingWith(text, QStringLiteral("key ")), sent);
  EXPECT_TRUE(text.endsWith(QStringLiteral("\nstate\n"))) << text.toStdString();
  kv::test::ExpectRecordingChecksOut(recordingPath);

  const QStringList expected = LinesStartingWith(text, QStringLiteral("# expect: "));
  ASSERT_EQ(expected.size(), 1);
  const QRegularExpressionMatch finalBest =
      QRegularExpression(QStringLiteral("\"hiscore\":(-?\\d+),")).match(expected.front());
  ASSERT_TRUE(finalBest.hasMatch());
  EXPECT_TRUE(ReadText(game.Path(QStringLiteral("kervandal.ini")))
                  .contains(QStringLiteral("Hiscore=") + finalBest.captured(1)));
}

struct BadRecording {
  const char* what;
  QByteArray text;  // empty: no file at all
};

// The error box comes before any game window, and the program fails after it.
TEST_F(RecordUnderXTest, RefusedRecordingShowsTheErrorBoxThenFails) {
  const BadRecording cases[] = {{"missing file", QByteArray()},
                                {"refused line", "hiscore 0\ntick\nwarp 3\n"}};
  for (const BadRecording& c : cases) {
    SCOPED_TRACE(c.what);
    GameCopy game(ScoreFile::Writable);
    const QString recordingPath = game.Path(QStringLiteral("bad.sim"));
    if (!c.text.isEmpty()) WriteText(recordingPath, c.text);
    ASSERT_TRUE(game.Start({QStringLiteral("--replay"), recordingPath}));
    ASSERT_EQ(server_.AwaitWindows(kv::test::kErrorBoxTitle, 1).size(), 1u) << "no error box";
    EXPECT_TRUE(server_.Windows(kv::test::kGameTitle).empty());
    ASSERT_TRUE(server_.AwaitFocusAlone(kv::test::kErrorBoxTitle));
    // OK is the box's default button.
    EXPECT_TRUE(server_.Type({QStringLiteral("Return")}));
    ASSERT_TRUE(game.AwaitExit());
    EXPECT_EQ(game.Process().exitCode(), 1);
  }
}

struct Flood {
  const char* line;
  int lines;
};

// Millions of commands between two ticks, read as the replay goes: the
// window still answers the window manager's close at once. Before each step
// of the replay was bounded, three million key releases held the close up
// for about ten seconds, two hundred thousand STARTs for longer still; the
// limit here only keeps a hang from stalling the run.
TEST_F(RecordUnderXTest, FloodedReplayAnswersTheWindowManagersClose) {
  constexpr int kCloseLimitMs = 5000;
  for (const Flood flood : {Flood{"key 38\n", 3'000'000}, Flood{"start\n", 200'000}}) {
    SCOPED_TRACE(flood.line);
    GameCopy game(ScoreFile::Writable);
    const QString recordingPath = game.Path(QStringLiteral("flood.sim"));
    QByteArray text = "hiscore 0\nstart\ntick 5\n";
    text += QByteArray(flood.line).repeated(flood.lines);
    text += "tick 5\n";
    WriteText(recordingPath, text);
    text.clear();
    ASSERT_TRUE(game.Start({QStringLiteral("--replay"), recordingPath}));
    const std::vector<ShownWindow> windows =
        server_.AwaitWindows(QStringLiteral("Kervandal - replay"), 1);
    ASSERT_EQ(windows.size(), 1u);
    // Well into the flood: the first five ticks take a tenth of a second.
    QTest::qWait(1000);
    ASSERT_TRUE(game.Running());
    EXPECT_TRUE(server_.Close(windows.front()));
    ASSERT_TRUE(game.Process().state() == QProcess::NotRunning ||
                game.Process().waitForFinished(kCloseLimitMs))
        << "the close was not answered";
    EXPECT_EQ(game.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.Process().exitCode(), 0);
  }
}

}  // namespace
