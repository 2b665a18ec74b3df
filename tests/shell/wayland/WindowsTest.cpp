// SPDX-License-Identifier: GPL-3.0-or-later
// The game's other windows on a Wayland desktop, natively and under XWayland:
// help and About open from the game window and close with OK, and About's
// picture is exactly the game's over a loud desktop; a save that fails at
// close shows the error box, which stays through the compositor's close
// request and Escape until OK (ErrorBoxSteps.h).

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTest>
#include <optional>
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
// The game window's own background, Qt's window colour, around the contents
// of the grown window; sway shows another grey around a smaller surface.
constexpr QRgb kFaceColour = 0xF5F5F5;

std::optional<ShownWindow> OfSize(const std::vector<ShownWindow>& windows, QSize size) {
  for (const ShownWindow& window : windows) {
    if (window.area.size() == size) return window;
  }
  return std::nullopt;
}

class WindowsUnderSwayTest : public kv::test::GameUnderSwayTest {};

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

// The compositor makes the game window full screen, as a desktop's key or
// title bar would: the window takes the whole output, which a Wayland
// compositor requires, and shows its contents unscaled in the middle; back
// from full screen it has its own size again. The game goes on throughout.
TEST_P(WindowsUnderSwayTest, FullScreenTakesTheOutputWithTheContentsInTheMiddle) {
  kv::test::GameCopy game(kv::test::ScoreFile::Writable);
  ASSERT_TRUE(game.Start({}, sway_.GameEnvironment()));
  const std::optional<ShownWindow> window = sway_.LeaveTitleScreen();
  ASSERT_TRUE(window.has_value()) << "GAME did not close the title screen";
  const auto fullScreen = [&](const char* state) {
    return !sway_
                .Run(QStringLiteral("swaymsg"),
                     {QStringLiteral("[con_id=%1]").arg(window->id), QStringLiteral("fullscreen"),
                      QString::fromLatin1(state)})
                .isNull();
  };
  ASSERT_TRUE(fullScreen("enable"));
  ASSERT_TRUE(sway_.ParkPointer());
  if (GetParam() == kv::test::Platform::Wayland) {
    // sway shows a smaller surface in the middle of the output too; the
    // window that took the output shows its own background around it.
    QImage screen;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          screen = sway_.Screenshot();
          return !screen.isNull() && (screen.pixel(10, 10) & 0xFFFFFF) == kFaceColour;
        },
        10000))
        << "the window did not take the output: its corner shows "
        << kv::test::Rgb(screen.isNull() ? 0 : screen.pixel(10, 10)).toStdString();
    // The red bar along the bottom of the contents, between START and the
    // scores, in the middle of the output.
    const QPoint middle((kv::test::kOutputWidth - 480) / 2, (kv::test::kOutputHeight - 455) / 2);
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
  EXPECT_EQ(back->area.size(), QSize(480, 455));
  EXPECT_TRUE(game.Running());
}

INSTANTIATE_TEST_SUITE_P(Platforms, WindowsUnderSwayTest,
                         ::testing::Values(kv::test::Platform::Wayland,
                                           kv::test::Platform::XWayland),
                         kv::test::PlatformTestName);

}  // namespace
