// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A session's state as one line of JSON: the game record, the captions and
// the beeps. kervandal-sim prints it for its "state" command.

#include <string>

#include "session/GameSession.h"

namespace kv {

std::string JsonString(const std::string& text);  // quoted and escaped
std::string StateJson(const GameSession& session);

}  // namespace kv
