// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/FullScreenSteps.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "shell/Settings.h"
#include "tests/shell/GameCopy.h"
#include "tests/shell/ScreenPictures.h"

namespace kv::test {

namespace {

// Drives the real game, as a process of its own on a display server, into full screen and back,
// and judges it by screenshots, window lists and the recording it writes. Both steps take the
// scale from FullScreenScale and the border from ContentsOrigin to turn places in the window into
// places on the screen. Waiting comes before looking: AwaitCovering sees the window's area change,
// AwaitScaledBar sees that the new size has been painted, and the recording shows that START
// arrived. The limit here, in milliseconds, bounds the polls of windows and recording.
constexpr int kFullScreenWaitLimitMs = 10000;

// The one game window, once it covers the whole screen (or, with covers
// false, once it no longer does).
std::optional<ShownWindow> AwaitCovering(const DisplayServer& server, QRect screen, bool covers) {
  // Stays empty when the time runs out, which is how the callers learn of a failure; the result of
  // the wait itself is dropped.
  std::optional<ShownWindow> found;
  static_cast<void>(QTest::qWaitFor(
      [&] {
        const std::vector<ShownWindow> windows = server.Windows(kGameTitle);
        // One window has to be listed whichever way covers goes, so a window that is briefly gone
        // does not pass for one that has left full screen.
        if (windows.size() != 1 || (windows.front().area == screen) != covers) return false;
        found = windows.front();
        return true;
      },
      kFullScreenWaitLimitMs));
  return found;
}

// A null screenshot gives an empty rectangle; callers check for that before they compute a scale.
QRect ScreenRect(const DisplayServer& server) { return server.Screenshot().rect(); }

// Where the contents lie on a full screen of that size.
QPoint ContentsOrigin(QSize screen) {
  // On a 1920 x 1080 screen the scale is 2, the contents are 960 x 910 and their origin is (480,
  // 85).
  const int scale = FullScreenScale(screen);
  return {(screen.width() - kGameClientSize.width() * scale) / 2,
          (screen.height() - kGameClientSize.height() * scale) / 2};
}

// Waits until the red of the bottom bar between START and the scores shows
// where the contents lie scaled, black left of them: the window has drawn
// itself full screen.
std::string AwaitScaledBar(const DisplayServer& server, QSize screen) {
  // Unscaled, the strip runs from x 90 to 240 and y 430 to 450, between the controls of the bar.
  // At scale 2 on 1920 x 1080 it is 300 x 40 pixels at (660, 945).
  const int scale = FullScreenScale(screen);
  QImage bar(150 * scale, 20 * scale, QImage::Format_RGB32);
  bar.fill(QColor(255, 0, 0));
  const QPoint at = ContentsOrigin(screen) + QPoint(90, 430) * scale;
  return AwaitPicture(server, QRect(at, bar.size()), bar);
}

}  // namespace

// Whole division drops the remainder and the tighter side decides: 1920 / 480 = 4 and 1080 / 455 =
// 2 give 2. A screen smaller than the window would give 0, so the result is held at 1 or more.
int FullScreenScale(QSize screen) {
  return std::max(1, std::min(screen.width() / kGameClientSize.width(),
                              screen.height() / kGameClientSize.height()));
}

void FullScreenShowsTheIdleGameScaledAndComesBack(DisplayServer& server,
                                                  const FullScreenToggle& toggle) {
  GameCopy game(ScoreFile::Writable);
  const QString recordingPath = game.Path(QStringLiteral("session.sim"));
  ASSERT_TRUE(game.Start({QStringLiteral("--record"), recordingPath}, server.GameEnvironment()));
  const std::optional<ShownWindow> window = server.LeaveTitleScreen();
  ASSERT_TRUE(window.has_value()) << "GAME did not close the title screen";
  ASSERT_EQ(window->area.size(), kGameClientSize);
  const QRect screen = ScreenRect(server);
  ASSERT_FALSE(screen.isEmpty());
  const int scale = FullScreenScale(screen.size());

  ASSERT_TRUE(toggle(*window));
  const std::optional<ShownWindow> full = AwaitCovering(server, screen, true);
  ASSERT_TRUE(full.has_value()) << "the window did not cover the screen";
  ASSERT_TRUE(server.ParkPointer());
  EXPECT_EQ(AwaitScaledBar(server, screen.size()), "") << "the bar is not where it is scaled";
  // Taken before START is pressed but compared afterwards, since the frame it is held against is
  // computed from the recording.
  const QImage idle = server.Screenshot();
  ASSERT_FALSE(idle.isNull());
  const QPoint origin = ContentsOrigin(screen.size());
  if (origin.x() > 0) {
    EXPECT_EQ(Rgb(idle.pixel(origin.x() - 1, origin.y() + 10)), Rgb(0)) << "around the contents";
  }

  // F2 is START; the runner then gives the frame the idle play area showed.
  ASSERT_TRUE(server.Type({QStringLiteral("F2")}));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return ReadText(recordingPath).contains(QStringLiteral("\nstart\n")); },
                      kFullScreenWaitLimitMs))
      << "START did not reach the game";
  const QImage frame = IdleFrame(game, ReadText(recordingPath));
  ASSERT_EQ(frame.size(), kPlayArea.size());
  const QRect shown(origin, kPlayAreaShown.size() * scale);
  // Counted from the corner of the contents, without origin, unlike shown, which is a place on the
  // screen.
  const QRect stage(kStageIndicator.topLeft() * scale, kStageIndicator.size() * scale);
  EXPECT_EQ(PictureDifference(idle, shown, Blocks(frame, scale), stage), "")
      << ShownAs(idle, origin, Blocks(frame, scale), kGrass, "grass");

  ASSERT_TRUE(toggle(*full));
  const std::optional<ShownWindow> back = AwaitCovering(server, screen, false);
  ASSERT_TRUE(back.has_value()) << "the window stayed full screen";
  // The window can stop covering the screen before it has its final place, so the comparison of
  // position and size waits until it has settled.
  const std::optional<ShownWindow> settled = server.AwaitSettled(kGameTitle, back->id);
  ASSERT_TRUE(settled.has_value());
  EXPECT_EQ(settled->area, window->area) << "not the window that was";
  EXPECT_TRUE(game.Running());
  game.Process().terminate();
  EXPECT_TRUE(game.AwaitExit());
}

void StartedFullScreenStartAtItsScaledPlaceBeginsARound(DisplayServer& server) {
  GameCopy game(ScoreFile::Writable);
  kv::Settings settings;
  settings.screenMode = kv::ScreenMode::FullScreen;
  // Has to come before Start, as the game reads its settings from the copy's config folder; an
  // empty string means they were kept.
  ASSERT_EQ(game.KeepSettings(settings), QString());
  const QString recordingPath = game.Path(QStringLiteral("session.sim"));
  ASSERT_TRUE(game.Start({QStringLiteral("--record"), recordingPath}, server.GameEnvironment()));
  const QRect screen = ScreenRect(server);
  ASSERT_FALSE(screen.isEmpty());
  const int scale = FullScreenScale(screen.size());

  // The title screen, the game window's size at the same scale, in the
  // middle of the screen, over the game window covering it.
  std::optional<ShownWindow> title;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const std::vector<ShownWindow> windows = server.Windows(kGameTitle);
        // Forgets the match of the previous poll, so that title and covering describe the same
        // list of windows.
        title.reset();
        bool covering = false;
        for (const ShownWindow& window : windows) {
          if (window.area == screen) covering = true;
          if (window.area.size() == kGameClientSize * scale) title = window;
        }
        return windows.size() == 2 && covering && title.has_value();
      },
      kFullScreenWaitLimitMs))
      << "no full screen with the title screen at its scale over it";
  const std::optional<ShownWindow> settledTitle = server.AwaitSettled(kGameTitle, title->id);
  ASSERT_TRUE(settledTitle.has_value());
  // Centres are whole pixels, so an odd difference between the two widths may shift one of them by
  // 1.
  EXPECT_LE(std::abs(settledTitle->area.center().x() - screen.center().x()), 1)
      << "the title screen is not in the middle";
  // This click is counted from the title window's corner, while the one on START below is a place
  // on the screen and needs the origin added.
  ASSERT_TRUE(server.ClickAt(*settledTitle, kGameButton * scale));
  ASSERT_EQ(server.AwaitWindows(kGameTitle, 1).size(), 1u) << "GAME did not close the title";

  ASSERT_TRUE(
      server.PointAt(ContentsOrigin(screen.size()) + kStartButton * scale, PointerButton::Left));
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return ReadText(recordingPath).contains(QStringLiteral("\nstart\n")); },
                      kFullScreenWaitLimitMs))
      << "START clicked at its scaled place began no round";

  // Back to the window at its own size; the next start will be too.
  ASSERT_TRUE(server.Type({QStringLiteral("F11")}));
  const std::optional<ShownWindow> back = AwaitCovering(server, screen, false);
  ASSERT_TRUE(back.has_value()) << "F11 left the window full screen";
  EXPECT_EQ(server.AwaitSettled(kGameTitle, back->id).value_or(ShownWindow{}).area.size(),
            kGameClientSize);
  EXPECT_TRUE(game.Running());
  game.Process().terminate();
  EXPECT_TRUE(game.AwaitExit());
}

}  // namespace kv::test
