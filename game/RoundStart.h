// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// START: a new round, at any time.

#include "game/GameHost.h"
#include "game/GameState.h"

namespace kv {

void StartRound(GameState& state, GameHost& host);

}  // namespace kv
