// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 20 ms game tick: captions, game over, the fall, the shells, the frame.

#include <cstdint>

#include "game/GameHost.h"
#include "game/GameState.h"

namespace kv {

void GameTick(GameState& state, GameHost& host);

// Moves the two shells of lane 0-4 and applies their hits.
void MoveLane(GameState& state, GameHost& host, int lane);

// True when the shell touches the tank (the tank slot of state).
bool ShellHitsTank(const GameState& state, const Actor& shell);

// The ray burst around window point (cx, cy), drawn on the window's surface.
void FallSplash(GameState& state, GameHost& host, std::int32_t cx, std::int32_t cy);

}  // namespace kv
