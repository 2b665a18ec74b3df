// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The best score's file: what it holds and how it is read and written.
// Where it lies is platform/FileLocations' to say.

#include <string>

#include "game/GameState.h"

namespace kv {

// Reads [Score] Hiscore into state.hiscore; a stored -1 is passed over.
void LoadHiscore(GameState& state, const std::string& scoreFile);

// Writes state.hiscore to [Score] Hiscore. Throws WriteError on failure.
void SaveHiscore(const GameState& state, const std::string& scoreFile);

}  // namespace kv
