// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Full screen on a real display server, as its own process: the whole game
// window at the largest whole scale the screen holds, in the middle of
// black, the idle play area exactly the runner's frame with each pixel a
// k x k block wherever no control lies over it; back, the window exactly as
// it stood; START clicked at its scaled place begins a round, and a window
// that opens over full screen is at the same scale. The steps know nothing
// of the server beyond DisplayServer.

#include <QPoint>
#include <QSize>
#include <functional>

#include "tests/shell/DisplayServer.h"

namespace kv::test {

// The game window's client area at scale one.
inline constexpr QSize kGameClientSize(480, 455);

// The largest whole scale at which the game window fits a screen of size.
int FullScreenScale(QSize screen);

// Full screen and back, each time by toggle (F11, or the compositor's own
// request), over the game window shown.
using FullScreenToggle = std::function<bool(const ShownWindow& window)>;
void FullScreenShowsTheIdleGameScaledAndComesBack(DisplayServer& server,
                                                  const FullScreenToggle& toggle);

// The game started full screen, as the player left it: the title screen at
// the same scale over it, GAME and START clicked where they are shown; F11
// then gives the window at its own size.
void StartedFullScreenStartAtItsScaledPlaceBeginsARound(DisplayServer& server);

}  // namespace kv::test
