// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a label's text would put ink if nothing clipped it, in the label's
// own coordinates: the fit checks of every language hold it against what
// the label and its holder show.

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRect>
#include <QSize>

namespace kv::test {

inline QRect InkOf(const QLabel& label) {
  constexpr int kRoom = 64;
  QImage canvas(label.size() + QSize(2 * kRoom, 2 * kRoom), QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    painter.setFont(label.font());
    painter.setPen(Qt::black);
    const int wrap = label.wordWrap() ? int(Qt::TextWordWrap) : 0;
    painter.drawText(label.contentsRect().translated(kRoom, kRoom),
                     int(label.alignment()) | wrap | Qt::TextDontClip, label.text());
  }
  QRect ink;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (qAlpha(canvas.pixel(x, y)) != 0) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink.translated(-kRoom, -kRoom);
}

}  // namespace kv::test
