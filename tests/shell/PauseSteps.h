// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A round that waits for its player, and every window from the keyboard, as
// the game's own process on a real display server, taken as a player without
// a mouse would: F1 on the title screen is HELP and Escape closes it, Return
// is GAME, Ctrl+N begins a round, P pauses and resumes it, F1 and Shift+F1
// open help and About over a round that runs on, another program's window
// pauses it until P, and Ctrl+Q quits with the best score saved. The
// recording checks out. The steps know nothing of the server beyond
// DisplayServer.

#include "tests/shell/DisplayServer.h"

namespace kv::test {

void PausedByKeyAndByAnotherProgram(DisplayServer& server);

}  // namespace kv::test
