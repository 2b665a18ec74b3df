// SPDX-License-Identifier: GPL-3.0-or-later
// The game's other windows on a Wayland desktop, natively and under XWayland:
// help and About open from the game window and close with OK, and About's
// picture is exactly the game's over a loud desktop; a save that fails at
// close shows the error box, which stays through the compositor's close
// request and Escape until OK (ErrorBoxSteps.h); full screen, by F11 and by
// the compositor, shows the game window at 2x and comes back
// (FullScreenSteps.h).

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "tests/shell/ErrorBoxSteps.h"
#include "tests/shell/FullScreenSteps.h"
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

// Full screen by F11, and by the compositor as a desktop's key would ask for
// it: the whole game window at 2x (1024 lines hold 455 twice) in the middle
// of the output, the idle play area exactly the runner's frame in 2 x 2
// blocks; back, the window floats where it was, at its own size.
TEST_P(WindowsUnderSwayTest, FullScreenByF11ShowsTheGameTwiceAndComesBack) {
  kv::test::FullScreenShowsTheIdleGameScaledAndComesBack(
      sway_, [this](const ShownWindow& /*window*/) { return sway_.Type({QStringLiteral("F11")}); });
}

TEST_P(WindowsUnderSwayTest, FullScreenByTheCompositorShowsTheGameTwiceAndComesBack) {
  kv::test::FullScreenShowsTheIdleGameScaledAndComesBack(sway_, [this](const ShownWindow& window) {
    return !sway_
                .Run(QStringLiteral("swaymsg"),
                     {QStringLiteral("[con_id=%1]").arg(window.id), QStringLiteral("fullscreen"),
                      QStringLiteral("toggle")})
                .isNull();
  });
}

INSTANTIATE_TEST_SUITE_P(Platforms, WindowsUnderSwayTest,
                         ::testing::Values(kv::test::Platform::Wayland,
                                           kv::test::Platform::XWayland),
                         kv::test::PlatformTestName);

}  // namespace
