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

#include <QString>

#include "tests/shell/DisplayServer.h"

namespace kv::test {

void PausedByKeyAndByAnotherProgram(DisplayServer& server);

// Whether the ticks go on: the recording at path grows over two of its
// flushes.
bool TicksGoOn(const QString& path);
// Waits until the ticks have stopped, however long a busy machine takes to
// hand the game what stops them.
bool AwaitTicksStopped(const QString& path);
// Waits until count windows carry the game's captions and one of them has
// the keyboard.
bool AwaitGameWindows(const DisplayServer& server, int count);

}  // namespace kv::test
