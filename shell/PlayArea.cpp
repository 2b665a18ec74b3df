// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PlayArea.h"

#include <QColor>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "render/FrameLayout.h"
#include "shell/ImageView.h"

namespace kv {

PlayArea::PlayArea(const WindowSurface& surface, const std::optional<Image>& frame, QWidget* parent)
    : QWidget(parent), surface_(surface), frame_(frame) {
  // Every pixel comes from the frame or the surface, so the toolkit need not
  // clear first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
}

void PlayArea::paintEvent(QPaintEvent* event) {
  const QRect playArea(0, 0, kPlayWidth, kPlayHeight);
  const QRect below(0, kPlayHeight, surface_.Width(), surface_.Height() - kPlayHeight);
  const bool showsFrame = surface_.ShowsFrame() && frame_.has_value();
  const QImage play = showsFrame
                          ? ImageView(*frame_, kFrameMargin, kFrameMargin, kPlayWidth, kPlayHeight)
                          : QImage();
  const QImage strip = ImageView(surface_.Strip(), 0, 0, below.width(), below.height());
  const Rgb ground = surface_.FillColour();
  QPainter painter(this);
  // Nearest-pixel scaling keeps the tiles crisp on high-density screens.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // One rectangle of the region at a time, each its own clip: under a clip
  // that is not a rectangle (the panels cut holes in the play area) the
  // painter leaves its straight row-copy path for a slower general one.
  for (const QRect& rect : event->region()) {
    painter.setClipRect(rect);
    if (const QRect part = rect & playArea; !part.isEmpty()) {
      if (showsFrame) {
        painter.drawImage(part.topLeft(), play, part);
      } else {
        painter.fillRect(part, QColor(RedOf(ground), GreenOf(ground), BlueOf(ground)));
      }
    }
    if (const QRect part = rect & below; !part.isEmpty()) {
      painter.drawImage(part.topLeft(), strip, part.translated(0, -kPlayHeight));
    }
  }
}

}  // namespace kv
