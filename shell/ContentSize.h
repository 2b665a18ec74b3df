// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The size of a window whose contents are laid out in pixels and never grow.

#include <QSize>
#include <QWidget>

namespace kv {

// How a window keeps the size of its contents.
enum class SizePolicy {
  // The window is fixed at that size: a window manager offers no maximise
  // for it, and a tiling Wayland compositor floats it at its own size.
  Fixed,
  // The window may grow, never shrink below its contents, and keeps them
  // unscaled in its middle, so that whatever size it is told, it takes.
  GrowCentred,
  // Over a whole screen: the window takes whatever size it is given, asks
  // for none itself (a window manager takes a full-screen window that asks
  // for a size as one leaving full screen: openbox does), and keeps its
  // contents in the middle.
  AnySizeCentred,
};

// The policy for the windows on the platform the program runs on. On X11,
// and natively on Wayland where the compositor draws the title bars, Fixed.
// A Wayland compositor tells each window its size when it is maximised and
// ends the connection of a client that answers with another; where Qt 6.4
// draws the title bar itself (mutter, weston), it offers maximise on every
// window, fixed or not, so there the windows are GrowCentred. Asked of the
// compositor once, on the first call; call it before the first window is
// shown, since a tiling compositor decides whether a window floats when it
// first maps it.
SizePolicy WindowSizePolicy();

// Gives window the size of its contents, kept as policy says.
void KeepContentSize(QWidget& window, QSize size, SizePolicy policy);

// The same with the platform's policy.
void KeepContentSize(QWidget& window, QSize size);

// True when the program is a native Wayland client.
bool OnWayland();

}  // namespace kv
