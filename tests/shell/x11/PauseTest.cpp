// SPDX-License-Identifier: GPL-3.0-or-later
// The pause and the window keys on a real X server under a window manager:
// the server-neutral steps of PauseSteps.h.
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "shell/Settings.h"
#include "tests/shell/GameCopy.h"
#include "tests/shell/PauseSteps.h"
#include "tests/shell/x11/XServer.h"

namespace {

TEST(PauseUnderXTest, PausedByKeyAndByAnotherProgramWindowsFromTheKeyboard) {
  kv::test::XServer server(kv::test::WindowManager::Openbox);
  ASSERT_TRUE(server.Started());
  kv::test::PausedByKeyAndByAnotherProgram(server);
}

// The player who turned pausing off in Preferences: another program's window
// takes the keyboard, and the round runs on.
TEST(PauseUnderXTest, RoundRunsOnBehindAnotherProgramWhenThePlayerSaysSo) {
  kv::test::XServer server(kv::test::WindowManager::Openbox);
  ASSERT_TRUE(server.Started());
  kv::test::GameCopy game(kv::test::ScoreFile::Writable);
  kv::Settings settings;
  settings.focusLoss = kv::FocusLoss::RoundRunsOn;
  ASSERT_EQ(game.KeepSettings(settings), QString());
  const QString path = game.Path(QStringLiteral("session.sim"));
  ASSERT_TRUE(game.Start({QStringLiteral("--record"), path}, server.GameEnvironment()));
  ASSERT_TRUE(kv::test::AwaitGameWindows(server, 2)) << "no title screen";
  // GAME first; Ctrl+N only once the game window has the keyboard, or it may
  // reach the title screen as it closes and be lost.
  EXPECT_TRUE(server.Type({QStringLiteral("Return")}));
  ASSERT_TRUE(kv::test::AwaitGameWindows(server, 1));
  ASSERT_TRUE(server.AwaitFocusAlone(kv::test::kGameTitle)) << "the game window has no keyboard";
  EXPECT_TRUE(server.Type({QStringLiteral("ctrl+n")}));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return kv::test::ReadText(path).contains(QStringLiteral("start")); },
                      kv::test::kGameWaitLimitMs));
  const std::vector<kv::test::ShownWindow> ours = server.Windows(kv::test::kGameTitle);
  ASSERT_EQ(ours.size(), 1u);
  {
    kv::test::GameCopy other(kv::test::ScoreFile::Blocked);
    ASSERT_TRUE(other.Start({}, server.GameEnvironment()));
    // Until a window of the other program has the keyboard.
    const auto otherFocused = [&] {
      for (const kv::test::ShownWindow& window : server.Windows(kv::test::kGameTitle)) {
        if (window.focused && window.id != ours.front().id) return true;
      }
      return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(otherFocused, kv::test::kGameWaitLimitMs));
    EXPECT_TRUE(kv::test::TicksGoOn(path)) << "the round paused although the player said not to";
    other.Process().kill();
    ASSERT_TRUE(other.AwaitExit());
  }
  EXPECT_TRUE(server.Type({QStringLiteral("ctrl+q")}));
  ASSERT_TRUE(game.AwaitExit());
  EXPECT_EQ(game.Process().exitCode(), 0);
}

}  // namespace
