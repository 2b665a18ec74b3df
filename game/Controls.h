// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arrow keys and parking on the far bank.

#include <cstdint>

#include "game/GameHost.h"
#include "game/GameState.h"
#include "game/KeyCodes.h"

namespace kv {

// A key release with its virtual-key code.
void HandleKeyRelease(GameState& state, GameHost& host, std::uint16_t key);

}  // namespace kv
