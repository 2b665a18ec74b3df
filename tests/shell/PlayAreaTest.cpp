// SPDX-License-Identifier: GPL-3.0-or-later
// The play area puts the window's surface on screen pixel for pixel: the
// ground colour until a frame is presented, then the frame's visible area,
// and below the play area the rows the pen left on the surface.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <optional>

#include "platform/Image.h"
#include "render/FrameLayout.h"
#include "render/WindowSurface.h"
#include "shell/PlayArea.h"
#include "tests/render/SurfacePicture.h"

namespace {

TEST(PlayAreaTest, ShowsEverySurfacePixelUnchanged) {
  // Distinct colours in every channel, so a swapped channel, a shifted row or
  // a lost pixel shows; white and black included, as the tiles use both.
  std::optional<kv::Image> frame(std::in_place, kv::kFrameWidth, kv::kFrameHeight);
  for (int y = 0; y < frame->Height(); ++y) {
    for (int x = 0; x < frame->Width(); ++x) {
      frame->SetPixel(
          x, y,
          kv::MakeRgb(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                      static_cast<std::uint8_t>(x * y)));
    }
  }
  frame->SetPixel(16, 16, kv::rgb::kWhite);
  frame->SetPixel(17, 16, kv::rgb::kBlack);
  kv::WindowSurface surface(480, 455);
  surface.Fill(kv::MakeRgb(0xEF, 0xEE, 0xED));
  surface.SetPenColour(kv::MakeRgb(0, 255, 255));
  surface.MoveTo(240, 420);
  surface.LineTo(470, 454);
  QWidget holder;
  kv::PlayArea area(surface, frame, &holder);
  area.setGeometry(0, 0, surface.Width(), surface.Height());

  for (const bool presented : {false, true}) {
    SCOPED_TRACE(presented ? "presented" : "before the first present");
    if (presented) surface.ShowFrame();
    const kv::Image expected = kv::test::SurfacePicture(surface, frame);
    const QImage shown = area.grab().toImage();
    ASSERT_EQ(shown.width(), surface.Width());
    ASSERT_EQ(shown.height(), surface.Height());
    for (int y = 0; y < surface.Height(); ++y) {
      for (int x = 0; x < surface.Width(); ++x) {
        ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFFu, expected.Pixel(x, y)) << x << "," << y;
        ASSERT_EQ(qAlpha(shown.pixel(x, y)), 255) << x << "," << y;
      }
    }
  }
}

}  // namespace
