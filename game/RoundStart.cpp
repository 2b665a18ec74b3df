#include "game/RoundStart.h"

#include "game/TankStart.h"

namespace kv {

namespace {

constexpr std::uint32_t kYellow = 0xFFFF00;

// The ten shells enter from beyond both edges; the draws come lane by lane,
// left-entry shell first, so a run replays exactly.
void PlaceShells(GameState& state) {
  for (int lane = 0; lane < kLaneCount; ++lane) {
    Actor& left = state.actors[2 * lane + 1];
    Actor& right = state.actors[2 * lane];
    left.active = 1;
    right.active = 1;
    right.kind = kKindShellLeft;
    left.kind = kKindShellRight;
    left.y = 70 * lane + 40;
    right.y = 70 * lane + 75;
    left.x = -state.rng.Random(200);
    right.x = 480 + state.rng.Random(200);
  }
}

}  // namespace

void StartRound(GameState& state, GameHost& host) {
  state.stage = 1;
  host.SetStageCaption("1");
  state.score = 0;
  host.SetStartColor(kYellow);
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
