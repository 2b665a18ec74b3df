// SPDX-License-Identifier: GPL-3.0-or-later
// The game window on a real X server: what the server shows in the play area
// is the composed frame, pixel for pixel, with the panels on top of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <memory>
#include <vector>

#include "shell/GameWindow.h"
#include "tests/shell/GameWindowProbe.h"

namespace {

constexpr int kWaitLimitMs = 5000;

QString ScreenshotFolder() {
  const QString folder = QStringLiteral(KV_BINARY_DIR "/screenshots");
  QDir().mkpath(folder);
  return folder;
}

QImage GrabFromServer(const QWidget& widget) {
  return widget.screen()
      ->grabWindow(widget.winId())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

class GameWindowScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<kv::test::GameWindowProbe>(kv::test::SetupIn(folder_), bell_);
    ASSERT_EQ(window_->ExitStatus(), EXIT_SUCCESS);
    window_->State().hiscore = 350;
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  // Starts a round, lets the shells fly for a while on the real timer, then
  // holds the picture still so the server's copy can be compared with it.
  void PlayAndHold() {
    QTest::mouseClick(window_->StartButton(), Qt::LeftButton);
    int ticks = 0;
    QObject::connect(window_->TickTimer(), &QTimer::timeout, [&ticks] { ++ticks; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 15; }, kWaitLimitMs));
    window_->TickTimer()->stop();
    window_->Tick();
    QTest::qWait(200);
  }

  kv::test::TempFolder folder_;
  kv::test::CountingBell bell_;
  std::unique_ptr<kv::test::GameWindowProbe> window_;
};

TEST_F(GameWindowScreenTest, PlayAreaShowsTheComposedFrameUnderThePanels) {
  PlayAndHold();
  const QImage shot = GrabFromServer(*window_);
  ASSERT_EQ(shot.size(), QSize(480, 455));
  ASSERT_TRUE(shot.save(ScreenshotFolder() + QStringLiteral("/game-window.png")));

  std::vector<QRect> panels{window_->BottomBar()->geometry(),
                            window_->StageIndicator()->geometry()};
  if (!window_->GameOverBanner()->isHidden())
    panels.push_back(window_->GameOverBanner()->geometry());
  const kv::Image& frame = *window_->Pictures().FrameImage();
  int compared = 0;
  for (int y = 0; y < 432; ++y) {
    for (int x = 0; x < 480; ++x) {
      const QPoint point(x, y);
      if (std::any_of(panels.begin(), panels.end(),
                      [&](const QRect& panel) { return panel.contains(point); })) {
        continue;
      }
      ASSERT_EQ(shot.pixel(x, y) & 0xFFFFFFu, frame.Pixel(x + 16, y + 16)) << x << "," << y;
      ++compared;
    }
  }
  EXPECT_GT(compared, 480 * 400);
}

TEST_F(GameWindowScreenTest, PanelsLieOverThePlayArea) {
  PlayAndHold();
  const QImage shot = GrabFromServer(*window_);
  const QRgb red = qRgb(255, 0, 0);
  const QRgb green = qRgb(0, 128, 0);
  // The bar's ground between its labels, the stage indicator's corner, and
  // the bar's lowered bevel: shadow along the top, highlight along the bottom.
  EXPECT_EQ(shot.pixel(200, 440) & 0xFFFFFFu, red & 0xFFFFFFu);
  EXPECT_EQ(shot.pixel(449, 1) & 0xFFFFFFu, green & 0xFFFFFFu);
  EXPECT_NE(shot.pixel(200, 425) & 0xFFFFFFu, red & 0xFFFFFFu);
  EXPECT_NE(shot.pixel(200, 454) & 0xFFFFFFu, red & 0xFFFFFFu);
  EXPECT_NE(shot.pixel(200, 425), shot.pixel(200, 454));
  // START has turned yellow: some of its pixels are yellow now.
  const QRect start = window_->StartButton()->geometry().translated(window_->BottomBar()->pos());
  bool yellowSeen = false;
  for (int y = start.top(); y <= start.bottom(); ++y) {
    for (int x = start.left(); x <= start.right(); ++x) {
      yellowSeen = yellowSeen || (shot.pixel(x, y) & 0xFFFFFFu) == 0xFFFF00u;
    }
  }
  EXPECT_TRUE(yellowSeen);
}

TEST_F(GameWindowScreenTest, HintShowsJapaneseGlyphs) {
  QWidget* label = window_->HelpButton();
  // The hint stays up only while the pointer rests on its label.
  const QPoint over = label->mapToGlobal(label->rect().center());
  QCursor::setPos(over);
  QTest::qWait(100);
  QToolTip::showText(over, label->toolTip(), label, QRect(), kWaitLimitMs);
  QWidget* tip = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
          if (top->isVisible() && top->windowType() == Qt::ToolTip) tip = top;
        }
        return tip != nullptr;
      },
      kWaitLimitMs));
  // Drawn by the toolkit rather than fetched from the server: the hint may
  // close again as soon as the pointer is seen to move.
  const QImage shot = tip->grab().toImage();
  ASSERT_TRUE(shot.save(ScreenshotFolder() + QStringLiteral("/game-window-hint.png")));
  // Every character of the hint has a glyph in the fonts the hint is drawn
  // with, so none of them shows as an empty box.
  const QFontMetrics metrics(tip->font());
  for (const QChar character : label->toolTip()) {
    EXPECT_TRUE(metrics.inFont(character)) << static_cast<int>(character.unicode());
  }
  QToolTip::hideText();
}

}  // namespace
