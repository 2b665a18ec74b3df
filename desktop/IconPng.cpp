// SPDX-License-Identifier: GPL-3.0-or-later
// kv-icon-png: draws the program's icon at one size of the desktop's icon theme
// as a PNG, from the two pixel-art icons we draw (16 and 32 pixels).
// Usage: kv-icon-png SIZE ICON16.bmp ICON32.bmp OUT.png
//
// Pixel art stays crisp only when every pixel becomes a whole square of
// pixels, so the icon is scaled by a whole factor, nearest-neighbour: the
// drawing and factor that fill the most of the size, the larger drawing on a
// tie. Where that leaves a margin (22, 24), the icon sits centred on a
// transparent ground.

#include <QImage>
#include <QPainter>
#include <QString>

namespace {

QImage DrawAtSize(int size, const QImage& small, const QImage& large) {
  const QImage* best = nullptr;
  int bestSide = 0;
  for (const QImage* source : {&large, &small}) {
    const int side = size / source->width() * source->width();
    if (side > bestSide) {
      best = source;
      bestSide = side;
    }
  }
  if (best == nullptr) return QImage();
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  const int margin = (size - bestSide) / 2;
  painter.drawImage(
      margin, margin,
      best->scaled(bestSide, bestSide, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  bool isNumber = false;
  const int size = QString::fromLocal8Bit(argv[1]).toInt(&isNumber);
  const QImage small(QString::fromLocal8Bit(argv[2]));
  const QImage large(QString::fromLocal8Bit(argv[3]));
  if (!isNumber || small.isNull() || large.isNull()) return 1;
  const QImage icon = DrawAtSize(size, small, large);
  if (icon.isNull()) return 1;
  return icon.save(QString::fromLocal8Bit(argv[4]), "PNG") ? 0 : 1;
}
