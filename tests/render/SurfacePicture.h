// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window's drawing surface as one picture, every pixel as the window
// shows it: the play area from the frame once a tick has presented it (the
// ground colour before), the rows below it from the surface's own strip.

#include <algorithm>
#include <optional>

#include "platform/Image.h"
#include "render/FrameLayout.h"
#include "render/WindowSurface.h"

namespace kv::test {

inline Image SurfacePicture(const WindowSurface& surface, const std::optional<Image>& frame) {
  Image picture(surface.Width(), surface.Height());
  picture.SetCopyMode(CopyMode::SrcCopy);
  const int width = std::min(surface.Width(), kPlayWidth);
  const int height = std::min(surface.Height(), kPlayHeight);
  if (surface.ShowsFrame() && frame) {
    picture.CopyRect(Rect{0, 0, width, height}, *frame,
                     Rect{kFrameMargin, kFrameMargin, kFrameMargin + width, kFrameMargin + height});
  } else {
    picture.Fill(surface.FillColour());
  }
  const Image& strip = surface.Strip();
  picture.CopyRect(Rect{0, kPlayHeight, surface.Width(), surface.Height()}, strip,
                   Rect{0, 0, strip.Width(), strip.Height()});
  return picture;
}

}  // namespace kv::test
