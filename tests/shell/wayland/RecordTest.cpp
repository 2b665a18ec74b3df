// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a player runs it on a Wayland desktop, natively and under
// XWayland: kervandal --record played with clicks and keys through the
// compositor, taps and two-second holds with the compositor's key repeat on.
// Each release moves once, however long the key was held, and what the
// compositor shows of the title screen and the idle play area over a loud
// desktop is exactly the game's pictures: a picture with a see-through pixel
// lets the orange through.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>

#include "tests/shell/GameCopy.h"
#include "tests/shell/RecordingCheck.h"
#include "tests/shell/ScreenPictures.h"
#include "tests/shell/wayland/GameUnderSway.h"
#include "tests/sim/SimProcess.h"

namespace {

using kv::test::kGameTitle;
using kv::test::kSwayWaitLimitMs;
using kv::test::ReadText;

void WriteText(const QString& path, const QString& text) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
}

QStringList KeyLines(const QString& recording) {
  QStringList lines;
  for (const QString& line : recording.split(QLatin1Char('\n'))) {
    if (line.startsWith(QStringLiteral("key "))) lines << line;
  }
  return lines;
}

// Each a press and a release, as wtype sends them: taps, then holds long past
// the repeat delay, then a tap of Down that marks the end.
const QStringList kTaps = QStringLiteral("-d 100 -k Up -k Up -k Left -k Right").split(' ');
const QStringList kHoldUp = QStringLiteral("-P Up -s 2000 -p Up").split(' ');
const QStringList kHoldLeft = QStringLiteral("-P Left -s 2000 -p Left").split(' ');
const QStringList kEndMark = QStringLiteral("-k Down").split(' ');
const QStringList kReleases{QStringLiteral("key 38"), QStringLiteral("key 38"),
                            QStringLiteral("key 37"), QStringLiteral("key 39"),
                            QStringLiteral("key 38"), QStringLiteral("key 37"),
                            QStringLiteral("key 40")};

class RecordUnderSwayTest : public kv::test::GameUnderSwayTest {};

TEST_P(RecordUnderSwayTest, RecordedSessionHasOneMovePerReleaseAndExactPictures) {
  kv::test::GameCopy game(kv::test::ScoreFile::Writable);
  const QString recordingPath = game.Path(QStringLiteral("session.sim"));
  ASSERT_TRUE(game.Start({"--record", recordingPath}, sway_.GameEnvironment()));

  // The title screen's tank.
  const std::vector<kv::test::ShownWindow> windows = sway_.AwaitWindows(kGameTitle, 2);
  ASSERT_EQ(windows.size(), 2u);
  const kv::test::ShownWindow& title = windows.front().focused ? windows.front() : windows.back();
  const QImage tank = kv::test::Stretched(QStringLiteral(KV_SOURCE_DIR "/assets/tank_title.bmp"),
                                          kv::test::kTitlePicture.size());
  EXPECT_EQ(
      kv::test::AwaitPicture(sway_, kv::test::kTitlePicture.translated(title.area.topLeft()), tank),
      "")
      << "title screen's picture";

  const std::optional<kv::test::ShownWindow> window = sway_.LeaveTitleScreen();
  ASSERT_TRUE(window.has_value()) << "GAME did not close the title screen";
  ASSERT_TRUE(sway_.ParkPointer());
  QTest::qWait(500);
  const QImage idle = sway_.Screenshot();
  ASSERT_FALSE(idle.isNull());

  ASSERT_TRUE(sway_.ClickAt(*window, kv::test::kStartButton));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return ReadText(recordingPath).contains(QStringLiteral("\nstart\n")); },
                      kSwayWaitLimitMs));
  for (const QStringList& keys : {kTaps, kHoldUp, kHoldLeft, kEndMark}) {
    ASSERT_TRUE(sway_.Wtype(keys)) << keys.join(' ').toStdString();
  }
  if (GetParam() == kv::test::Platform::XWayland) {
    // XWayland repeats held keys as the compositor tells it; so does Qt on
    // its native platform, where no tool can ask.
    QProcess xset;
    xset.setProcessEnvironment(sway_.ClientEnvironment(GetParam()));
    xset.start(QStringLiteral("xset"), {QStringLiteral("q")});
    ASSERT_TRUE(xset.waitForFinished(kSwayWaitLimitMs));
    EXPECT_TRUE(QString::fromLatin1(xset.readAllStandardOutput())
                    .contains(QStringLiteral("auto repeat delay:  250    repeat rate:  30")));
  }
  // Releases reach the game in order, and the file is flushed every second.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return KeyLines(ReadText(recordingPath)).contains(QStringLiteral("key 40")); },
      kSwayWaitLimitMs));
  // The recording is finished when the window closes, before the program
  // ends.
  ASSERT_TRUE(sway_.Close(*window));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return ReadText(recordingPath).endsWith(QStringLiteral("\nstate\n")); },
                      kSwayWaitLimitMs));
  EXPECT_TRUE(game.AwaitExit()) << "the game did not end after its window closed";
  EXPECT_EQ(game.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.Process().exitCode(), 0);

  const QString recording = ReadText(recordingPath);
  EXPECT_EQ(KeyLines(recording), kReleases) << "one move per release, none for a held key";
  kv::test::ExpectRecordingChecksOut(recordingPath);

  // Nothing moves before START: the idle play area is the runner's frame at
  // the moment START came.
  const qsizetype start = recording.indexOf(QStringLiteral("\nstart\n"));
  ASSERT_GT(start, 0);
  const QString framePath = game.Path(QStringLiteral("idle.bmp"));
  const QString scriptPath = game.Path(QStringLiteral("idle.sim"));
  WriteText(scriptPath, recording.left(start + 1) + QStringLiteral("frame ") + framePath + '\n');
  ASSERT_EQ(kv::sim::test::RunSimProgram({scriptPath.toStdString()}, KV_BINARY_DIR).status, 0);
  const QImage frame(framePath);
  ASSERT_EQ(frame.size(), kv::test::kPlayArea.size());
  const QRect playArea = kv::test::kPlayAreaShown.translated(window->area.topLeft());
  EXPECT_EQ(kv::test::PictureDifference(idle, playArea, frame, kv::test::kStageIndicator), "")
      << kv::test::ShownAs(idle, playArea.topLeft(), frame, kv::test::kGrass, "grass") << "; "
      << kv::test::ShownAs(idle, playArea.topLeft(), frame, kv::test::kWater, "water");
}

// A keymap handed over while a key is down (a second keyboard, a switched
// layout, wtype's keymaps of their own) names the key otherwise at its
// release; each release is still the key that was pressed. Named Escape, the
// first of them once vanished as the release of the key that closed the title
// screen, and the others steered nothing. XWayland keeps the keymap of a key
// that is down; natively the client is told at once.
TEST_P(RecordUnderSwayTest, AReleaseUnderANewKeymapIsTheKeyThatWasPressed) {
  kv::test::GameCopy game(kv::test::ScoreFile::Writable);
  const QString recordingPath = game.Path(QStringLiteral("session.sim"));
  ASSERT_TRUE(game.Start({"--record", recordingPath}, sway_.GameEnvironment()));
  ASSERT_EQ(sway_.AwaitWindows(kGameTitle, 2).size(), 2u);
  const std::optional<kv::test::ShownWindow> window = sway_.LeaveTitleScreen();
  ASSERT_TRUE(window.has_value()) << "GAME did not close the title screen";
  ASSERT_TRUE(sway_.ClickAt(*window, kv::test::kStartButton));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return ReadText(recordingPath).contains(QStringLiteral("\nstart\n")); },
                      kSwayWaitLimitMs));

  const QStringList keys = QStringLiteral("Up Up Left Up Right Up").split(' ');
  ASSERT_TRUE(sway_.KeysReleasedAs(QStringLiteral("Escape"), keys));
  ASSERT_TRUE(sway_.KeysReleasedAs(QStringLiteral("a"), keys));
  ASSERT_TRUE(sway_.KeysAtOnce({QStringLiteral("Down")}));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return KeyLines(ReadText(recordingPath)).contains(QStringLiteral("key 40")); },
      kSwayWaitLimitMs));
  ASSERT_TRUE(sway_.Close(*window));
  EXPECT_TRUE(game.AwaitExit()) << "the game did not end after its window closed";

  const QStringList once = QStringLiteral("key 38|key 38|key 37|key 38|key 39|key 38").split('|');
  const QStringList expected = once + once + QStringList{QStringLiteral("key 40")};
  EXPECT_EQ(KeyLines(ReadText(recordingPath)).join(',').toStdString(),
            expected.join(',').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Platforms, RecordUnderSwayTest,
                         ::testing::Values(kv::test::Platform::Wayland,
                                           kv::test::Platform::XWayland),
                         kv::test::PlatformTestName);

}  // namespace
