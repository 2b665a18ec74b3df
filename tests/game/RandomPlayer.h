// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random player of the long tests (the soak of the rules' invariants and
// the two ways of composing a tick side by side), and what it saw. Seeded, so
// that a failure replays; only the game's own generator decides anything
// inside the game.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "game/Controls.h"
#include "game/GameState.h"

namespace kv::test {

enum class Move { Tick, Key, Start };

// The fields the long tests compare across a move; the grid is left out, since
// copying it on every move would cost more than the move itself.
struct Snapshot {
  ActorTable actors;
  std::uint8_t stage;
  std::int32_t score;
  std::int32_t hiscore;
  bool playing;
  explicit Snapshot(const GameState& s)
      : actors(s.actors), stage(s.stage), score(s.score), hiscore(s.hiscore), playing(s.playing) {}
};

inline int ParkedTanks(const ActorTable& actors) {
  int parked = 0;
  for (int slot = kFirstDockSlot; slot <= kLastDockSlot; ++slot) parked += actors[slot].active;
  return parked;
}

// What the moves went through, so that a run which never reached the
// interesting states fails instead of passing quietly.
struct Coverage {
  int falls = 0;
  int hits = 0;
  int dockings = 0;
  int stageUps = 0;
  int gameOvers = 0;
  int starts = 0;

  // Counts what one move did, from the state before and after it and the
  // beeps it rang.
  void Note(Move move, const Snapshot& before, const GameState& after, int beeps) {
    const bool stageUp = after.stage > before.stage;
    dockings += ParkedTanks(after.actors) > ParkedTanks(before.actors) || stageUp;
    stageUps += stageUp;
    starts += move == Move::Start;
    if (move != Move::Tick) return;
    gameOvers += before.playing && !after.playing;
    // A fall takes the tank back to the near bank and costs five points a
    // stage; it rings the bell once, so a hit is any further beep.
    const bool fell = before.playing && after.actors[kTankSlot].y == 400 &&
                      before.actors[kTankSlot].y != 400 &&
                      after.score <= before.score - 5 * before.stage;
    falls += fell;
    hits += beeps > (fell ? 1 : 0);
  }

  void ExpectEverythingSeen() const {
    EXPECT_GT(falls, 0);
    EXPECT_GT(hits, 0);
    EXPECT_GT(dockings, 0);
    EXPECT_GT(stageUps, 0);
    EXPECT_GT(gameOvers, 0);
    EXPECT_GT(starts, 1);
  }
};

// Mostly ticks and climbing; START soon after a lost round and seldom during
// one, so that rounds last long enough to clear stages; now and then a stroll
// of 10 to 40 steps to one side, which takes the tank along a bank into the
// frame's margins, under the shells that fly out there; and now and then any
// key code at all.
class RandomPlayer {
 public:
  explicit RandomPlayer(unsigned seed) : random_(seed) {}

  Move NextMove(bool playing) {
    const int startOdds = playing ? 5000 : 200;
    if (Uniform(startOdds) == 0) return Move::Start;
    return Uniform(10) < 6 ? Move::Tick : Move::Key;
  }

  std::uint16_t NextKey() {
    if (strollSteps_ == 0 && Uniform(300) == 0) {
      strollSteps_ = 10 + Uniform(31);
      strollKey_ = Uniform(2) == 0 ? kKeyLeft : kKeyRight;
    }
    if (strollSteps_ > 0) {
      --strollSteps_;
      return strollKey_;
    }
    static constexpr std::uint16_t kKeys[7] = {kKeyUp,   kKeyUp,    kKeyUp,  kKeyUp,
                                               kKeyLeft, kKeyRight, kKeyDown};
    const int roll = Uniform(8);
    return roll < 7 ? kKeys[roll] : static_cast<std::uint16_t>(Uniform(65536));
  }

 private:
  int Uniform(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::mt19937 random_;
  int strollSteps_ = 0;
  std::uint16_t strollKey_ = kKeyLeft;
};

}  // namespace kv::test
