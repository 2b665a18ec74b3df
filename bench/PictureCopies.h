// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a tick that composed the whole picture could not do without: the
// background's shown rows copied into the frame, then the frame's visible
// area copied onto the window, each with plain memcpy, row by row. The
// benchmarks hold a tick against these two copies.

#include <cstring>

#include "platform/Image.h"
#include "render/FrameLayout.h"

namespace kv::bench {

struct WholePictures {
  Image background{kBackgroundWidth, kBackgroundHeight};
  Image frame{kFrameWidth, kFrameHeight};
  Image window{kPlayWidth, kPlayHeight};
};

inline void TwoPictureCopies(WholePictures& pictures) {
  constexpr std::size_t kRowBytes = kPlayWidth * sizeof(Rgb);
  for (int y = 0; y < kPlayHeight; ++y) {
    std::memcpy(pictures.frame.Row(kFrameMargin + y) + kFrameMargin,
                pictures.background.Row(kFrameMargin + y), kRowBytes);
  }
  for (int y = 0; y < kPlayHeight; ++y) {
    std::memcpy(pictures.window.Row(y), pictures.frame.Row(kFrameMargin + y) + kFrameMargin,
                kRowBytes);
  }
}

}  // namespace kv::bench
