// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a high-density screen (QT_SCALE_FACTOR, one run per factor),
// as the X server shows them, against the same windows drawn at 1x and scaled
// up: the bevels' lines are one scaled pixel thick and lie on the panels'
// edges, and the play area is made of whole nearest-neighbour blocks.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>
#include <string>

#include "render/GamePictures.h"
#include "shell/AboutWindow.h"
#include "tests/TempFolder.h"
#include "tests/shell/FindControl.h"
#include "tests/shell/GameWindowProbe.h"

namespace {

constexpr int kWaitLimitMs = 5000;
// How far into a bevelled panel its edges are compared, in 1x pixels: the
// bevel's line and the panel's ground just inside it.
constexpr int kEdgeBand = 2;

// The window as the server shows it, in device pixels, beside the window
// drawn by its own widgets at 1x.
struct TwoScales {
  QImage device;
  QImage logical;
  // The scale factor as a fraction of quarters: 1.25 is 5 / 4.
  int quarters = 4;
};

TwoScales Grab(QWidget& window, const QString& name) {
  window.show();
  window.raise();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (int turn = 0; turn < 5; ++turn) QTest::qWait(20);
  TwoScales grabs;
  grabs.device =
      window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  grabs.logical = QImage(window.size(), QImage::Format_RGB32);
  grabs.logical.setDevicePixelRatio(1);
  window.render(&grabs.logical);
  const double quarters = window.devicePixelRatio() * 4;
  EXPECT_EQ(quarters, std::round(quarters)) << "a scale factor in quarters";
  grabs.quarters = static_cast<int>(std::round(quarters));
  const QString folder = QStringLiteral(KV_BINARY_DIR "/screenshots");
  QDir().mkpath(folder);
  const QString factor = QString::number(window.devicePixelRatio());
  EXPECT_TRUE(grabs.device.save(folder + QStringLiteral("/%1-x%2.png").arg(name, factor)));
  return grabs;
}

// The 1x pixels a device pixel's square covers, along one axis: first and
// last. A device pixel inside one 1x pixel covers only that one.
std::pair<int, int> Covered(int device, int quarters) {
  const int first = device * 4 / quarters;
  const int last = ((device + 1) * 4 + quarters - 1) / quarters - 1;
  return {first, last};
}

// Compares every device pixel whose centre lies in area (1x coordinates) with
// the 1x picture scaled up: a device pixel inside one 1x pixel has its colour;
// one that straddles a boundary, at a fractional factor, has the colour of one
// of the pixels it covers. Returns the first mismatch, or an empty string.
std::string CompareScaledUp(const TwoScales& grabs, const QRegion& area) {
  const int q = grabs.quarters;
  for (int dy = 0; dy < grabs.device.height(); ++dy) {
    for (int dx = 0; dx < grabs.device.width(); ++dx) {
      const QPoint centre((dx * 8 + 4) / (2 * q), (dy * 8 + 4) / (2 * q));
      if (!area.contains(centre)) continue;
      const auto [x0, x1] = Covered(dx, q);
      const auto [y0, y1] = Covered(dy, q);
      const QRgb seen = grabs.device.pixel(dx, dy) & 0xFFFFFFu;
      bool allowed = false;
      for (int y = y0; y <= y1 && !allowed; ++y) {
        for (int x = x0; x <= x1 && !allowed; ++x) {
          allowed = grabs.logical.valid(x, y) && (grabs.logical.pixel(x, y) & 0xFFFFFFu) == seen;
        }
      }
      if (!allowed) {
        return "device pixel " + std::to_string(dx) + "," + std::to_string(dy) + " is " +
               QString::number(seen, 16).toStdString() + ", 1x pixel " + std::to_string(x0) + "," +
               std::to_string(y0) + " is " +
               QString::number(grabs.logical.pixel(x0, y0) & 0xFFFFFFu, 16).toStdString();
      }
    }
  }
  return {};
}

// The edges of a panel, kEdgeBand 1x pixels deep, in its window's coordinates.
QRegion EdgeBand(const QWidget& panel) {
  const QRect outer(panel.mapTo(panel.window(), QPoint(0, 0)), panel.size());
  return QRegion(outer) - QRegion(outer.adjusted(kEdgeBand, kEdgeBand, -kEdgeBand, -kEdgeBand));
}

TEST(ScaledScreenTest, GameWindowBevelAndPlayArea) {
  const kv::test::TempFolder folder;
  kv::test::CountingBell bell;
  kv::test::GameWindowProbe window(kv::test::SetupIn(folder), bell);
  ASSERT_EQ(window.ExitStatus(), EXIT_SUCCESS);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // A round under way, then held still: the play area shows shells and the
  // tank, and the same picture in both grabs.
  window.ClickStart();
  int ticks = 0;
  QObject::connect(window.TickTimer(), &QTimer::timeout, [&ticks] { ++ticks; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 15; }, kWaitLimitMs));
  window.TickTimer()->stop();
  window.Tick();
  const TwoScales grabs = Grab(window, QStringLiteral("game-window"));

  EXPECT_EQ(CompareScaledUp(grabs, EdgeBand(*window.BottomBar())), "") << "bottom bar's bevel";
  QRegion playArea(0, 0, 480, 432);
  for (const QWidget* panel : {static_cast<const QWidget*>(window.BottomBar()),
                               static_cast<const QWidget*>(window.StageIndicator()),
                               static_cast<const QWidget*>(window.GameOverBanner())}) {
    if (panel->isVisible()) playArea -= panel->geometry();
  }
  EXPECT_EQ(CompareScaledUp(grabs, playArea), "") << "play area";
}

TEST(ScaledScreenTest, AboutWindowBevel) {
  kv::AboutWindow about;
  const TwoScales grabs = Grab(about, QStringLiteral("about-window"));
  EXPECT_EQ(
      CompareScaledUp(grabs, EdgeBand(*kv::test::FindControl<kv::DialogPanel>(about, "Panel1"))),
      "")
      << "panel's bevel";
}

}  // namespace
