// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where the program decides where its files are.

#include "session/SessionSetup.h"

namespace kv {

// The program's own places: the tile sheet in the current working directory,
// else in the installed data folder; the score file beside the executable
// when it is there or that folder is writable, else in the player's XDG data
// folder. Decided once, so reading and writing use the same file.
SessionSetup ProgramFiles();

}  // namespace kv
