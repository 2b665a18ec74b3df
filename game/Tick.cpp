// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Tick.h"

#include <cstdint>
#include <string>

#include "game/TankStart.h"
#include "game/Terrain.h"
#include "game/WrapInt.h"
#include "platform/Colours.h"

namespace kv {

namespace {

constexpr std::int32_t kGameOverBelow = -5;
constexpr std::int32_t kFallPenaltyPerStage = 5;
constexpr std::int32_t kAquaWaves = 60;
constexpr std::int32_t kYellowWaves = 30;
// The burst starts from the middle of the tank's 32 x 32 shape.
constexpr std::int32_t kTankHalf = 16;

// A shell moves 4 pixels a tick, and 4 more for every stage.
constexpr std::int32_t kShellBaseStep = 4;
constexpr std::int32_t kShellStepPerStage = 4;
// A left-entry shell flies while -200 < x < 580 and re-enters at x 0 to -99
// once it has reached 580; a right-entry shell flies while -100 <= x < 680 and
// re-enters at x 480 to 579 once it has reached -100. START and the re-entries
// place every shell inside the outer bounds, so a shell never stops for good.
constexpr std::int32_t kLeftEntryOuterBound = -200;
constexpr std::int32_t kLeftEntryTurn = 580;
constexpr std::int32_t kRightEntryTurn = -100;
constexpr std::int32_t kRightEntryOuterBound = 680;
constexpr std::int32_t kRightEntryReentryBase = 480;
constexpr std::int32_t kReentrySpread = 100;

// A hit knocks the tank 16 pixels a stage and costs a point a stage.
constexpr std::int32_t kPushPerStage = 16;

// The hit box: the shell's core, x 11-21 and y 11-21 of its shape, against
// the tank's whole width and its body between y 6 and 30.
constexpr std::int32_t kShellCoreLeft = 11;
constexpr std::int32_t kShellCoreRight = 21;
constexpr std::int32_t kShellCoreTop = 11;
constexpr std::int32_t kShellCoreBottom = 21;
constexpr std::int32_t kTankWidth = 32;
constexpr std::int32_t kTankBodyTop = 6;
constexpr std::int32_t kTankBodyBottom = 30;

// Both captions show the values as the tick found them; whatever the rest of
// the tick changes appears one tick later.
void ShowScores(const GameState& state, GameHost& host) {
  host.SetScoreCaption(std::to_string(state.score));
  host.SetHiscoreCaption(std::to_string(state.hiscore));
}

// Tested on every tick, so the overlay comes back for as long as the score
// stays below the limit.
void DetectGameOver(GameState& state, GameHost& host) {
  if (state.score < kGameOverBelow) {
    host.SetGameOverVisibility(Visibility::Shown);
    state.playing = false;
  }
}

// One wave of four rays; each ray draws its vertical offset, then its
// horizontal one, so the burst replays exactly with the rest of the run.
void DrawWave(GameState& state, GameHost& host, std::int32_t cx, std::int32_t cy, std::int32_t r) {
  static constexpr int kSigns[4][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};  // {b, a}
  for (const auto& sign : kSigns) {
    const std::int32_t a = state.rng.Random(r);
    const std::int32_t b = state.rng.Random(r);
    host.MoveTo(cx, cy);
    host.LineTo(WrapAdd(cx, sign[0] * b), WrapAdd(cy, sign[1] * a));
  }
}

// The ray burst around window point (cx, cy), drawn on the window's surface.
void FallSplash(GameState& state, GameHost& host, std::int32_t cx, std::int32_t cy) {
  host.SetPenWidth(1);
  for (std::int32_t r = 1; r <= kAquaWaves; ++r) {
    host.SetPenColour(rgb::kAqua);
    DrawWave(state, host, cx, cy, r);
  }
  for (std::int32_t r = 1; r <= kYellowWaves; ++r) {
    host.SetPenColour(rgb::kYellow);
    DrawWave(state, host, cx, cy, r);
  }
}

void FallIfOverWater(GameState& state, GameHost& host) {
  Actor& tank = state.actors[kTankSlot];
  const bool overWater = IsWaterTile(TileUnderTank(state.grid, tank.x, tank.y));
  if (!overWater || !state.playing || tank.active != 1) return;
  host.Beep();
  state.score = WrapSub(state.score, kFallPenaltyPerStage * std::int32_t{state.stage});
  FallSplash(state, host, WrapAdd(tank.x, kTankHalf), WrapAdd(tank.y, kTankHalf));
  tank.y = kTankStartY;
  tank.x = kTankStartX;
}

enum class Push { Left = -1, Right = 1 };

void HitTank(GameState& state, GameHost& host, Push push) {
  const std::int32_t stage = std::int32_t{state.stage};
  Actor& tank = state.actors[kTankSlot];
  host.Beep();
  tank.x = WrapAdd(tank.x, static_cast<std::int32_t>(push) * kPushPerStage * stage);
  state.score = WrapSub(state.score, stage);
}

bool TankCanBeHit(const GameState& state) {
  return state.actors[kTankSlot].active == 1 && state.playing;
}

// Moves the two shells of lane 0-4 and applies their hits.
void MoveLane(GameState& state, GameHost& host, int lane) {
  const std::int32_t step = kShellBaseStep + kShellStepPerStage * std::int32_t{state.stage};
  Actor& left = LeftEntryShell(state, lane);
  Actor& right = RightEntryShell(state, lane);
  if (left.x > kLeftEntryOuterBound && left.x < kLeftEntryTurn) left.x += step;
  if (left.x >= kLeftEntryTurn) left.x = -state.rng.Random(kReentrySpread);
  if (right.x >= kRightEntryTurn && right.x < kRightEntryOuterBound) right.x -= step;
  if (right.x <= kRightEntryTurn) {
    right.x = kRightEntryReentryBase + state.rng.Random(kReentrySpread);
  }
  // The right-hand shell is tested against the tank where the left one's
  // push left it.
  if (ShellHitsTank(state, left) && TankCanBeHit(state)) HitTank(state, host, Push::Right);
  if (ShellHitsTank(state, right) && TankCanBeHit(state)) HitTank(state, host, Push::Left);
}

}  // namespace

void GameTick(GameState& state, GameHost& host) {
  ShowScores(state, host);
  DetectGameOver(state, host);
  FallIfOverWater(state, host);
  for (int lane = 0; lane < kLaneCount; ++lane) {
    if (LeftEntryShell(state, lane).active == 1 || RightEntryShell(state, lane).active == 1) {
      MoveLane(state, host, lane);
    }
  }
  host.CopyBackground();
  host.DrawActors();
  host.PresentFrame();
}

bool ShellHitsTank(const GameState& state, const Actor& shell) {
  const Actor& tank = state.actors[kTankSlot];
  return WrapAdd(shell.x, kShellCoreRight) >= tank.x &&
         WrapAdd(tank.x, kTankWidth) >= WrapAdd(shell.x, kShellCoreLeft) &&
         WrapAdd(tank.y, kTankBodyBottom) > WrapAdd(shell.y, kShellCoreTop) &&
         WrapAdd(tank.y, kTankBodyTop) < WrapAdd(shell.y, kShellCoreBottom);
}

}  // namespace kv
