// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The size of a window whose contents are laid out in pixels and never grow.

#include <QSize>
#include <QWidget>

namespace kv {

// Gives window the size of its contents. Where a window manager places and
// frames the windows (X11), the window is fixed at that size and none offers
// to maximise it. A Wayland compositor instead tells each window its size when
// it is maximised or made full screen, and ends the connection of a client
// that answers with another; Qt's own title bar, drawn where the compositor
// draws none, offers maximise on every window, fixed or not. There the window
// may grow, never shrink below its contents, and keeps them unscaled in its
// middle, so that whatever size it is told, it takes.
void KeepContentSize(QWidget& window, QSize size);

// True when the program is a native Wayland client.
bool OnWayland();

}  // namespace kv
