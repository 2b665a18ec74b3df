// SPDX-License-Identifier: GPL-3.0-or-later
// The game's other windows on a Wayland desktop, natively and under XWayland:
// help and About open from the game window and close with OK, and About's
// picture is exactly the game's over a loud desktop; a save that fails at
// close shows the error box, which stays through the compositor's close
// request and Escape until OK (ErrorBoxSteps.h); full screen keeps the game
// window at its own size, with the desktop around it before and after.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "tests/shell/ErrorBoxSteps.h"
#include "tests/shell/GameCopy.h"
#include "tests/shell/ScreenPictures.h"
#include "tests/shell/wayland/GameUnderSway.h"

namespace {

using kv::test::kGameTitle;
using kv::test::ShownWindow;

// The help window shares the game's caption; About has its own.
const QString kAboutTitle = QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報");
constexpr QSize kHelpSize(427, 273);
// About shows its tank picture stretched to 64 x 62 here.
constexpr QRect kAboutPicture(16, 16, 64, 62);
constexpr QSize kGameSize(480, 455);
// The game window's own background, Qt's window colour, which a window grown
// beyond its contents would show around them.
constexpr QRgb kFaceColour = 0xF5F5F5;
// How far outside a window the desktop is looked for.
constexpr int kAroundPx = 6;
// How long the window has to answer the compositor's new size.
constexpr int kStayMs = 1000;

std::optional<ShownWindow> OfSize(const std::vector<ShownWindow>& windows, QSize size) {
  for (const ShownWindow& window : windows) {
    if (window.area.size() == size) return window;
  }
  return std::nullopt;
}

class WindowsUnderSwayTest : public kv::test::GameUnderSwayTest {
 protected:
  // Waits for the desktop's colour on each side of area, just outside it: a
  // window floating at its own size, not tiled over the output. Empty when it
  // shows, else what shows instead.
  std::string AwaitDesktopAround(QRect area) const {
    const QPoint centre = area.center();
    const std::vector<QPoint> sides{{area.left() - kAroundPx, centre.y()},
                                    {area.right() + kAroundPx, centre.y()},
                                    {centre.x(), area.top() - kAroundPx},
                                    {centre.x(), area.bottom() + kAroundPx}};
    std::string seen = "no screenshot";
    static_cast<void>(QTest::qWaitFor(
        [&] {
          const QImage screen = sway_.Screenshot();
          if (screen.isNull()) return false;
          seen.clear();
          for (const QPoint& side : sides) {
            const QRgb pixel = screen.pixel(side) & 0xFFFFFF;
            if (pixel == kv::test::kDesktopColour) continue;
            seen += QStringLiteral("(%1,%2) shows %3; ")
                        .arg(side.x())
                        .arg(side.y())
                        .arg(kv::test::Rgb(pixel))
                        .toStdString();
          }
          return seen.empty();
        },
        10000));
    return seen;
  }
};

TEST_P(WindowsUnderSwayTest, HelpAndAboutOpenAndCloseWithOk) {
  kv::test::GameCopy game(kv::test::ScoreFile::Writable);
  ASSERT_TRUE(game.Start({}, sway_.GameEnvironment()));
  const std::optional<ShownWindow> window = sway_.LeaveTitleScreen();
  ASSERT_TRUE(window.has_value()) << "GAME did not close the title screen";

  ASSERT_TRUE(sway_.ClickAt(*window, kv::test::kHelpButton, kv::test::PointerButton::Left));
  const std::optional<ShownWindow> help = OfSize(sway_.AwaitWindows(kGameTitle, 2), kHelpSize);
  ASSERT_TRUE(help.has_value()) << "no help window";
  ASSERT_TRUE(sway_.ClickAt(*help, kv::test::kHelpOk));
  EXPECT_EQ(sway_.AwaitWindows(kGameTitle, 1).size(), 1u) << "OK did not close the help";

  ASSERT_TRUE(sway_.ClickAt(*window, kv::test::kHelpButton, kv::test::PointerButton::Right));
  const std::vector<ShownWindow> about = sway_.AwaitWindows(kAboutTitle, 1);
  ASSERT_EQ(about.size(), 1u) << "no About window";
  ASSERT_TRUE(sway_.ParkPointer());
  const QImage tank = kv::test::Stretched(QStringLiteral(KV_SOURCE_DIR "/assets/tank_about.bmp"),
                                          kAboutPicture.size());
  EXPECT_EQ(
      kv::test::AwaitPicture(sway_, kAboutPicture.translated(about.front().area.topLeft()), tank),
      "")
      << "About's picture";
  ASSERT_TRUE(sway_.ClickAt(about.front(), kv::test::kAboutOk));
  EXPECT_EQ(sway_.AwaitWindows(kAboutTitle, 0).size(), 0u) << "OK did not close About";
}

TEST_P(WindowsUnderSwayTest, FailedSaveShowsTheErrorBoxUntilOkThenEndsWithStatusOne) {
  kv::test::FailedSaveAtCloseKeepsTheBoxUntilOk(sway_, kv::test::Closing::CloseRequest);
}

// The compositor makes the game window full screen, as a desktop's key would.
// sway draws the title bars, so the window keeps its own size throughout: it
// floats at that size over the desktop, and in full screen sway shows it, no
// larger, in the middle of the output; back from full screen it floats as
// before. The game goes on throughout.
TEST_P(WindowsUnderSwayTest, FullScreenKeepsTheWindowsOwnSizeInTheMiddle) {
  kv::test::GameCopy game(kv::test::ScoreFile::Writable);
  ASSERT_TRUE(game.Start({}, sway_.GameEnvironment()));
  const std::optional<ShownWindow> window = sway_.LeaveTitleScreen();
  ASSERT_TRUE(window.has_value()) << "GAME did not close the title screen";
  ASSERT_EQ(window->area.size(), kGameSize);
  ASSERT_TRUE(sway_.ParkPointer());
  EXPECT_EQ(AwaitDesktopAround(window->area), "") << "before full screen";

  const auto fullScreen = [&](const char* state) {
    return !sway_
                .Run(QStringLiteral("swaymsg"),
                     {QStringLiteral("[con_id=%1]").arg(window->id), QStringLiteral("fullscreen"),
                      QString::fromLatin1(state)})
                .isNull();
  };
  ASSERT_TRUE(fullScreen("enable"));
  if (GetParam() == kv::test::Platform::Wayland) {
    // Full screen covers the desktop; a window that grew to the output would
    // show its own background in the corner, sway shows its own colour there.
    QImage screen;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          screen = sway_.Screenshot();
          return !screen.isNull() && (screen.pixel(10, 10) & 0xFFFFFF) != kv::test::kDesktopColour;
        },
        10000))
        << "the window did not go full screen";
    // Time for the window to answer the compositor's new size, as it would.
    QTest::qWait(kStayMs);
    screen = sway_.Screenshot();
    ASSERT_FALSE(screen.isNull());
    EXPECT_NE(screen.pixel(10, 10) & 0xFFFFFF, kFaceColour) << "the window grew to the output";
    // The red bar along the bottom of the contents, between START and the
    // scores, in the middle of the output.
    const QPoint middle((kv::test::kOutputWidth - kGameSize.width()) / 2,
                        (kv::test::kOutputHeight - kGameSize.height()) / 2);
    QImage bar(150, 20, QImage::Format_RGB32);
    bar.fill(QColor(255, 0, 0));
    EXPECT_EQ(kv::test::AwaitPicture(sway_, QRect(middle + QPoint(90, 430), bar.size()), bar), "")
        << "the contents are not in the middle of the output";
  }
  QTest::qWait(1000);
  EXPECT_TRUE(game.Running()) << "the game ended in full screen";
  ASSERT_TRUE(fullScreen("disable"));
  const std::optional<ShownWindow> back = sway_.AwaitSettled(kGameTitle);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->area.size(), kGameSize);
  EXPECT_EQ(AwaitDesktopAround(back->area), "") << "after full screen";
  EXPECT_TRUE(game.Running());
}

INSTANTIATE_TEST_SUITE_P(Platforms, WindowsUnderSwayTest,
                         ::testing::Values(kv::test::Platform::Wayland,
                                           kv::test::Platform::XWayland),
                         kv::test::PlatformTestName);

}  // namespace
