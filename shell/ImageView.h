// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game picture seen as a QImage without copying its pixels.

#include <QImage>

#include "platform/Image.h"

namespace kv {

// The width x height part of `picture` from (left, top), on the picture's own
// pixels: 0xFFRRGGBB is what RGB32 holds, its top byte opaque as that format
// requires (a Wayland compositor shows the byte as the pixel's opacity).
// The view lives only as long as the picture and its size.
inline QImage ImageView(const Image& picture, int left, int top, int width, int height) {
  return QImage(reinterpret_cast<const uchar*>(picture.Row(top) + left), width, height,
                picture.Width() * static_cast<int>(sizeof(Rgb)), QImage::Format_RGB32);
}

inline QImage ImageView(const Image& picture) {
  return ImageView(picture, 0, 0, picture.Width(), picture.Height());
}

}  // namespace kv
