// SPDX-License-Identifier: GPL-3.0-or-later
// Long sessions of ticks, key releases and START clicks, with the rules'
// invariants checked after every event: random ones (seeded, so a failure
// replays), and one scripted player through a million ticks in one session,
// which under the sanitizers also shows that no arithmetic of the rules
// overflows. The frame is composed on every 64th tick only, which keeps the
// sanitizer build quick; the rules never read the pictures.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "game/Controls.h"
#include "session/GameSession.h"
#include "tests/game/RandomPlayer.h"
#include "tools/sim/SimHost.h"

namespace kv::sim {
namespace {

using test::Coverage;
using test::Move;
using test::RandomPlayer;
using test::Snapshot;

const std::string kTestSheet = std::string(KV_SOURCE_DIR) + "/tests/sim/TestSheet.bmp";

constexpr std::int64_t kComposeEvery = 64;

// Who plays: random events, or a restless player who mostly climbs, sometimes
// swerves or backs off, releases a key on every third tick and presses START
// whenever a round is lost. The script is its own; only the game's generator
// decides anything inside the game.
enum class Player { Random, Scripted };

struct SoakCase {
  const char* name;
  Player player;
  unsigned seed;  // the random player's
  std::int64_t ticks;
  friend void PrintTo(const SoakCase& c, std::ostream* out) { *out << c.name; }
};

// Eight random sessions of 125,000 ticks, and the scripted million.
const SoakCase kCases[] = {
    {"Random1", Player::Random, 1, 125'000},      {"Random2", Player::Random, 2, 125'000},
    {"Random3", Player::Random, 3, 125'000},      {"Random4", Player::Random, 4, 125'000},
    {"Random5", Player::Random, 5, 125'000},      {"Random6", Player::Random, 6, 125'000},
    {"Random7", Player::Random, 7, 125'000},      {"Random8", Player::Random, 8, 125'000},
    {"Scripted", Player::Scripted, 0, 1'000'000},
};

std::uint16_t ScriptedKey(std::int64_t tick) {
  static constexpr std::uint16_t kKeys[8] = {kKeyUp, kKeyUp,   kKeyUp,    kKeyLeft,
                                             kKeyUp, kKeyDown, kKeyRight, 13};
  return kKeys[(static_cast<std::uint32_t>(tick) * 2654435761u) >> 29];
}

class Soak {
 public:
  explicit Soak(const SoakCase& plan) : plan_(plan), player_(plan.seed) { session_.Create(); }

  void Run() {
    if (plan_.player == Player::Random) {
      while (session_.Ticks() < plan_.ticks && !::testing::Test::HasFatalFailure()) {
        const Move move = player_.NextMove(session_.State().playing);
        Step(move, move == Move::Key ? player_.NextKey() : 0);
      }
      return;
    }
    Step(Move::Start);
    for (std::int64_t tick = 0; tick < plan_.ticks && !::testing::Test::HasFatalFailure(); ++tick) {
      Step(Move::Tick);
      if (tick % 3 == 0) Step(Move::Key, ScriptedKey(tick));
      if (!session_.State().playing) Step(Move::Start);
    }
  }

  const Coverage& Seen() const { return seen_; }

 private:
  void Step(Move event, std::uint16_t key = 0) {
    if (::testing::Test::HasFatalFailure()) return;
    const Snapshot before(session_.State());
    const std::int64_t beeps = session_.Beeps();
    Apply(event, key);
    Check(event, before);
    seen_.Note(event, before, session_.State(), static_cast<int>(session_.Beeps() - beeps));
  }

  void Apply(Move event, std::uint16_t key) {
    switch (event) {
      case Move::Tick:
        session_.SetFrameComposition(session_.Ticks() % kComposeEvery == 0
                                         ? FrameComposition::Composed
                                         : FrameComposition::Skipped);
        session_.Tick();
        break;
      case Move::Key:
        session_.HandleKeyRelease(key);
        break;
      case Move::Start:
        session_.Start();
        break;
    }
  }

  void Check(Move event, const Snapshot& before) {
    const GameState& state = session_.State();
    CheckDock(state);
    CheckTank(state);
    CheckShells(state);
    ASSERT_EQ(state.actors[kSpareSlot].active, 0);
    ASSERT_GE(state.stage, 1);
    ASSERT_GE(state.hiscore, before.hiscore);
    CheckGameOver(event, state, before);
  }

  void CheckDock(const GameState& state) {
    int parked = 0;
    bool gap = false;
    for (int slot = kFirstDockSlot; slot <= kLastDockSlot; ++slot) {
      const Actor& a = state.actors[slot];
      if (a.active == 0) {
        gap = true;
        continue;
      }
      ASSERT_FALSE(gap) << "dock slot " << slot << " filled before an earlier one";
      ASSERT_EQ(a.y, 0);
      ASSERT_EQ(a.kind, ActorKind::Tank);
      ++parked;
    }
    ASSERT_LE(parked, 4) << "five parked tanks stayed after a key release";
  }

  void CheckTank(const GameState& state) {
    const Actor& tank = state.actors[kTankSlot];
    ASSERT_EQ(tank.y % 16, 0) << "tank y " << tank.y;
    ASSERT_GE(tank.y, 0);
    ASSERT_LE(tank.y, 400);
  }

  void CheckShells(const GameState& state) {
    for (int lane = 0; lane < kLaneCount; ++lane) {
      const Actor& left = state.actors[2 * lane + 1];
      const Actor& right = state.actors[2 * lane];
      if (left.active == 1) {
        ASSERT_EQ(left.kind, ActorKind::ShellFlyingRight);
        ASSERT_EQ(left.y, 70 * lane + 40);
        ASSERT_GE(left.x, -199) << "lane " << lane;
        ASSERT_LE(left.x, 579) << "lane " << lane;
      }
      if (right.active == 1) {
        ASSERT_EQ(right.kind, ActorKind::ShellFlyingLeft);
        ASSERT_EQ(right.y, 70 * lane + 75);
        ASSERT_GE(right.x, -99) << "lane " << lane;
        ASSERT_LE(right.x, 679) << "lane " << lane;
      }
    }
  }

  // Game over is tested at the start of a tick, with the score the tick began
  // with: a tick whose fall or hit takes the score below -5 still ends playing,
  // and the next one ends the round.
  void CheckGameOver(Move event, const GameState& state, const Snapshot& before) {
    if (event == Move::Tick) lastTickBegan_ = before.score;
    if (state.playing && state.score < -5) {
      ASSERT_GE(lastTickBegan_, -5) << "a round went on past a tick begun at " << lastTickBegan_;
    }
    if (event == Move::Tick && before.score < -5) {
      ASSERT_FALSE(state.playing);
      ASSERT_EQ(session_.Captions().gameOverVisibility, Visibility::Shown);
    }
  }

  const SoakCase& plan_;
  RandomPlayer player_;
  SimHost host_{std::cerr};
  GameSession session_{SessionSetup{kTestSheet, std::nullopt, 0}, host_};
  Coverage seen_;
  std::int32_t lastTickBegan_ = 0;
};

class SoakTest : public ::testing::TestWithParam<SoakCase> {};

TEST_P(SoakTest, SessionKeepsTheRulesInvariants) {
  Soak soak(GetParam());
  soak.Run();
  if (HasFatalFailure()) return;
  soak.Seen().ExpectEverythingSeen();
}

INSTANTIATE_TEST_SUITE_P(Players, SoakTest, ::testing::ValuesIn(kCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace kv::sim
