#include <gtest/gtest.h>

#include <cstdint>

#include "game/Controls.h"
#include "game/RoundStart.h"
#include "game/Terrain.h"
#include "game/Tick.h"
#include "tests/game/FakeHost.h"

namespace kv {
namespace {

// A restless player: mostly climbing, sometimes swerving or backing off, and
// pressing START whenever a round is lost. The script is its own; only the
// game's generator decides anything inside the game.
std::uint16_t ScriptedKey(std::uint32_t tick) {
  static constexpr std::uint16_t kKeys[8] = {kKeyUp, kKeyUp,   kKeyUp,    kKeyLeft,
                                             kKeyUp, kKeyDown, kKeyRight, 13};
  return kKeys[(tick * 2654435761u) >> 29];
}

void ExpectSound(const GameState& state) {
  const Actor& tank = state.actors[kTankSlot];
  ASSERT_EQ(tank.y % 16, 0);
  ASSERT_GE(tank.y, 0);
  ASSERT_LE(tank.y, 400);
  ASSERT_GE(state.stage, 1);
  int parked = 0;
  for (int slot = kFirstDockSlot; slot <= kLastDockSlot; ++slot) {
    parked += state.actors[slot].active;
  }
  ASSERT_LE(parked, 4);
  for (int lane = 0; lane < kLaneCount; ++lane) {
    const std::int32_t left = state.actors[2 * lane + 1].x;
    const std::int32_t right = state.actors[2 * lane].x;
    ASSERT_TRUE(left >= -199 && left < 580) << "lane " << lane << " left " << left;
    ASSERT_TRUE(right > -100 && right < 680) << "lane " << lane << " right " << right;
  }
}

// A million ticks with key releases in between; under the sanitizers this also
// shows that no arithmetic of the rules overflows.
TEST(Soak, MillionTicksKeepTheGameSound) {
  GameState state;
  FakeHost host;
  BuildTerrain(state);
  StartRound(state, host);
  int rounds = 1;
  std::uint8_t bestStage = 1;
  for (std::uint32_t tick = 0; tick < 1000000; ++tick) {
    host.Clear();
    GameTick(state, host);
    if (tick % 3 == 0) FormKeyUp(state, host, ScriptedKey(tick));
    if (!state.playing) {
      StartRound(state, host);
      ++rounds;
    }
    ExpectSound(state);
    if (HasFatalFailure()) return;
    if (state.stage > bestStage) bestStage = state.stage;
  }
  EXPECT_GT(rounds, 1);
  EXPECT_GT(bestStage, 1);
}

}  // namespace
}  // namespace kv
