// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/KeyboardStartSteps.h"

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <vector>

#include "tests/shell/GameCopy.h"
#include "tests/shell/RecordingCheck.h"

namespace kv::test {
namespace {

// Waits until count windows carry the game's caption and one of them has the
// keyboard; returns them.
std::vector<ShownWindow> AwaitFocused(const DisplayServer& server, std::size_t count) {
  std::vector<ShownWindow> windows;
  static_cast<void>(QTest::qWaitFor(
      [&] {
        windows = server.Windows(kGameTitle);
        return windows.size() == count &&
               std::any_of(windows.begin(), windows.end(),
                           [](const ShownWindow& window) { return window.focused; });
      },
      kGameWaitLimitMs));
  return windows;
}

}  // namespace

void KeyboardAloneStartsRounds(DisplayServer& server) {
  GameCopy game(ScoreFile::Writable);
  const QString path = game.Path(QStringLiteral("session.sim"));
  ASSERT_TRUE(game.Start({QStringLiteral("--record"), path}, server.GameEnvironment()));
  const auto starts = [&] { return ReadText(path).count(QStringLiteral("\nstart\n")); };

  ASSERT_EQ(AwaitFocused(server, 2).size(), 2u) << "no title screen with the keyboard";
  EXPECT_TRUE(server.Type({QStringLiteral("Return")}));
  const std::vector<ShownWindow> gameWindow = AwaitFocused(server, 1);
  ASSERT_EQ(gameWindow.size(), 1u) << "Return did not choose GAME";
  // The recording is flushed every second; the keys then wait for it.
  EXPECT_TRUE(server.Type({QStringLiteral("ctrl+n")}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return starts() == 1; }, kGameWaitLimitMs))
      << ReadText(path).toStdString();
  EXPECT_TRUE(server.Type({QStringLiteral("Up"), QStringLiteral("Return"), QStringLiteral("space"),
                           QStringLiteral("F2")}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return starts() == 2; }, kGameWaitLimitMs))
      << ReadText(path).toStdString();
  EXPECT_TRUE(server.Close(gameWindow.front()));
  ASSERT_TRUE(game.AwaitExit());
  EXPECT_EQ(game.Process().exitCode(), 0);

  // START came on the presses, and every release still reached the rules in
  // its place: N (78) after the first START, the docking keys before the
  // second, F2 (113) after it; the session replays exactly.
  const QString recording = ReadText(path);
  EXPECT_EQ(starts(), 2) << recording.toStdString();
  const QString second = recording.section(QStringLiteral("\nstart\n"), 2);
  const QString between = recording.section(QStringLiteral("\nstart\n"), 1, 1);
  EXPECT_TRUE(between.contains(QStringLiteral("key 78\n"))) << recording.toStdString();
  for (const char* key : {"key 38\n", "key 13\n", "key 32\n"}) {
    EXPECT_TRUE(between.contains(QString::fromLatin1(key))) << key << recording.toStdString();
  }
  EXPECT_TRUE(second.contains(QStringLiteral("key 113\n"))) << recording.toStdString();
  ExpectRecordingChecksOut(path);
}

}  // namespace kv::test
