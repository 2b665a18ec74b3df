// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps every test of the game under sway takes: starting the game on a
// platform, leaving the title screen the way a player does, and comparing
// what the compositor shows with the pictures the game means to show.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTest>
#include <optional>
#include <utility>
#include <vector>

#include "tests/shell/GameCopy.h"
#include "tests/shell/wayland/SwaySupport.h"

namespace kv::test {

// The game's windows carry this caption; the error box the program's name.
inline const QString kGameTitle = QStringLiteral("Kervandal");
inline const QString kErrorBoxTitle = QStringLiteral("Dax_K");
// Long enough for any window to be drawn; a picture still wrong then is.
inline constexpr int kPictureWaitLimitMs = 10000;

// Points of the windows, in their own coordinates: GAME and START lie at the
// same place of the bar along the bottom of the title screen and the game
// window; HELP at its right end. OK of the help and About windows.
inline constexpr QPoint kGameButton(30, 440);
inline constexpr QPoint kStartButton(44, 440);
inline constexpr QPoint kHelpButton(460, 441);
inline constexpr QPoint kHelpOk(381, 254);
inline constexpr QPoint kAboutOk(150, 191);
// The play area: the window's top-left 480 x 432 pixels, of which the bar
// along the bottom covers the last 7 rows and the stage's number the top
// right corner.
inline constexpr QRect kPlayArea(0, 0, 480, 432);
inline constexpr QRect kPlayAreaShown(0, 0, 480, 425);
inline constexpr QRect kStageIndicator(448, 0, 32, 31);
// Two colours of the play area, whose pixels are named when it differs.
inline constexpr QRgb kGrass = 0x56963C;
inline constexpr QRgb kWater = 0x2E6EBE;

// The game's environment on the platform: its original Japanese texts, and
// no session bus to wait for.
inline QProcessEnvironment GameEnvironment(const Sway& sway, Platform platform) {
  QProcessEnvironment environment = sway.ClientEnvironment(platform);
  environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("ja"));
  environment.insert(QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8"));
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
  return environment;
}

// Starts the game on the platform.
inline bool StartGame(GameCopy& game, const Sway& sway, Platform platform,
                      const QStringList& arguments = {}) {
  return game.Start(arguments, GameEnvironment(sway, platform));
}

// Waits until the window with that title has stayed where it is for a moment:
// on the xcb platform the game moves its windows after they are shown.
inline std::optional<SwayWindow> AwaitSettled(const Sway& sway, const QString& title) {
  std::optional<SwayWindow> last;
  const bool settled = QTest::qWaitFor(
      [&] {
        QTest::qWait(300);
        const std::vector<SwayWindow> now = sway.Windows(title);
        if (now.size() != 1) return false;
        const bool same = last && last->area == now.front().area;
        last = now.front();
        return same;
      },
      kSwayWaitLimitMs);
  return settled ? last : std::nullopt;
}

// Waits for the game window and the title screen over it, clicks GAME, and
// returns the game window once it is the only one left. The two lie one over
// the other; the title screen has the keyboard.
inline std::optional<SwayWindow> LeaveTitleScreen(const Sway& sway) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::vector<SwayWindow> windows = sway.AwaitWindows(kGameTitle, 2);
    if (windows.size() != 2) return std::nullopt;
    QTest::qWait(300);
    const SwayWindow& title = windows.front().focused ? windows.front() : windows.back();
    EXPECT_TRUE(sway.ClickAt(title, kGameButton));
    if (QTest::qWaitFor([&] { return sway.Windows(kGameTitle).size() == 1; },
                        kSwayWaitLimitMs / 3)) {
      return AwaitSettled(sway, kGameTitle);
    }
  }
  return std::nullopt;
}

inline QString Rgb(QRgb pixel) {
  return QStringLiteral("(%1, %2, %3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

// Where area of the screen differs from expected, in words: how many pixels,
// and the first few of them; empty when every pixel is the same. Pixels of
// expected inside covered are left out: a control lies over them there.
inline std::string PictureDifference(const QImage& screen, QRect area, const QImage& expected,
                                     QRect covered = {}) {
  if (!expected.rect().contains(QRect(QPoint(0, 0), area.size())) ||
      !screen.rect().contains(area)) {
    return "the picture does not fit the screen";
  }
  int differing = 0;
  int compared = 0;
  QString first;
  for (int y = 0; y < area.height(); ++y) {
    for (int x = 0; x < area.width(); ++x) {
      if (covered.contains(x, y)) continue;
      ++compared;
      const QRgb want = expected.pixel(x, y) & 0xFFFFFF;
      const QRgb shown = screen.pixel(area.x() + x, area.y() + y) & 0xFFFFFF;
      if (want == shown) continue;
      if (++differing <= 3) {
        first +=
            QStringLiteral(" (%1,%2): %3 shows as %4;").arg(x).arg(y).arg(Rgb(want), Rgb(shown));
      }
    }
  }
  if (differing == 0) return {};
  return QStringLiteral("%1 of %2 pixels differ:%3")
      .arg(differing)
      .arg(compared)
      .arg(first)
      .toStdString();
}

// Waits until area of the screen shows expected, pixel for pixel: a window
// is drawn some time after sway maps it. Returns the last difference, empty
// once they agree.
inline std::string AwaitPicture(const Sway& sway, QRect area, const QImage& expected,
                                QImage* screen = nullptr, QRect covered = {}) {
  std::string difference = "no screenshot";
  static_cast<void>(QTest::qWaitFor(
      [&] {
        const QImage shot = sway.Screenshot();
        if (shot.isNull()) return false;
        difference = PictureDifference(shot, area, expected, covered);
        if (screen != nullptr) *screen = shot;
        return difference.empty();
      },
      kPictureWaitLimitMs));
  return difference;
}

// The first pixel of expected that has colour, and what the screen shows
// there: the grass and the water of the play area, measured for the record.
inline std::string ShownAs(const QImage& screen, QPoint origin, const QImage& expected, QRgb colour,
                           const char* name) {
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      if ((expected.pixel(x, y) & 0xFFFFFF) != colour) continue;
      return QStringLiteral("%1 %2 at (%3,%4) shows as %5")
          .arg(QString::fromLatin1(name), Rgb(colour))
          .arg(x)
          .arg(y)
          .arg(Rgb(screen.pixel(origin.x() + x, origin.y() + y)))
          .toStdString();
    }
  }
  return std::string(name) + " not in the picture";
}

// A picture file of the game's as a dialog window shows it: stretched to
// size with no smoothing, its hard pixel edges kept.
inline QImage Stretched(const QString& file, QSize size) {
  const QImage picture(file);
  QImage shown(size, QImage::Format_RGB32);
  shown.fill(Qt::black);
  QPainter painter(&shown);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(shown.rect(), picture);
  return shown;
}

// Each test runs on a compositor of its own, once with the game as a native
// Wayland client and once under XWayland.
class GameUnderSwayTest : public ::testing::TestWithParam<Platform> {
 protected:
  void SetUp() override { ASSERT_TRUE(sway_.Started()) << "sway did not start"; }

  Sway sway_;
};

inline std::string PlatformTestName(const ::testing::TestParamInfo<Platform>& info) {
  return PlatformName(info.param);
}

}  // namespace kv::test
