// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a round achieves, read from the game's record after each START, tick
// and key release that reach the rules. The live game and the replay of a
// hall-of-fame entry both watch their rounds through it, so the two find the
// same result for the same round.

#include "game/GameState.h"
#include "session/HallOfFame.h"

namespace kv {

class RoundTracker {
 public:
  // After a START: the round begins, and a round before it is forgotten.
  void AfterStart(const GameState& state);
  void AfterTick(const GameState& state);
  void AfterKeyRelease(const GameState& state);

  // The round's result so far; all zero but the stage before a START.
  const RoundResult& Result() const { return result_; }
  bool Started() const { return started_; }
  // Game over has ended the round: later ticks and keys change nothing.
  bool Over() const { return over_; }
  // How many stages the round has cleared so far, at any stage.
  int Clears() const { return clears_; }

 private:
  void Watch(const GameState& state);

  RoundResult result_;
  bool started_ = false;
  bool over_ = false;
  int clears_ = 0;
  std::uint8_t stage_ = 1;
  int parked_ = 0;
};

}  // namespace kv
