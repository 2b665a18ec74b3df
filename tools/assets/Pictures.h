// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures kv-make-assets writes: the tile sheet, the program's icon (in two
// sizes) and the two tank pictures of the title screen and the About window.

#include "platform/Image.h"

namespace kv::art {

// 256 x 256: terrain in cells 1-5, 7 and 8, the tank at 48/49/64/65, the shell
// flying right at 28/29/44/45 and the one flying left at 30/31/46/47.
Image MakeTileSheet();

// 32 x 32 in the sixteen classic colours: a red shell flying right above a
// blue one flying left, on grey.
Image MakeIcon();

// 16 x 16: the icon drawn again for the smallest sizes of the desktop's icon
// theme, where halving the large one would lose its one-pixel outlines.
Image MakeSmallIcon();

// 32 x 32: the tank, gun up, on the given ground.
Image MakeTankPicture(Rgb ground);

}  // namespace kv::art
