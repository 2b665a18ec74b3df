// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sprites, each drawn into a 32 x 32 square whose untouched pixels
// keep the ground colour the caller filled it with.

#include "platform/Image.h"

namespace kv::art {

// The tank seen from above, gun pointing up, top-left corner at (x, y).
void DrawTank(Image& image, int x, int y);

// A shell flying to the right, its trail behind it, top-left corner at (x, y).
void DrawShellFlyingRight(Image& image, int x, int y);

}  // namespace kv::art
