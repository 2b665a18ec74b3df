#include "game/Tick.h"

#include "game/Caption.h"
#include "game/TankStart.h"
#include "game/Terrain.h"
#include "game/WrapInt.h"

namespace kv {

namespace {

constexpr std::int32_t kGameOverBelow = -5;
constexpr std::uint32_t kAqua = 0x00FFFF;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::int32_t kAquaWaves = 60;
constexpr std::int32_t kYellowWaves = 30;

// Both captions show the values as the tick found them; whatever the rest of
// the tick changes appears one tick later.
void ShowScores(const GameState& state, GameHost& host) {
  host.SetScoreCaption(IntToStr(state.score));
  host.SetHiscoreCaption(IntToStr(state.hiscore));
}

// Tested on every tick, so the overlay comes back for as long as the score
// stays below the limit.
void DetectGameOver(GameState& state, GameHost& host) {
  if (state.score < kGameOverBelow) {
    host.SetGameOverVisibility(Visibility::Shown);
    state.playing = false;
  }
}

void FallIfOverWater(GameState& state, GameHost& host) {
  Actor& tank = state.actors[kTankSlot];
  const bool overWater = IsWaterTile(TileUnderTank(state.grid, tank.x, tank.y));
  if (!overWater || !state.playing || tank.active != 1) return;
  host.Beep();
  state.score = WrapSub(state.score, 5 * StageFactor(state.stage));
  FallSplash(state, host, WrapAdd(tank.x, 16), WrapAdd(tank.y, 16));
  tank.y = kTankStartY;
  tank.x = kTankStartX;
}

enum class Push { Left = -1, Right = 1 };

void HitTank(GameState& state, GameHost& host, Push push) {
  const std::int32_t stage = StageFactor(state.stage);
  Actor& tank = state.actors[kTankSlot];
  host.Beep();
  tank.x = WrapAdd(tank.x, static_cast<std::int32_t>(push) * 16 * stage);
  state.score = WrapSub(state.score, stage);
}

bool TankCanBeHit(const GameState& state) {
  return state.actors[kTankSlot].active == 1 && state.playing;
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

}  // namespace

void GameTick(GameState& state, GameHost& host) {
  ShowScores(state, host);
  DetectGameOver(state, host);
  FallIfOverWater(state, host);
  for (int lane = 0; lane < kLaneCount; ++lane) {
    if (state.actors[2 * lane + 1].active == 1 || state.actors[2 * lane].active == 1) {
      MoveLane(state, host, lane);
    }
  }
  host.CopyBackground();
  host.DrawActors();
  host.PresentFrame();
}

void MoveLane(GameState& state, GameHost& host, int lane) {
  const std::int32_t step = 4 + 4 * StageFactor(state.stage);
  Actor& left = state.actors[2 * lane + 1];
  Actor& right = state.actors[2 * lane];
  if (left.x > -200 && left.x < 580) left.x += step;
  if (left.x >= 580) left.x = -state.rng.Random(100);
  if (right.x >= -100 && right.x < 680) right.x -= step;
  if (right.x <= -100) right.x = 480 + state.rng.Random(100);
  // The right-hand shell is tested against the tank where the left one's
  // push left it.
  if (ShellHitsTank(state, left) && TankCanBeHit(state)) HitTank(state, host, Push::Right);
  if (ShellHitsTank(state, right) && TankCanBeHit(state)) HitTank(state, host, Push::Left);
}

bool ShellHitsTank(const GameState& state, const Actor& shell) {
  const Actor& tank = state.actors[kTankSlot];
  return WrapAdd(shell.x, 21) >= tank.x && WrapAdd(tank.x, 32) >= WrapAdd(shell.x, 11) &&
         WrapAdd(tank.y, 30) > WrapAdd(shell.y, 11) && WrapAdd(tank.y, 6) < WrapAdd(shell.y, 21);
}

void FallSplash(GameState& state, GameHost& host, std::int32_t cx, std::int32_t cy) {
  host.SetPenWidth(1);
  for (std::int32_t r = 1; r <= kAquaWaves; ++r) {
    host.SetPenColor(kAqua);
    DrawWave(state, host, cx, cy, r);
  }
  for (std::int32_t r = 1; r <= kYellowWaves; ++r) {
    host.SetPenColor(kYellow);
    DrawWave(state, host, cx, cy, r);
  }
}

}  // namespace kv
