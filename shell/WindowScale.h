// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window shown a whole number of times its own size. The game's windows
// place their controls at fixed pixels (GameWindow::ApplyLayout,
// DialogControls.h); scaled, every control's place and size and its font's
// pixel height are that many times as large, so texts are drawn at the
// larger size, sharp, and the pictures (PlayArea, DialogPicture) paint each
// pixel as a square block of that size. The toolkit's own high-density
// scale, where the desktop sets one, applies on top as before.

#include <QSize>
#include <QWidget>

#include "shell/ContentSize.h"

namespace kv {

// The largest scales the players may choose for a window.
inline constexpr int kLargestWindowScale = 3;

// The largest whole scale at which content fits in room, and never less than
// one: a window larger than its screen stays at its own size.
int FittingScale(QSize content, QSize room);

// Shows window scale times the size its controls were placed for, or at the
// largest scale whose size fits room where that is smaller, keeping it as
// policy says (KeepContentSize): as the platform's windows are, or
// AnySizeCentred over a whole screen, where the controls stay in the middle. The places and
// fonts at scale one are remembered at the first call and given back at scale
// one; what the window changes meanwhile (a label fitted to a new text) is
// kept, in proportion.
void ScaleWindow(QWidget& window, int scale, QSize room, SizePolicy policy);

// The scale window is shown at: one until ScaleWindow says otherwise.
int WindowScaleOf(const QWidget& window);

}  // namespace kv
