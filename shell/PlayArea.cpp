#include "shell/PlayArea.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace kv {

PlayArea::PlayArea(const Image& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
  // Every pixel comes from the surface, so the toolkit need not clear first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
}

void PlayArea::paintEvent(QPaintEvent* event) {
  if (surface_.Empty()) return;
  // A view of the surface's own pixels, no copy: 0x00RRGGBB is what RGB32
  // holds, and its unused top byte is ignored.
  const QImage view(reinterpret_cast<const uchar*>(surface_.Pixels().data()), surface_.Width(),
                    surface_.Height(), surface_.Width() * 4, QImage::Format_RGB32);
  QPainter painter(this);
  // Nearest-pixel scaling keeps the tiles crisp on high-density screens.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRect dirty = event->rect().intersected(view.rect());
  painter.drawImage(dirty, view, dirty);
}

}  // namespace kv
