// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The best score's file beside the executable.

#include <string>

#include "game/GameState.h"

namespace kv {

// The executable's path with its extension replaced by ".ini" (or ".ini"
// appended when the file name has no ".").
std::string ScoreFilePath(const std::string& executablePath);

// Reads [Score] Hiscore into state.hiscore; a stored -1 is passed over.
void LoadHiscore(GameState& state, const std::string& scoreFile);

// Writes state.hiscore to [Score] Hiscore. Throws WriteError on failure.
void SaveHiscore(const GameState& state, const std::string& scoreFile);

}  // namespace kv
