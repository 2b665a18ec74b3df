// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ScoreFile.h"

#include "platform/IniFile.h"

namespace kv {
namespace {

constexpr std::string_view kScoreSection = "Score";
constexpr std::string_view kHiscoreKey = "Hiscore";

// What an older run may have stored to mean "no best score yet"; it starts the
// run from the best score already in memory instead.
constexpr std::int32_t kNoHiscore = -1;

}  // namespace

void LoadHiscore(GameState& state, const std::string& scoreFile) {
  const IniFile file(scoreFile);
  const std::int32_t stored = file.ReadInteger(kScoreSection, kHiscoreKey, state.hiscore);
  if (stored != kNoHiscore) state.hiscore = stored;
}

void SaveHiscore(const GameState& state, const std::string& scoreFile) {
  IniFile file(scoreFile);
  file.WriteInteger(kScoreSection, kHiscoreKey, state.hiscore);
}

}  // namespace kv
