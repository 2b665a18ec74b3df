// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ResourcePicture.h"

#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <span>

#include "platform/Bmp.h"
#include "platform/Image.h"
#include "shell/ImageView.h"

namespace kv {

QImage ResourcePicture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  const Image picture = DecodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                            static_cast<std::size_t>(bytes.size())));
  // copy() gives the QImage its own pixels before the picture goes.
  return ImageView(picture).copy();
}

}  // namespace kv
