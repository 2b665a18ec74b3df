// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/RoundTracker.h"

#include <algorithm>

namespace kv {

namespace {

constexpr int kDockSlots = kLastDockSlot - kFirstDockSlot + 1;

int ParkedTanks(const GameState& state) {
  int parked = 0;
  for (int slot = kFirstDockSlot; slot <= kLastDockSlot; ++slot) {
    parked += state.actors[slot].active == 1 ? 1 : 0;
  }
  return parked;
}

}  // namespace

void RoundTracker::AfterStart(const GameState& state) {
  result_ = RoundResult{};
  result_.stage = state.stage;
  started_ = true;
  over_ = false;
  clears_ = 0;
  stage_ = state.stage;
  parked_ = ParkedTanks(state);
}

void RoundTracker::AfterTick(const GameState& state) {
  if (!started_ || over_) return;
  ++result_.ticks;
  Watch(state);
  if (!state.playing) over_ = true;
}

void RoundTracker::AfterKeyRelease(const GameState& state) {
  if (!started_ || over_) return;
  Watch(state);
}

void RoundTracker::Watch(const GameState& state) {
  // Docking parks a tank in the next free slot; the fifth clears the stage
  // and frees all five at once. At the last stage the counter stays, so the
  // freed slots alone tell that clear.
  const int parked = ParkedTanks(state);
  const bool cleared = state.stage > stage_ || parked < parked_;
  if (cleared) {
    result_.tanksParked += kDockSlots - parked_ + parked;
    // The best score counts the score at a clear; so does the round's best.
    result_.score = clears_ == 0 ? state.score : std::max(result_.score, state.score);
    ++clears_;
  } else {
    result_.tanksParked += parked - parked_;
  }
  if (state.stage > result_.stage) result_.stage = state.stage;
  stage_ = state.stage;
  parked_ = parked;
}

}  // namespace kv
