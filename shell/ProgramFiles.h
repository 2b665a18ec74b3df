// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window's session setup: the places platform/FileLocations gives
// for the running program, with the write rules of a game played by a person.

#include "session/SessionSetup.h"

namespace kv {

// The program's own places: the tile sheet in the current working directory,
// else in the installed data folder; the score file in the player's XDG data
// folder for an installed game, and for an unpacked one beside the
// executable when it is there or that folder is writable; the hall of fame
// beside the score file, wherever that is. Decided once, so
// reading and writing use the same file; a new best is written as it is
// reached.
SessionSetup ProgramFiles();

}  // namespace kv
