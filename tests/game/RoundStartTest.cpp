// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/Controls.h"
#include "game/RoundStart.h"
#include "game/Terrain.h"
#include "game/Tick.h"
#include "tests/game/FakeHost.h"

namespace kv {
namespace {

// Checks what StartRound puts into the state and asks of the host, on a first start, a repeated
// one, one in mid-round and one after game over. The fixture only builds the terrain, so each test
// starts its rounds itself. Shell positions come from the game's own generator, which makes them
// repeatable.
class RoundStartTest : public testing::Test {
 protected:
  void SetUp() override { BuildTerrain(state_); }
  Actor& Tank() { return state_.actors[kTankSlot]; }

  GameState state_;
  FakeHost host_;
};

TEST_F(RoundStartTest, FirstStartPlacesTheShellsAndTheTank) {
  StartRound(state_, host_);
  struct Lane {
    std::int32_t leftX, rightX;
  };
  // These positions depend on the generator state that BuildTerrain leaves, so a change in how
  // many numbers the terrain draws shifts them all.
  const Lane lanes[kLaneCount] = {{-178, 678}, {-146, 636}, {-3, 553}, {-63, 494}, {-156, 532}};
  for (int i = 0; i < kLaneCount; ++i) {
    EXPECT_EQ(state_.actors[2 * i + 1],
              (Actor{1, ActorKind::ShellFlyingRight, lanes[i].leftX, 70 * i + 40}))
        << "lane " << i;
    EXPECT_EQ(state_.actors[2 * i],
              (Actor{1, ActorKind::ShellFlyingLeft, lanes[i].rightX, 70 * i + 75}))
        << "lane " << i;
  }
  EXPECT_EQ(Tank(), (Actor{1, ActorKind::Tank, 224, 400}));
  EXPECT_TRUE(state_.playing);
  EXPECT_EQ(host_.calls,
            (std::vector<std::string>{"Stage 1", "StartColour ffff00", "GameOver Hidden",
                                      "GameOverCaption Game Over", "RenderBackground"}));
}

TEST_F(RoundStartTest, LaterStartContinuesTheSequence) {
  StartRound(state_, host_);
  // A copy of the generator replays the draws. Each lane must draw its left shell before its right
  // one, and the final comparison shows that nothing else was drawn.
  RandomSource expected = state_.rng;
  StartRound(state_, host_);
  for (int i = 0; i < kLaneCount; ++i) {
    EXPECT_EQ(state_.actors[2 * i + 1].x, -expected.Random(200)) << "lane " << i;
    EXPECT_EQ(state_.actors[2 * i].x, 480 + expected.Random(200)) << "lane " << i;
  }
  EXPECT_EQ(state_.rng, expected);
}

TEST_F(RoundStartTest, MidRoundStartDiscardsTheStage) {
  StartRound(state_, host_);
  state_.stage = 3;
  state_.score = 345;
  // The best score must survive the restart, while the score of 345 is thrown away without being
  // compared with it.
  state_.hiscore = 500;
  for (int slot = kFirstDockSlot; slot < kFirstDockSlot + 3; ++slot) {
    state_.actors[slot] = Actor{1, ActorKind::Tank, 60 * slot, 0};
  }
  state_.actors[kSpareSlot].active = 1;
  Tank().x = -5000;
  Tank().y = 416;
  host_.Clear();

  StartRound(state_, host_);
  for (int slot = kFirstDockSlot; slot <= kSpareSlot; ++slot) {
    EXPECT_EQ(state_.actors[slot].active, 0) << "slot " << slot;
  }
  EXPECT_EQ(state_.stage, 1);
  EXPECT_EQ(host_.stage, "1");
  EXPECT_EQ(state_.score, 0);
  EXPECT_EQ(state_.hiscore, 500);
  EXPECT_EQ(Tank(), (Actor{1, ActorKind::Tank, 224, 400}));
}

TEST_F(RoundStartTest, StartAfterGameOverRestoresPlay) {
  StartRound(state_, host_);
  // Below -5 the next tick ends the round, which gives the second start a finished game to revive.
  state_.score = -6;
  GameTick(state_, host_);
  ASSERT_FALSE(state_.playing);
  ASSERT_EQ(host_.gameOver, Visibility::Shown);

  StartRound(state_, host_);
  EXPECT_EQ(host_.gameOver, Visibility::Hidden);
  EXPECT_EQ(host_.gameOverCaption, "Game Over");
  HandleKeyRelease(state_, host_, kKeyUp);
  EXPECT_EQ(Tank().y, 384);
  // This tick would end the round again if the start had left the score at -6.
  GameTick(state_, host_);
  EXPECT_TRUE(state_.playing);
  EXPECT_EQ(host_.gameOver, Visibility::Hidden);
}

}  // namespace
}  // namespace kv
