// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window's client area: the play area at its top, with the bottom
// bar over its lower edge. The session's surface covers it, and the title
// screen takes the same size, so that the two windows coincide on the screen.

#include "render/GamePictures.h"

namespace kv {

constexpr int kClientWidth = kPlayWidth;
constexpr int kClientHeight = 455;

}  // namespace kv
