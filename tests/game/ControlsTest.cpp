// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/Controls.h"
#include "game/RoundStart.h"
#include "game/Terrain.h"
#include "game/Tick.h"
#include "tests/game/FakeHost.h"

namespace kv {
namespace {

// Releases keys against a real GameState and checks where the tank ends up, what is parked and
// scored, and what the host was asked to do. The fixture starts a round and then drops the calls
// that start recorded, so a test can expect none. The tests mostly write tank positions straight
// into the actor table, call HandleKeyRelease, and read the state and the fake host back. Only the
// bridge crossing also runs GameTick between keys.
constexpr std::uint16_t kKeyEnter = 13;

class ControlsTest : public testing::Test {
 protected:
  void SetUp() override {
    BuildTerrain(state_);
    StartRound(state_, host_);
    host_.Clear();
  }
  Actor& Tank() { return state_.actors[kTankSlot]; }
  void PlaceTank(std::int32_t x, std::int32_t y) {
    Tank().x = x;
    Tank().y = y;
  }
  // Overwrites the whole slot with an active tank at y 0, the row of docked tanks. Score and stage
  // stay as they are, so a partly filled dock can be set up without earning for it.
  void Park(int slot, std::int32_t x) { state_.actors[slot] = Actor{1, ActorKind::Tank, x, 0}; }
  int ParkedCount() const {
    int count = 0;
    for (int slot = kFirstDockSlot; slot <= kLastDockSlot; ++slot) {
      count += state_.actors[slot].active;
    }
    return count;
  }

  GameState state_;
  FakeHost host_;
};

TEST_F(ControlsTest, ArrowKeysStepTheTank) {
  struct Case {
    std::uint16_t key;
    std::int32_t x, y;
  };
  // A step is 16 pixels up or down and 8 sideways: from (200, 200) Up gives y 184 and Left gives x
  // 192. The other codes must leave the tank where it is.
  const Case cases[] = {{kKeyUp, 200, 184},    {kKeyDown, 200, 216},  {kKeyLeft, 192, 200},
                        {kKeyRight, 208, 200}, {kKeyEnter, 200, 200}, {32, 200, 200},
                        {65, 200, 200},        {41, 200, 200},        {36, 200, 200}};
  for (const Case& c : cases) {
    PlaceTank(200, 200);
    HandleKeyRelease(state_, host_, c.key);
    EXPECT_EQ(Tank().x, c.x) << "key " << c.key;
    EXPECT_EQ(Tank().y, c.y) << "key " << c.key;
  }
  EXPECT_EQ(host_.calls.size(), 0u);
}

TEST_F(ControlsTest, DownStopsAtTheNearBank) {
  // 384 + 16 reaches 400, the lowest row a step may enter. The second Down is refused, but Up must
  // still work from there.
  PlaceTank(224, 384);
  HandleKeyRelease(state_, host_, kKeyDown);
  EXPECT_EQ(Tank().y, 400);
  HandleKeyRelease(state_, host_, kKeyDown);
  EXPECT_EQ(Tank().y, 400);
  HandleKeyRelease(state_, host_, kKeyUp);
  EXPECT_EQ(Tank().y, 384);
}

TEST_F(ControlsTest, SidewaysStepsHaveNoBoundAndWrapAt32Bits) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // Adding 8 to kMax - 3 passes the maximum by 5, which wraps to the minimum plus 4. Row 16 keeps
  // the tank off row 0, where a key docks it instead.
  PlaceTank(kMax - 3, 16);
  HandleKeyRelease(state_, host_, kKeyRight);
  EXPECT_EQ(Tank().x, std::numeric_limits<std::int32_t>::min() + 4);
  HandleKeyRelease(state_, host_, kKeyLeft);
  EXPECT_EQ(Tank().x, kMax - 3);
}

// Parked tanks block the top two steps when the middle 24 pixels overlap.
TEST_F(ControlsTest, ParkedTankBlocksTheLastSteps) {
  struct Case {
    int slot;
    std::int32_t parkedX, tankX, tankY, afterY;
  };
  // An x distance below 24 blocks: against a tank at 224, 247 and 201 are 23 away and blocked,
  // while 248 and 200 are 24 away and pass. The step from y 48 is free even at the same x, and so
  // is any step past a tank in slot 15.
  const Case cases[] = {
      {11, 224, 224, 32, 48}, {11, 224, 248, 32, 16}, {11, 224, 200, 32, 16},
      {11, 224, 247, 32, 48}, {11, 224, 201, 32, 48}, {11, 224, 224, 16, 32},
      {11, 224, 224, 48, 32}, {14, 100, 96, 32, 48},  {15, 224, 224, 32, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << ", parked " << c.parkedX << ", tank "
                                    << c.tankX << ", " << c.tankY);
    for (int slot = kFirstDockSlot; slot <= kLastDockSlot; ++slot) state_.actors[slot].active = 0;
    Park(c.slot, c.parkedX);
    PlaceTank(c.tankX, c.tankY);
    host_.Clear();
    HandleKeyRelease(state_, host_, kKeyUp);
    EXPECT_EQ(Tank().y, c.afterY);
    // A blocked Up throws the tank 16 pixels back, from 32 to 48, and beeps once. A y larger than
    // before therefore marks the blocked cases.
    EXPECT_EQ(host_.Count("Beep"), c.afterY > c.tankY ? 1 : 0);
  }
}

TEST_F(ControlsTest, TwentyFiveUpsCrossTheBridgeAndTheNextKeyDocks) {
  // The shells of all lanes are switched off so that no hit disturbs the crossing while the ticks
  // run.
  for (int slot = 0; slot < 2 * kLaneCount; ++slot) state_.actors[slot].active = 0;
  // 25 steps of 16 pixels cover the 400 from the near bank to y 0.
  for (int i = 0; i < 25; ++i) {
    HandleKeyRelease(state_, host_, kKeyUp);
    GameTick(state_, host_);
  }
  EXPECT_EQ(Tank().y, 0);
  EXPECT_EQ(Tank().x, 224);
  EXPECT_EQ(state_.score, 0);

  // Reaching y 0 earns nothing by itself. The next release docks the tank, even with a key that
  // moves nothing.
  HandleKeyRelease(state_, host_, kKeyEnter);
  EXPECT_EQ(state_.actors[kFirstDockSlot], (Actor{1, ActorKind::Tank, 224, 0}));
  EXPECT_EQ(Tank().x, 224);
  EXPECT_EQ(Tank().y, 400);
  EXPECT_EQ(state_.score, 10);
  EXPECT_EQ(state_.hiscore, 0);
}

TEST_F(ControlsTest, FifthDockingClearsTheStage) {
  struct Case {
    std::uint8_t stage;
    std::int32_t score, hiscore;
    std::uint8_t nextStage;
    std::int32_t newScore, newHiscore;
  };
  // Docking earns ten points times the stage before it rises: at stage 3, -6 + 30 = 24. The best
  // score only goes up, and stage 255 stays 255 instead of wrapping.
  const Case cases[] = {
      {1, 40, 10, 2, 50, 50},   {1, 40, 60, 2, 50, 60},       {1, 40, 50, 2, 50, 50},
      {3, -6, -100, 4, 24, 24}, {254, 0, 0, 255, 2540, 2540}, {255, 100, 99999, 255, 2650, 99999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << int{c.stage} << ", score " << c.score);
    state_.stage = c.stage;
    state_.score = c.score;
    state_.hiscore = c.hiscore;
    // Fills all dock slots but the last, so the release below is the fifth docking.
    for (int slot = kFirstDockSlot; slot < kLastDockSlot; ++slot) Park(slot, 40 * slot);
    PlaceTank(400, 0);
    host_.Clear();
    HandleKeyRelease(state_, host_, kKeyLeft);
    EXPECT_EQ(ParkedCount(), 0);
    EXPECT_EQ(state_.stage, c.nextStage);
    EXPECT_EQ(host_.stage, std::to_string(c.nextStage));
    EXPECT_EQ(state_.score, c.newScore);
    EXPECT_EQ(state_.hiscore, c.newHiscore);
    EXPECT_EQ(Tank().x, 224);
    EXPECT_EQ(Tank().y, 400);
  }
}

TEST_F(ControlsTest, DockingFillsSlotsInOrderAndOnlyTheFifthTouchesHiscore) {
  for (int docking = 1; docking <= 6; ++docking) {
    PlaceTank(30 * docking, 0);
    HandleKeyRelease(state_, host_, kKeyUp);
    EXPECT_EQ(ParkedCount(), docking % 5) << "docking " << docking;
    // The fifth docking empties the dock, so its slot holds no tank to look at.
    if (docking < 5) {
      EXPECT_EQ(state_.actors[10 + docking].x, 30 * docking);
    }
  }
  // Four tanks at stage 1, the fifth raises the stage, the sixth earns 20.
  EXPECT_EQ(state_.score, 70);
  EXPECT_EQ(state_.hiscore, 50);
  EXPECT_EQ(host_.stage, "2");
  EXPECT_EQ(host_.Count("Stage"), 1);
}

TEST_F(ControlsTest, NothingHappensOutsideARound) {
  state_.playing = false;
  for (std::int32_t y : {0, 16, 32, 400, 416}) {
    for (std::uint16_t key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown, kKeyEnter}) {
      PlaceTank(100, y);
      // The whole state is compared, so a change anywhere in it fails, including a docking from
      // row 0.
      const GameState before = state_;
      HandleKeyRelease(state_, host_, key);
      EXPECT_EQ(state_, before) << "y " << y << ", key " << key;
    }
  }
  EXPECT_EQ(host_.calls.size(), 0u);
}

// Before the first START the absent tank stands at (0, 0), above the steering
// band; a key release must not park it and score for it.
TEST(HandleKeyRelease, NoPhantomDockingBeforeTheFirstStart) {
  // The fixture is not used here because its SetUp already starts a round.
  GameState state;
  BuildTerrain(state);
  const GameState before = state;
  FakeHost host;
  HandleKeyRelease(state, host, kKeyUp);
  HandleKeyRelease(state, host, kKeyEnter);
  EXPECT_EQ(state, before);
  EXPECT_EQ(host.calls.size(), 0u);
}

TEST_F(ControlsTest, TankBelowTheNearBankStaysPut) {
  PlaceTank(224, 416);
  for (std::uint16_t key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown, kKeyEnter}) {
    HandleKeyRelease(state_, host_, key);
  }
  EXPECT_EQ(Tank().x, 224);
  EXPECT_EQ(Tank().y, 416);
  EXPECT_EQ(state_.score, 0);
}

}  // namespace
}  // namespace kv
