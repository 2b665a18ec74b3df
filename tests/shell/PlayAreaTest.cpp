// The play area puts the window's surface on screen pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "platform/Image.h"
#include "shell/PlayArea.h"

namespace {

TEST(PlayAreaTest, ShowsEverySurfacePixelUnchanged) {
  // Distinct colours in every channel, so a swapped channel, a shifted row or
  // a lost pixel shows; white and black included, as the tiles use both.
  kv::Image surface(37, 23);
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      surface.SetPixel(
          x, y,
          kv::MakeRgb(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                      static_cast<std::uint8_t>(x * y)));
    }
  }
  surface.SetPixel(0, 0, kv::rgb::kWhite);
  surface.SetPixel(1, 0, kv::rgb::kBlack);
  QWidget holder;
  kv::PlayArea area(surface, &holder);
  area.setGeometry(0, 0, surface.Width(), surface.Height());

  const QImage shown = area.grab().toImage();
  ASSERT_EQ(shown.width(), surface.Width());
  ASSERT_EQ(shown.height(), surface.Height());
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFFu, surface.Pixel(x, y)) << x << "," << y;
      ASSERT_EQ(qAlpha(shown.pixel(x, y)), 255) << x << "," << y;
    }
  }
}

}  // namespace
