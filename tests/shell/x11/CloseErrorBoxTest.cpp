// A failed save at close, with the game itself on a real X server: its score
// file cannot be written, the player closes the game window, and the error box
// must come up and stay until OK is pressed, whatever else reaches it, with or
// without a window manager. The program then ends with status 1.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <memory>

#include "tests/shell/x11/XTools.h"

namespace {

using kv::test::Companion;
using kv::test::FocusedWindow;
using kv::test::RunTool;
using kv::test::SendCloseRequest;
using kv::test::VisibleWindows;

constexpr int kWaitLimitMs = 20000;
// Longer than the X server's key repeat delay (660 ms by default), so a held
// key repeats.
constexpr int kHoldMs = 1500;
// How long the box is watched after the attempts to get rid of it.
constexpr int kStayMs = 1000;

const QString kGameTitle = QStringLiteral("Kervandal");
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

// The game, copied into a folder of its own where a folder stands in the way
// of its score file, so that the save at close fails.
class UnsavableGame {
 public:
  UnsavableGame() {
    const QString program = folder_.filePath(QStringLiteral("kervandal"));
    prepared_ = QFile::copy(QStringLiteral(KV_GAME_PROGRAM), program) &&
                QDir(folder_.path()).mkdir(QStringLiteral("kervandal.ini"));
    // The tile sheet is read from the working folder.
    process_.setWorkingDirectory(QStringLiteral(KV_BINARY_DIR));
    process_.setProgram(program);
  }

  bool Start() {
    if (!prepared_) return false;
    process_.start();
    return process_.waitForStarted(kWaitLimitMs);
  }
  bool Running() const { return process_.state() == QProcess::Running; }
  QProcess& Process() { return process_; }

 private:
  QTemporaryDir folder_;
  bool prepared_ = false;
  QProcess process_;
};

// Waits until exactly `count` visible windows carry title; returns them.
QStringList AwaitWindows(const QString& title, int count) {
  QStringList windows;
  static_cast<void>(QTest::qWaitFor(
      [&] {
        windows = VisibleWindows(title);
        return windows.size() == count;
      },
      kWaitLimitMs));
  return windows;
}

// Clicks GAME on the title screen, which lies over the game window.
void LeaveTitleScreen(const QString& window) {
  const QPoint origin = kv::test::WindowOrigin(window);
  ASSERT_GE(origin.x(), 0);
  // GAME sits at the left end of the bar along the bottom edge.
  RunTool(QStringLiteral("xdotool"),
          {QStringLiteral("mousemove"), QString::number(origin.x() + 30),
           QString::number(origin.y() + 440), QStringLiteral("click"), QStringLiteral("1")});
}

// True once a window manager that follows the desktop conventions runs.
bool WindowManagerRuns() {
  QProcess query;
  query.setStandardOutputFile(QProcess::nullDevice());
  query.setStandardErrorFile(QProcess::nullDevice());
  query.start(QStringLiteral("wmctrl"), {QStringLiteral("-m")});
  return query.waitForFinished(kWaitLimitMs) && query.exitCode() == 0;
}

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
    UnsavableGame game;
    ASSERT_TRUE(game.Start());

    // The game window and the title screen over it.
    const QStringList windows = AwaitWindows(kGameTitle, 2);
    ASSERT_EQ(windows.size(), 2);
    LeaveTitleScreen(windows.last());
    const QStringList gameWindow = AwaitWindows(kGameTitle, 1);
    ASSERT_EQ(gameWindow.size(), 1);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return FocusedWindow() == gameWindow.first(); }, kWaitLimitMs));

    closing.closeGame(gameWindow.first());
    const QStringList box = AwaitWindows(kBoxTitle, 1);
    ASSERT_EQ(box.size(), 1) << "no error box";
    closing.pester(box.first());
    QTest::qWait(kStayMs);
    EXPECT_TRUE(game.Running());
    EXPECT_EQ(VisibleWindows(kBoxTitle), box) << "the box went away without OK";
    EXPECT_EQ(FocusedWindow(), box.first()) << "the box does not have the keyboard";

    // OK is the box's default button.
    RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(game.Process().waitForFinished(kWaitLimitMs));
    EXPECT_EQ(game.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.Process().exitCode(), 1);
  }
}

}  // namespace
