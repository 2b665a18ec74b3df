#include "shell/PlayArea.h"

#include <QColor>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "render/FrameLayout.h"

namespace kv {

namespace {

// A view of a picture's own pixels, no copy: 0x00RRGGBB is what RGB32 holds,
// and its unused top byte is ignored.
QImage View(const Image& picture, int left, int top, int width, int height) {
  return QImage(reinterpret_cast<const uchar*>(picture.Row(top) + left), width, height,
                picture.Width() * static_cast<int>(sizeof(Rgb)), QImage::Format_RGB32);
}

}  // namespace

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
  const QImage play =
      showsFrame ? View(*frame_, kFrameMargin, kFrameMargin, kPlayWidth, kPlayHeight) : QImage();
  const QImage strip = View(surface_.Strip(), 0, 0, below.width(), below.height());
  const Rgb ground = surface_.Ground();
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
