// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/ErrorBoxSteps.h"

#include <gtest/gtest.h>

#include <QTest>
#include <optional>
#include <vector>

#include "tests/shell/GameCopy.h"

namespace kv::test {
namespace {

// Longer than any server's key repeat delay (660 ms by default on X), so a
// held key repeats.
constexpr int kHoldMs = 1500;
// How long the box is watched after the attempts to get rid of it.
constexpr int kStayMs = 1000;

void CloseAsThePlayer(DisplayServer& server, const ShownWindow& window, Closing closing) {
  if (closing == Closing::AltF4Held) {
    EXPECT_TRUE(server.Hold(QStringLiteral("alt+F4"), kHoldMs));
    return;
  }
  EXPECT_TRUE(server.Close(window));
}

}  // namespace

void FailedSaveAtCloseKeepsTheBoxUntilOk(DisplayServer& server, Closing closing) {
  GameCopy game(ScoreFile::Blocked);
  ASSERT_TRUE(game.Start({}, server.GameEnvironment()));
  const std::optional<ShownWindow> window = server.LeaveTitleScreen();
  ASSERT_TRUE(window.has_value()) << "GAME did not close the title screen";
  ASSERT_TRUE(server.AwaitFocusAlone(kGameTitle)) << "the game window does not have the keyboard";

  CloseAsThePlayer(server, *window, closing);
  const std::vector<ShownWindow> box = server.AwaitWindows(kErrorBoxTitle, 1);
  ASSERT_EQ(box.size(), 1u) << "no error box";
  CloseAsThePlayer(server, box.front(), closing);
  if (closing == Closing::CloseRequest) {
    EXPECT_TRUE(server.Type({QStringLiteral("Escape")}));
  }
  QTest::qWait(kStayMs);
  EXPECT_TRUE(game.Running());
  const std::vector<ShownWindow> still = server.Windows(kErrorBoxTitle);
  ASSERT_EQ(still.size(), 1u) << "the box went away without OK";
  EXPECT_EQ(still.front().id, box.front().id) << "another box came";
  EXPECT_TRUE(still.front().focused) << "the box does not have the keyboard";

  // OK is the box's default button.
  EXPECT_TRUE(server.Type({QStringLiteral("Return")}));
  EXPECT_EQ(server.AwaitWindows(kErrorBoxTitle, 0).size(), 0u) << "OK left the box";
  ASSERT_TRUE(game.AwaitExit());
  EXPECT_EQ(game.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.Process().exitCode(), 1);
}

}  // namespace kv::test
