// SPDX-License-Identifier: GPL-3.0-or-later
// Long games of ticks, key releases and START clicks, with the rules'
// invariants checked after every event: random ones (seeded, so a failure
// replays), and one scripted player through a million ticks in one game,
// which under the sanitizers also shows that no arithmetic of the rules
// overflows. The rules run here without pictures, which keeps the sanitizer
// build quick: they never read them, and the side-by-side composition test
// runs the pictures through long random games of their own.

#include <gtest/gtest.h>

#include <string>

#include "game/Controls.h"
#include "game/GameHost.h"
#include "game/RoundStart.h"
#include "game/Terrain.h"
#include "game/Tick.h"
#include "tests/game/RandomPlayer.h"

namespace kv {
namespace {

using test::Coverage;
using test::Move;
using test::RandomPlayer;
using test::Snapshot;

// The window as the rules see it, less the pictures: what the checks read.
class RulesOnlyHost final : public GameHost {
 public:
  Visibility gameOver = Visibility::Hidden;
  std::int64_t beeps = 0;

  void SetScoreCaption(const std::string& /*text*/) override {}
  void SetHiscoreCaption(const std::string& /*text*/) override {}
  void SetStageCaption(const std::string& /*text*/) override {}
  void SetGameOverVisibility(Visibility visibility) override { gameOver = visibility; }
  void SetGameOverCaption(const std::string& /*text*/) override {}
  void SetStartColour(kv::Rgb /*rgb*/) override {}
  void Beep() override { ++beeps; }
  void SetPenWidth(int /*width*/) override {}
  void SetPenColour(kv::Rgb /*rgb*/) override {}
  void MoveTo(std::int32_t /*x*/, std::int32_t /*y*/) override {}
  void LineTo(std::int32_t /*x*/, std::int32_t /*y*/) override {}
  void RenderBackground() override {}
  void CopyBackground() override {}
  void DrawActors() override {}
  void PresentFrame() override {}
};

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
  // The game as the window creates it, from a best score of 0.
  explicit Soak(const SoakCase& plan) : plan_(plan), player_(plan.seed) { BuildTerrain(state_); }

  void Run() {
    if (plan_.player == Player::Random) {
      while (ticks_ < plan_.ticks && !::testing::Test::HasFatalFailure()) {
        const Move move = player_.NextMove(state_.playing);
        Step(move, move == Move::Key ? player_.NextKey() : 0);
      }
      return;
    }
    Step(Move::Start);
    for (std::int64_t tick = 0; tick < plan_.ticks && !::testing::Test::HasFatalFailure(); ++tick) {
      Step(Move::Tick);
      if (tick % 3 == 0) Step(Move::Key, ScriptedKey(tick));
      if (!state_.playing) Step(Move::Start);
    }
  }

  const Coverage& Seen() const { return seen_; }

 private:
  void Step(Move event, std::uint16_t key = 0) {
    if (::testing::Test::HasFatalFailure()) return;
    const Snapshot before(state_);
    const std::int64_t beeps = host_.beeps;
    Apply(event, key);
    Check(event, before);
    seen_.Note(event, before, state_, static_cast<int>(host_.beeps - beeps));
  }

  void Apply(Move event, std::uint16_t key) {
    switch (event) {
      case Move::Tick:
        GameTick(state_, host_);
        ++ticks_;
        break;
      case Move::Key:
        HandleKeyRelease(state_, host_, key);
        break;
      case Move::Start:
        StartRound(state_, host_);
        break;
    }
  }

  void Check(Move event, const Snapshot& before) {
    const GameState& state = state_;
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
      ASSERT_EQ(host_.gameOver, Visibility::Shown);
    }
  }

  const SoakCase& plan_;
  RandomPlayer player_;
  RulesOnlyHost host_;
  GameState state_;
  std::int64_t ticks_ = 0;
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
}  // namespace kv
