// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sizes of the background and the frame, and where the play area lies in them.

#include "platform/Image.h"

namespace kv {

constexpr int kBackgroundWidth = 480;
constexpr int kBackgroundHeight = 448;
constexpr int kFrameWidth = 512;
constexpr int kFrameHeight = 464;
constexpr int kPlayWidth = 480;
constexpr int kPlayHeight = 432;
// The frame has a margin on every side; inside it lies the part the window
// shows, the play area. Frame coordinates are window coordinates plus the margin.
constexpr int kFrameMargin = 16;
constexpr Rect kFrameVisible{kFrameMargin, kFrameMargin, kFrameMargin + kPlayWidth,
                             kFrameMargin + kPlayHeight};

// In window coordinates: the play area, and the whole frame with its margins.
constexpr Rect kPlayArea{0, 0, kPlayWidth, kPlayHeight};
constexpr Rect kFrameExtent{-kFrameMargin, -kFrameMargin, kFrameWidth - kFrameMargin,
                            kFrameHeight - kFrameMargin};

}  // namespace kv
