// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 20 ms game tick: captions, game over, the fall, the shells, the frame.

#include "game/GameHost.h"
#include "game/GameState.h"

namespace kv {

void GameTick(GameState& state, GameHost& host);

// True when the shell touches the tank (the tank slot of state).
bool ShellHitsTank(const GameState& state, const Actor& shell);

}  // namespace kv
