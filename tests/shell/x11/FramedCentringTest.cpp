// SPDX-License-Identifier: GPL-3.0-or-later
// The four windows under a window manager (openbox, started by the test) that
// puts a frame with a caption bar around each: centred on the screen at the
// first showing means the framed window, as the X server has it, not the
// client area inside the frame. A game window taller than the screen, at a
// large scale factor, opens with its title bar and left edge on the screen.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "session/GameSession.h"
#include "shell/AboutWindow.h"
#include "shell/GameWindow.h"
#include "shell/HelpWindow.h"
#include "shell/TitleScreen.h"
#include "tests/TempFolder.h"
#include "tests/shell/ChildProcesses.h"
#include "tests/shell/GameWindowProbe.h"

namespace {

constexpr int kWaitLimitMs = 10000;

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* Connection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The window on the screen that holds client: the window manager's frame, the
// ancestor just below the root; the client itself where nobody framed it.
struct Framed {
  QRect outer;
  bool byWindowManager = false;
};

Framed FrameAround(WId client) {
  xcb_connection_t* connection = Connection();
  xcb_window_t window = static_cast<xcb_window_t>(client);
  for (;;) {
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    if (tree == nullptr) return {};
    if (tree->parent == tree->root) break;
    window = tree->parent;
  }
  const ReplyPtr<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
      &std::free);
  if (geometry == nullptr) return {};
  const int border = geometry->border_width;
  return {
      QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border),
      window != client};
}

std::string Describe(const QRect& rect) {
  return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + "+" +
         std::to_string(rect.x()) + "+" + std::to_string(rect.y());
}

class FramedCentringTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Openbox runs the --startup command once it manages windows; a window
    // shown while it is still starting may be left unframed.
    folder_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(folder_->isValid());
    const QString ready = folder_->filePath(QStringLiteral("ready"));
    windowManager_ = std::make_unique<QProcess>();
    windowManager_->setProcessChannelMode(QProcess::MergedChannels);
    windowManager_->setStandardOutputFile(QProcess::nullDevice());
    windowManager_->start(QStringLiteral("openbox"),
                          {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                           QStringLiteral("touch ") + ready});
    ASSERT_TRUE(windowManager_->waitForStarted());
    ASSERT_TRUE(
        kv::test::RunEventLoopUntil([&ready] { return QFileInfo::exists(ready); }, kWaitLimitMs));
  }

  static void TearDownTestSuite() {
    windowManager_->terminate();
    if (!windowManager_->waitForFinished()) windowManager_->kill();
    windowManager_.reset();
    folder_.reset();
  }

  // Shows window and waits until its frame is centred on the screen; expects
  // that to happen, and says where the frame is otherwise.
  static void ExpectFramedAndCentred(QWidget& window) {
    window.show();
    const QRect screen = window.screen()->geometry();
    Framed framed;
    const auto centred = [&] {
      framed = FrameAround(window.winId());
      const double dx =
          framed.outer.x() + framed.outer.width() / 2.0 - (screen.x() + screen.width() / 2.0);
      const double dy =
          framed.outer.y() + framed.outer.height() / 2.0 - (screen.y() + screen.height() / 2.0);
      return framed.byWindowManager && std::abs(dx) <= 1 && std::abs(dy) <= 1;
    };
    EXPECT_TRUE(kv::test::RunEventLoopUntil(centred, kWaitLimitMs))
        << "frame " << Describe(framed.outer) << " on screen " << Describe(screen);
    // The frame is the window manager's: larger than the client area.
    EXPECT_GT(framed.outer.height(), window.height());
    window.hide();
  }

  static std::unique_ptr<QTemporaryDir> folder_;
  static std::unique_ptr<QProcess> windowManager_;
};

std::unique_ptr<QTemporaryDir> FramedCentringTest::folder_;
std::unique_ptr<QProcess> FramedCentringTest::windowManager_;

TEST_F(FramedCentringTest, GameWindow) {
  const kv::test::TempFolder folder;
  kv::test::CountingBell bell;
  kv::GameSession game(kv::test::SetupIn(folder));
  kv::GameWindow window(game, bell);
  ASSERT_EQ(window.ExitStatus(), EXIT_SUCCESS);
  ExpectFramedAndCentred(window);
}

TEST_F(FramedCentringTest, TitleScreen) {
  kv::TitleScreen title;
  ExpectFramedAndCentred(title);
}

TEST_F(FramedCentringTest, HelpWindow) {
  kv::HelpWindow help;
  ExpectFramedAndCentred(help);
}

TEST_F(FramedCentringTest, AboutWindow) {
  kv::AboutWindow about;
  ExpectFramedAndCentred(about);
}

// Run at a large scale factor on a small screen (its own ctest entry,
// QT_SCALE_FACTOR=2 on 1280x800): the framed game window, 960 x 910 inside
// its frame, is taller than the screen. It opens across the middle with its
// title bar and left edge on the screen, so the player can take it by the
// title bar, and has the keyboard, so START's keys reach it.
TEST_F(FramedCentringTest, GameWindowTallerThanTheScreenKeepsItsTitleBarOnIt) {
  const kv::test::TempFolder folder;
  kv::test::CountingBell bell;
  kv::GameSession game(kv::test::SetupIn(folder));
  kv::GameWindow window(game, bell);
  ASSERT_EQ(window.ExitStatus(), EXIT_SUCCESS);
  // The X server counts device pixels.
  const double ratio = window.devicePixelRatio();
  const QSize screen = window.screen()->geometry().size() * ratio;
  const QSize client = window.size() * ratio;
  if (client.height() < screen.height()) {
    GTEST_SKIP() << "the game window fits this screen; the entry x11-taller-than-screen runs this";
  }
  window.show();
  Framed framed;
  const auto placed = [&] {
    framed = FrameAround(window.winId());
    const int dx = framed.outer.x() + framed.outer.width() / 2 - screen.width() / 2;
    return framed.byWindowManager && framed.outer.height() > client.height() &&
           framed.outer.y() == 0 && framed.outer.x() >= 0 && std::abs(dx) <= 1 &&
           window.isActiveWindow();
  };
  EXPECT_TRUE(kv::test::RunEventLoopUntil(placed, kWaitLimitMs))
      << "frame " << Describe(framed.outer) << " on screen " << screen.width() << "x"
      << screen.height() << (window.isActiveWindow() ? "" : ", without the keyboard");
  EXPECT_EQ(client, QSize(960, 910));
  // The frame's top, its title bar, lies on the screen, as does the whole
  // width of the window.
  EXPECT_GE(framed.outer.y(), 0);
  EXPECT_LE(framed.outer.right(), screen.width() - 1);
  window.hide();
}

}  // namespace
