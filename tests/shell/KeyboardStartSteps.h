// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game begun and restarted from the keyboard alone, as its own process
// on a real display server: Return on the title screen is GAME, Ctrl+N and F2
// are START on the game window, and the keys that dock a waiting tank start
// nothing. The steps know nothing of the server beyond DisplayServer.

#include "tests/shell/DisplayServer.h"

namespace kv::test {

void KeyboardAloneStartsRounds(DisplayServer& server);

}  // namespace kv::test
