// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Controls.h"

#include <string>

#include "game/TankStart.h"
#include "game/WrapInt.h"

namespace kv {

namespace {

constexpr std::int32_t kSteeringTop = 16;
constexpr std::int32_t kSteeringBottom = 400;
constexpr std::int32_t kVerticalStep = 16;
constexpr std::int32_t kHorizontalStep = 8;
constexpr std::int32_t kBlockingBelow = 36;
constexpr std::uint8_t kLastStage = 255;
constexpr std::int32_t kDockAwardPerStage = 10;
constexpr std::int32_t kBodyLeft = 4;
constexpr std::int32_t kBodyRight = 28;

// Only the middle 24 pixels of the two shapes count, so tanks parked 24 pixels
// apart leave a way through. Slot 15 is never occupied when a key is released.
bool ParkedTankBlocks(const GameState& state, std::int32_t x) {
  for (int slot = kFirstDockSlot; slot < kLastDockSlot; ++slot) {
    const Actor& parked = state.actors[slot];
    if (parked.active == 1 && WrapAdd(parked.x, kBodyLeft) < WrapAdd(x, kBodyRight) &&
        WrapAdd(parked.x, kBodyRight) > WrapAdd(x, kBodyLeft)) {
      return true;
    }
  }
  return false;
}

void Steer(GameState& state, GameHost& host, std::uint16_t key) {
  Actor& tank = state.actors[kTankSlot];
  switch (key) {
    case kKeyUp:
      if (tank.y < kBlockingBelow && ParkedTankBlocks(state, tank.x)) {
        host.Beep();
        tank.y += kVerticalStep;
      } else {
        tank.y -= kVerticalStep;
      }
      break;
    case kKeyDown:
      // The near bank is the floor: stepping below it would leave the tank
      // where no key can reach it until the next START.
      if (tank.y < kSteeringBottom) tank.y += kVerticalStep;
      break;
    case kKeyRight:
      tank.x = WrapAdd(tank.x, kHorizontalStep);
      break;
    case kKeyLeft:
      tank.x = WrapAdd(tank.x, -kHorizontalStep);
      break;
    default:
      break;
  }
}

// Parks the tank in the first free dock slot; the fifth clears the stage.
void DockTank(GameState& state, GameHost& host) {
  int slot = kFirstDockSlot;
  while (slot < kLastDockSlot && state.actors[slot].active != 0) ++slot;
  Actor& tank = state.actors[kTankSlot];
  Actor& parked = state.actors[slot];
  parked.x = tank.x;
  parked.y = 0;
  parked.active = 1;
  state.score = WrapAdd(state.score, kDockAwardPerStage * std::int32_t{state.stage});
  const bool stageCleared = slot == kLastDockSlot;
  if (stageCleared && state.score > state.hiscore) state.hiscore = state.score;
  tank.x = kTankStartX;
  tank.y = kTankStartY;
  if (!stageCleared) return;
  for (int s = kFirstDockSlot; s <= kLastDockSlot; ++s) state.actors[s].active = 0;
  // The counter holds at its top value rather than wrapping back to stage 0,
  // where shells would crawl and hits would cost nothing.
  if (state.stage < kLastStage) ++state.stage;
  host.SetStageCaption(std::to_string(state.stage));
}

}  // namespace

void HandleKeyRelease(GameState& state, GameHost& host, std::uint16_t key) {
  // Nothing moves outside a round; in particular the absent tank at (0, 0)
  // before the first START must not be parked and scored.
  if (!state.playing) return;
  const std::int32_t y = state.actors[kTankSlot].y;
  if (y >= kSteeringTop && y <= kSteeringBottom) {
    Steer(state, host, key);
  } else if (y < kSteeringTop) {
    DockTank(state, host);
  }
}

}  // namespace kv
