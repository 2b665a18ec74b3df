// SPDX-License-Identifier: GPL-3.0-or-later
// A failed save at close, with the game itself on a real X server: its score
// file cannot be written, the player closes the game window, and the error box
// must come up and stay until OK is pressed, whatever else reaches it, with or
// without a window manager. The program then ends with status 1.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>
#include <array>
#include <memory>

#include "tests/shell/x11/GameProcess.h"
#include "tests/shell/x11/XServerSupport.h"

namespace {

using kv::test::AwaitWindows;
using kv::test::Companion;
using kv::test::FocusedWindow;
using kv::test::RunTool;
using kv::test::SendCloseRequest;
using kv::test::VisibleWindows;
using kv::test::WindowManagerRuns;

constexpr int kWaitLimitMs = kv::test::kGameWaitLimitMs;
// Longer than the X server's key repeat delay (660 ms by default), so a held
// key repeats.
constexpr int kHoldMs = 1500;
// How long the box is watched after the attempts to get rid of it.
constexpr int kStayMs = 1000;

const QString kBoxTitle = QStringLiteral("Dax_K");

enum class WindowManager { None, Openbox };

struct Closing {
  const char* name;
  WindowManager manager;
  // Closes the game window the way a player would.
  void (*closeGame)(const QString& game);
  // What else could reach the box, from the player or the window manager.
  void (*pester)(const QString& box);
};

void HoldAltF4() {
  RunTool(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("alt+F4")});
  QTest::qWait(kHoldMs);
  RunTool(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("alt+F4")});
}

void PressEscape() {
  RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
}

const std::array<Closing, 3> kClosings{{
    {"no window manager, close request", WindowManager::None,
     [](const QString& game) { SendCloseRequest(game); },
     [](const QString& box) {
       SendCloseRequest(box);
       PressEscape();
     }},
    {"openbox, close request", WindowManager::Openbox,
     [](const QString& game) {
       RunTool(QStringLiteral("wmctrl"), {"-i", "-c", game});
     },
     [](const QString& box) {
       RunTool(QStringLiteral("wmctrl"), {"-i", "-c", box});
       PressEscape();
     }},
    // The key repeats while it is held, and the window manager closes the
    // active window on each repeat: by then that is the error box.
    {"openbox, Alt+F4 held", WindowManager::Openbox, [](const QString&) { HoldAltF4(); },
     [](const QString&) { HoldAltF4(); }},
}};

TEST(CloseErrorBoxTest, FailedSaveAtCloseShowsTheBoxUntilOkThenEndsWithStatusOne) {
  for (const Closing& closing : kClosings) {
    SCOPED_TRACE(closing.name);
    std::unique_ptr<Companion> openbox;
    if (closing.manager == WindowManager::Openbox) {
      openbox = std::make_unique<Companion>(QStringLiteral("openbox"),
                                            QStringList{QStringLiteral("--sm-disable")});
      ASSERT_TRUE(openbox->Started());
      ASSERT_TRUE(QTest::qWaitFor(WindowManagerRuns, kWaitLimitMs));
    }
    kv::test::GameCopy game(kv::test::ScoreFile::Blocked);
    ASSERT_TRUE(game.Start());
    const QString gameWindow = kv::test::LeaveTitleScreen();
    ASSERT_FALSE(gameWindow.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return FocusedWindow() == gameWindow; }, kWaitLimitMs));

    closing.closeGame(gameWindow);
    const QStringList box = AwaitWindows(kBoxTitle, 1);
    ASSERT_EQ(box.size(), 1) << "no error box";
    closing.pester(box.first());
    QTest::qWait(kStayMs);
    EXPECT_TRUE(game.Running());
    EXPECT_EQ(VisibleWindows(kBoxTitle), box) << "the box went away without OK";
    EXPECT_EQ(FocusedWindow(), box.first()) << "the box does not have the keyboard";

    // OK is the box's default button.
    RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(game.AwaitExit());
    EXPECT_EQ(game.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.Process().exitCode(), 1);
  }
}

}  // namespace
