// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/RulesOnlyGame.h"

#include "game/Controls.h"
#include "game/RoundStart.h"
#include "game/Terrain.h"
#include "game/Tick.h"
#include "session/StateJson.h"

namespace kv {

// The creation handler's steps that touch the record: a session's best score
// and generator are then set by its script's first commands.
RulesOnlyGame::RulesOnlyGame() { BuildTerrain(state_); }

void RulesOnlyGame::Tick() {
  GameTick(state_, *this);
  ++ticks_;
}

void RulesOnlyGame::HandleKeyRelease(std::uint16_t key) {
  kv::HandleKeyRelease(state_, *this, key);
}

void RulesOnlyGame::Start() { StartRound(state_, *this); }

std::string RulesOnlyGame::StateLine() const {
  return StateJson(state_, captions_, ticks_, beeps_);
}

}  // namespace kv
