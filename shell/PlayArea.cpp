// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PlayArea.h"

#include <QColor>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <algorithm>

#include "render/FrameLayout.h"
#include "shell/ImageView.h"

namespace kv {

PlayArea::PlayArea(const WindowSurface& surface, const std::optional<Image>& frame, QWidget* parent)
    : QWidget(parent), surface_(&surface), frame_(&frame) {
  // Every pixel comes from the frame or the surface, so the toolkit need not
  // clear first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
}

void PlayArea::Show(const WindowSurface& surface, const std::optional<Image>& frame) {
  surface_ = &surface;
  frame_ = &frame;
  update();
}

int PlayArea::Scale() const { return std::max(1, width() / std::max(1, surface_->Width())); }

QRect PlayArea::Shown(const QRect& area) const {
  const int scale = Scale();
  return {area.topLeft() * scale, area.size() * scale};
}

void PlayArea::paintEvent(QPaintEvent* event) {
  const QRect playArea(0, 0, kPlayWidth, kPlayHeight);
  const QRect below(0, kPlayHeight, surface_->Width(), surface_->Height() - kPlayHeight);
  const bool showsFrame = surface_->ShowsFrame() && frame_->has_value();
  const QImage play = showsFrame
                          ? ImageView(**frame_, kFrameMargin, kFrameMargin, kPlayWidth, kPlayHeight)
                          : QImage();
  const QImage strip = ImageView(surface_->Strip(), 0, 0, below.width(), below.height());
  const Rgb ground = surface_->FillColour();
  const int scale = Scale();
  QPainter painter(this);
  // Nearest-pixel scaling keeps the tiles crisp on high-density screens, and
  // makes each pixel a square block at the window's own scale.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // At scale one a part is copied as it is, on the painter's row-copy path.
  const auto copy = [&painter, scale](const QImage& from, const QRect& part, QPoint at) {
    if (scale == 1) {
      painter.drawImage(at, from, part);
    } else {
      painter.drawImage(QRect(at * scale, part.size() * scale), from, part);
    }
  };
  // One rectangle of the region at a time, each its own clip: under a clip
  // that is not a rectangle (the panels cut holes in the play area) the
  // painter leaves its straight row-copy path for a slower general one.
  for (const QRect& rect : event->region()) {
    painter.setClipRect(rect);
    // The surface's pixels that the rectangle shows, whole.
    const QRect pixels(rect.topLeft() / scale, rect.bottomRight() / scale);
    if (const QRect part = pixels & playArea; !part.isEmpty()) {
      if (showsFrame) {
        copy(play, part, part.topLeft());
      } else {
        painter.fillRect(Shown(part), QColor(RedOf(ground), GreenOf(ground), BlueOf(ground)));
      }
    }
    if (const QRect part = pixels & below; !part.isEmpty()) {
      copy(strip, part.translated(0, -kPlayHeight), part.topLeft());
    }
  }
}

}  // namespace kv
