// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/RoundStart.h"

#include "game/TankStart.h"
#include "platform/Colours.h"

namespace kv {

namespace {

// Lanes lie 70 pixels apart; in each the left-entry shell flies 35 pixels
// above the right-entry one.
constexpr std::int32_t kLaneSpacing = 70;
constexpr std::int32_t kLeftEntryTop = 40;
constexpr std::int32_t kRightEntryTop = 75;
// The first shells start up to 199 pixels beyond either side of the play area.
constexpr std::int32_t kRightEntryBase = 480;
constexpr std::int32_t kEntrySpread = 200;

// The ten shells enter from beyond both edges; the draws come lane by lane,
// left-entry shell first, so a run replays exactly.
void PlaceShells(GameState& state) {
  for (int lane = 0; lane < kLaneCount; ++lane) {
    Actor& left = LeftEntryShell(state, lane);
    Actor& right = RightEntryShell(state, lane);
    left.active = 1;
    right.active = 1;
    right.kind = ActorKind::ShellFlyingLeft;
    left.kind = ActorKind::ShellFlyingRight;
    left.y = kLaneSpacing * lane + kLeftEntryTop;
    right.y = kLaneSpacing * lane + kRightEntryTop;
    left.x = -state.rng.Random(kEntrySpread);
    right.x = kRightEntryBase + state.rng.Random(kEntrySpread);
  }
}

}  // namespace

void StartRound(GameState& state, GameHost& host) {
  state.stage = 1;
  host.SetStageCaption("1");
  state.score = 0;
  host.SetStartColour(rgb::kYellow);
  state.playing = true;
  for (int slot = kFirstDockSlot; slot <= kSpareSlot; ++slot) state.actors[slot].active = 0;
  host.SetGameOverVisibility(Visibility::Hidden);
  host.SetGameOverCaption("Game Over");
  Actor& tank = state.actors[kTankSlot];
  tank.active = 1;
  tank.x = kTankStartX;
  tank.y = kTankStartY;
  PlaceShells(state);
  host.RenderBackground();
}

}  // namespace kv
