// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two copy steps of a tick done the plain way, copying the whole picture
// every time: what the partial redraw of GamePictures must match, and what
// the benchmarks hold it against. Only tests and benchmarks link this
// (kv_render_whole_steps); the game draws through GamePictures.

#include "platform/Image.h"
#include "render/FrameLayout.h"

namespace kv {

// The background's shown rows into the frame's visible area.
inline void CopyBackground(const Image& background, Image& frame) {
  frame.SetCopyMode(CopyMode::SrcCopy);
  frame.CopyRect(kFrameVisible, background,
                 Rect{0, kFrameMargin, kBackgroundWidth, kBackgroundHeight});
}

// The frame's visible area onto a surface of the play area's size.
inline void PresentFrame(const Image& frame, Image& surface) {
  surface.SetCopyMode(CopyMode::SrcCopy);
  surface.CopyRect(kPlayArea, frame, kFrameVisible);
}

}  // namespace kv
