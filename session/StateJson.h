// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A session's state as one line of JSON: the game record, the captions and
// the beeps. kervandal-sim prints it for its "state" command, and a recording
// ends with the one of the game that made it.

#include <cstdint>
#include <string>

#include "session/GameSession.h"

namespace kv {

std::string StateJson(const GameSession& session);

// The same line for a game that runs the rules without a session: its record,
// its captions, and the ticks and beeps it has counted.
std::string StateJson(const GameState& state, const WindowCaptions& captions, std::int64_t ticks,
                      std::int64_t beeps);

// Names the first field, in the order of the line, in which two state lines
// differ: "score", "actors[10].x", "score_text". Lines that are not both JSON
// objects, or that differ only in their spacing, are named as a whole.
std::string FirstDifference(const std::string& expected, const std::string& actual);

}  // namespace kv
