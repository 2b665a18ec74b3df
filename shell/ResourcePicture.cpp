// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ResourcePicture.h"

#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <span>

#include "platform/Bmp.h"
#include "platform/Image.h"

namespace kv {

QImage ResourcePicture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  const Image picture = DecodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                            static_cast<std::size_t>(bytes.size())));
  // 0x00RRGGBB is what RGB32 holds; copy() gives the QImage its own pixels.
  return QImage(reinterpret_cast<const uchar*>(picture.Pixels().data()), picture.Width(),
                picture.Height(), picture.Width() * static_cast<int>(sizeof(Rgb)),
                QImage::Format_RGB32)
      .copy();
}

}  // namespace kv
