// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A failed save at close, with the game itself on a real display server: its
// score file cannot be written, the player closes the game window, and the
// error box must come up and stay, with the keyboard, whatever else reaches
// it from the server, the window manager or the player, until OK is pressed.
// The program then ends with status 1. What the box says and that the event
// loop goes on meanwhile is the offscreen window tests' business.

#include "tests/shell/DisplayServer.h"

namespace kv::test {

// How the player closes the game window and then tries to be rid of the box:
// the close request (the close box), followed by Escape; or Alt+F4 held,
// which a window manager answers with a close request on each repeat, by then
// to the box.
enum class Closing { CloseRequest, AltF4Held };

void FailedSaveAtCloseKeepsTheBoxUntilOk(DisplayServer& server, Closing closing);

}  // namespace kv::test
