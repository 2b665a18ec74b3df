// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/RoundStart.h"
#include "game/Terrain.h"
#include "game/Tick.h"
#include "tests/game/FakeHost.h"

namespace kv {
namespace {

// A round in progress whose shells are all out of play, so each test brings
// in only the shells it is about.
class TickTest : public testing::Test {
 protected:
  void SetUp() override {
    BuildTerrain(state_);
    StartRound(state_, host_);
    for (int slot = 0; slot < 2 * kLaneCount; ++slot) state_.actors[slot].active = 0;
    host_.Clear();
  }
  Actor& Tank() { return state_.actors[kTankSlot]; }
  Actor& LeftEntry(int lane) { return state_.actors[2 * lane + 1]; }
  Actor& RightEntry(int lane) { return state_.actors[2 * lane]; }
  // Brings the two shells of a lane back into play.
  void ActivateLane(int lane) {
    LeftEntry(lane).active = 1;
    RightEntry(lane).active = 1;
  }
  void PlaceTank(std::int32_t x, std::int32_t y) {
    Tank().x = x;
    Tank().y = y;
  }

  GameState state_;
  FakeHost host_;
};

TEST_F(TickTest, HitBoxBounds) {
  const Actor shell{1, ActorKind::ShellFlyingRight, 100, 110};
  struct Case {
    std::int32_t dx, dy;
    bool hit;
  };
  const Case cases[] = {
      {0, 0, true},    {21, 0, true},   {-21, 0, true},  {22, 0, false},
      {-22, 0, false}, {0, -18, true},  {0, 14, true},   {0, -19, false},
      {0, 15, false},  {21, -18, true}, {-21, 14, true}, {22, 14, false},
  };
  for (const Case& c : cases) {
    PlaceTank(shell.x + c.dx, shell.y + c.dy);
    EXPECT_EQ(ShellHitsTank(state_, shell), c.hit) << c.dx << ", " << c.dy;
  }
}

// The tank's y is a multiple of 16 and the shell heights lie 35 apart, so a
// tank can touch at most one shell's band, and none at these heights.
TEST_F(TickTest, AtMostOneShellBandReachesAnyTankHeight) {
  StartRound(state_, host_);
  const std::vector<std::int32_t> safe = {0, 16, 160, 336, 384, 400, 416};
  for (std::int32_t y = 0; y <= 416; y += 16) {
    int touching = 0;
    for (int slot = 0; slot < 2 * kLaneCount; ++slot) {
      PlaceTank(state_.actors[slot].x, y);
      touching += ShellHitsTank(state_, state_.actors[slot]) ? 1 : 0;
    }
    const bool isSafe = std::find(safe.begin(), safe.end(), y) != safe.end();
    EXPECT_EQ(touching, isSafe ? 0 : 1) << "tank y " << y;
  }
}

TEST_F(TickTest, ShellsReenterAtTheLaneEdges) {
  struct Case {
    std::uint8_t stage;
    std::int32_t left, right;
    std::optional<std::int32_t> leftAfter, rightAfter;  // none: re-entered
  };
  const Case cases[] = {
      {1, 576, -96, std::nullopt, std::nullopt},
      {1, 571, -91, 579, -99},
      {2, 567, 500, 579, 488},
      {1, 580, 680, std::nullopt, 680},  // stalled past its edge, re-entered at once
      {1, -200, -100, -200, std::nullopt},
      {1, -199, 679, -191, 671},
      {255, -99, 480, std::nullopt, std::nullopt},
  };
  PlaceTank(224, 400);  // on the near bank, out of every lane's reach
  ActivateLane(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "stage " << int{c.stage} << ", " << c.left << ", " << c.right);
    state_.stage = c.stage;
    LeftEntry(2).x = c.left;
    RightEntry(2).x = c.right;
    RandomSource expected = state_.rng;
    const std::int32_t leftEntry = c.leftAfter ? *c.leftAfter : -expected.Random(100);
    const std::int32_t rightEntry = c.rightAfter ? *c.rightAfter : 480 + expected.Random(100);
    GameTick(state_, host_);
    EXPECT_EQ(LeftEntry(2).x, leftEntry);
    EXPECT_EQ(RightEntry(2).x, rightEntry);
    EXPECT_EQ(state_.rng, expected);
  }
}

TEST_F(TickTest, FallsOnlyWhereTheSampleIsWater) {
  struct Case {
    std::int32_t x, y;
    bool falls;
  };
  const Case cases[] = {
      {0, 16, false},    {0, 32, true},     {0, 368, true},      {0, 384, false},
      {0, 400, false},   {336, 96, true},   {320, 96, false},    {-1000, 200, true},
      {1000, 200, true}, {1000, 16, false}, {-1000, 384, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    PlaceTank(c.x, c.y);
    state_.score = 0;
    host_.Clear();
    GameTick(state_, host_);
    EXPECT_EQ(host_.Count("Beep"), c.falls ? 1 : 0);
    EXPECT_EQ(state_.score, c.falls ? -5 : 0);
    EXPECT_EQ(Tank().x, c.falls ? 224 : c.x);
    EXPECT_EQ(Tank().y, c.falls ? 400 : c.y);
  }
}

TEST_F(TickTest, BridgeNeverFallsAtAnyHeight) {
  for (std::int32_t x = 8 * 16 - 16; x <= 21 * 16 - 1; x += 4) {
    for (std::int32_t y = 0; y <= 416; y += 16) {
      PlaceTank(x, y);
      GameTick(state_, host_);
      ASSERT_EQ(state_.score, 0) << x << ", " << y;
    }
  }
}

// A tank is hit where a tick sees it: on the bridge, since one over the water
// falls before the shells move. At stage 100 a shell moves 404 pixels a tick,
// still few enough to end its move there.
TEST_F(TickTest, PenaltiesAndPushGrowWithTheStage) {
  struct Case {
    std::uint8_t stage;
    std::int32_t fallCost, push, hitCost;
  };
  const Case cases[] = {{1, 5, 16, 1}, {2, 10, 32, 2}, {100, 500, 1600, 100}};
  ActivateLane(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << int{c.stage});
    const std::int32_t step = 4 + 4 * std::int32_t{c.stage};
    state_.stage = c.stage;
    state_.score = 0;
    PlaceTank(0, 96);
    GameTick(state_, host_);
    EXPECT_EQ(state_.score, -c.fallCost);
    EXPECT_EQ(Tank().x, 224);
    EXPECT_EQ(Tank().y, 400);

    // Lane 1's left-entry shell ends its move on the tank on the bridge and
    // pushes it right; its partner, one band lower, pushes left.
    state_.score = 0;
    PlaceTank(300, 96);
    LeftEntry(1).x = 300 - step;
    RightEntry(1).x = 679;
    host_.Clear();
    GameTick(state_, host_);
    EXPECT_EQ(Tank().x, 300 + c.push);
    EXPECT_EQ(state_.score, -c.hitCost);
    EXPECT_EQ(host_.Count("Beep"), 1);

    state_.score = 0;
    PlaceTank(150, 144);
    LeftEntry(1).x = -200;
    RightEntry(1).x = 150 + step;
    host_.Clear();
    GameTick(state_, host_);
    EXPECT_EQ(Tank().x, 150 - c.push);
    EXPECT_EQ(state_.score, -c.hitCost);
    EXPECT_EQ(host_.Count("Beep"), 1);
  }
}

TEST_F(TickTest, GameOverBelowMinusFive) {
  for (std::int32_t score : {-5, -6}) {
    state_.playing = true;
    state_.score = score;
    host_.Clear();
    GameTick(state_, host_);
    const bool over = score == -6;
    EXPECT_EQ(state_.playing, !over) << score;
    EXPECT_EQ(host_.Count("GameOver Shown"), over ? 1 : 0) << score;
  }
  // The captions still show the score the tick started with, then the overlay.
  EXPECT_EQ(std::vector<std::string>(host_.calls.begin(), host_.calls.begin() + 3),
            (std::vector<std::string>{"Score -6", "Hiscore 0", "GameOver Shown"}));
  // The overlay is shown again on every tick while the score stays below.
  host_.Clear();
  GameTick(state_, host_);
  EXPECT_EQ(host_.Count("GameOver Shown"), 1);
}

TEST_F(TickTest, FallFromMinusTwoEndsTheRoundOneTickLater) {
  PlaceTank(0, 96);
  state_.score = -2;
  LeftEntry(4).active = 1;
  LeftEntry(4).x = 0;

  GameTick(state_, host_);
  EXPECT_EQ(host_.score, "-2");
  EXPECT_EQ(state_.score, -7);
  EXPECT_TRUE(state_.playing);
  EXPECT_EQ(host_.gameOver, Visibility::Hidden);
  EXPECT_EQ(LeftEntry(4).x, 8);

  GameTick(state_, host_);
  EXPECT_EQ(host_.score, "-7");
  EXPECT_FALSE(state_.playing);
  EXPECT_EQ(host_.gameOver, Visibility::Shown);

  // From now on nothing counts: no fall, no hit.
  PlaceTank(0, 96);
  LeftEntry(1).active = 1;
  LeftEntry(1).x = 0;
  host_.Clear();
  GameTick(state_, host_);
  EXPECT_EQ(state_.score, -7);
  EXPECT_EQ(Tank().x, 0);
  EXPECT_EQ(host_.Count("Beep"), 0);
}

TEST_F(TickTest, PushOverWaterFallsOnTheNextTick) {
  PlaceTank(320, 96);
  LeftEntry(1).active = 1;
  LeftEntry(1).x = 312;
  RightEntry(1).active = 1;
  RightEntry(1).x = 679;

  GameTick(state_, host_);
  EXPECT_EQ(Tank().x, 336);
  EXPECT_EQ(Tank().y, 96);
  EXPECT_EQ(state_.score, -1);
  EXPECT_EQ(host_.Count("LineTo"), 0);

  GameTick(state_, host_);
  EXPECT_EQ(host_.score, "-1");
  EXPECT_EQ(state_.score, -6);
  EXPECT_EQ(Tank().x, 224);
  EXPECT_EQ(Tank().y, 400);
  EXPECT_EQ(host_.Count("LineTo"), 360);
}

TEST_F(TickTest, NoHitOrFallWithoutARoundOrATank) {
  enum class Absent { Round, Tank };
  for (Absent absent : {Absent::Round, Absent::Tank}) {
    state_.playing = absent != Absent::Round;
    Tank().active = absent == Absent::Tank ? 0 : 1;
    state_.score = 0;
    PlaceTank(8, 96);  // over water, in the way of lane 1's left-entry shell
    LeftEntry(1).active = 1;
    LeftEntry(1).x = 0;
    host_.Clear();
    GameTick(state_, host_);
    EXPECT_EQ(state_.score, 0);
    EXPECT_EQ(Tank().x, 8);
    EXPECT_EQ(Tank().y, 96);
    EXPECT_EQ(LeftEntry(1).x, 8);
    EXPECT_EQ(host_.Count("Beep"), 0);
  }
}

TEST_F(TickTest, CaptionsFirstAndFrameStepsLast) {
  state_.hiscore = -3;  // a stored best score may be anything
  PlaceTank(0, 96);
  GameTick(state_, host_);
  ASSERT_GE(host_.calls.size(), 5u);
  const auto& calls = host_.calls;
  EXPECT_EQ(calls[0], "Score 0");
  EXPECT_EQ(calls[1], "Hiscore -3");
  EXPECT_EQ(calls[2], "Beep");
  const std::vector<std::string> last(calls.end() - 3, calls.end());
  EXPECT_EQ(last, (std::vector<std::string>{"CopyBackground", "DrawActors", "PresentFrame"}));
}

TEST(GameTick, BeforeTheFirstStartOnlyTheFrameIsDrawn) {
  GameState state;
  BuildTerrain(state);
  state.hiscore = 120;
  const GameState before = state;
  FakeHost host;
  for (int i = 0; i < 100; ++i) GameTick(state, host);
  EXPECT_EQ(state, before);
  const std::vector<std::string> oneTick = {"Score 0", "Hiscore 120", "CopyBackground",
                                            "DrawActors", "PresentFrame"};
  EXPECT_EQ(std::vector<std::string>(host.calls.end() - 5, host.calls.end()), oneTick);
  EXPECT_EQ(host.calls.size(), 500u);
}

// The burst starts from the middle of the tank's 32 x 32 shape.
TEST_F(TickTest, AFallDrawsNinetyWavesOfFourRaysFromTheGenerator) {
  PlaceTank(84, 176);  // over the water
  state_.rng.state = 12345;
  RandomSource expected = state_.rng;
  GameTick(state_, host_);

  ASSERT_EQ(host_.lines.size(), 360u);
  EXPECT_EQ(host_.Count("PenWidth 1"), 1);
  const auto firstPen =
      std::find_if(host_.calls.begin(), host_.calls.end(),
                   [](const std::string& call) { return call.rfind("Pen", 0) == 0; });
  ASSERT_NE(firstPen, host_.calls.end());
  EXPECT_EQ(*firstPen, "PenWidth 1");
  EXPECT_EQ(host_.Count("PenColour 00ffff"), 60);
  EXPECT_EQ(host_.Count("PenColour ffff00"), 30);
  std::size_t line = 0;
  for (int wave = 0; wave < 90; ++wave) {
    const std::int32_t r = wave < 60 ? wave + 1 : wave - 59;
    const std::uint32_t color = wave < 60 ? 0x00FFFF : 0xFFFF00;
    const int signs[4][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};  // horizontal, vertical
    for (const auto& sign : signs) {
      const std::int32_t a = expected.Random(r);
      const std::int32_t b = expected.Random(r);
      const PenLine want{100, 192, 100 + sign[0] * b, 192 + sign[1] * a, color, 1};
      ASSERT_EQ(host_.lines[line], want) << "wave " << wave << ", line " << line;
      ++line;
    }
  }
  EXPECT_EQ(state_.rng, expected);
}

}  // namespace
}  // namespace kv
