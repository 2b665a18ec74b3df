// SPDX-License-Identifier: GPL-3.0-or-later
// One tick's picture: restore the terrain, draw the actors, show the frame in
// the window. Measured two ways beside the floor of the whole-picture steps,
// two plain row-by-row memcpy copies of the same 480 x 432 pixels:
//
//   whole   the whole-picture steps, as every tick once made them;
//   dirty   the game's own steps (GamePictures), which copy only what the
//           actors touched, with the shells flying as they do in a round;
//
// and at three paces, each tick timed by the processor time it takes: hot
// (ticks back to back, everything in cache, which no game ever sees), flushed
// (every tick after a step that evicts the caches, as 20 ms of other
// programs' work does) and idle (every tick after a real 20 ms sleep, as the
// game runs on this machine). The ratios to the floor at the same pace are
// printed at the end.

#include <benchmark/benchmark.h>

#include "bench/Pacing.h"
#include "bench/PictureCopies.h"
#include "game/GameState.h"
#include "game/Terrain.h"
#include "platform/Image.h"
#include "render/GamePictures.h"
#include "render/TileSheet.h"
#include "render/WholePictureSteps.h"

namespace {

using namespace kv;
using bench::Pace;
using bench::RunPaced;

std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(v & 0xFF); }

// A sheet whose sprite cells have see-through holes, so the keyed copies do
// real work.
Image HoleySheet() {
  Image sheet(kSheetSize, kSheetSize);
  for (int y = 0; y < kSheetSize; ++y) {
    for (int x = 0; x < kSheetSize; ++x) {
      const bool hole = y >= 16 && (x + y) % 3 == 0;
      sheet.SetPixel(x, y, hole ? rgb::kWhite : MakeRgb(Byte(x), Byte(y), 0x40));
    }
  }
  return sheet;
}

// Ten shells in their lanes, the tank and four parked tanks: 15 live actors.
ActorTable RoundActors() {
  ActorTable actors{};
  for (int lane = 0; lane < kLaneCount; ++lane) {
    actors[2 * lane + 1] = {1, ActorKind::ShellFlyingRight, 90 * lane, 70 * lane + 40};
    actors[2 * lane] = {1, ActorKind::ShellFlyingLeft, 400 - 70 * lane, 70 * lane + 75};
  }
  actors[kTankSlot] = {1, ActorKind::Tank, 224, 240};
  for (int i = 0; i < 4; ++i) actors[kFirstDockSlot + i] = {1, ActorKind::Tank, 32 + 96 * i, 0};
  return actors;
}

// The shells' flight at stage 1, wrapping round at the edges like the rules'
// re-entries.
void FlyShells(ActorTable& actors) {
  for (int lane = 0; lane < kLaneCount; ++lane) {
    Actor& left = actors[2 * lane + 1];
    Actor& right = actors[2 * lane];
    left.x = left.x >= 580 ? -40 : left.x + 8;
    right.x = right.x <= -100 ? 520 : right.x - 8;
  }
}

struct Scene {
  Scene()
      : sheet(HoleySheet()),
        background(kBackgroundWidth, kBackgroundHeight),
        frame(kFrameWidth, kFrameHeight),
        surface(kPlayWidth, kPlayHeight) {
    mask = BuildTileMask(sheet);
    for (int y = 0; y < kBackgroundHeight; ++y) {
      for (int x = 0; x < kBackgroundWidth; ++x)
        background.SetPixel(x, y, MakeRgb(0, Byte(x), Byte(y)));
    }
    GameState state;
    BuildTerrain(state);
    pictures.AdoptTileSheet(sheet);
    pictures.BuildTileMask();
    pictures.CreateBackground(state.grid);
    pictures.CreateFrame();
  }
  Image sheet, mask, background, frame, surface;
  ActorTable actors = RoundActors();
  GamePictures pictures;
  WindowSurface windowSurface{kPlayWidth, 455};
};

void BM_WholeTick(benchmark::State& state, Pace pace) {
  Scene scene;
  RunPaced(state, pace, [&scene] {
    FlyShells(scene.actors);
    CopyBackground(scene.background, scene.frame);
    DrawActors(scene.actors, scene.frame, scene.sheet, scene.mask);
    PresentFrame(scene.frame, scene.surface);
  });
}

void BM_DirtyTick(benchmark::State& state, Pace pace) {
  Scene scene;
  RunPaced(state, pace, [&scene] {
    FlyShells(scene.actors);
    scene.pictures.CopyBackground();
    scene.pictures.DrawActors(scene.actors);
    scene.pictures.PresentFrame(scene.windowSurface);
  });
}

void BM_MemcpyFloor(benchmark::State& state, Pace pace) {
  bench::WholePictures pictures;
  RunPaced(state, pace, [&pictures] { bench::TwoPictureCopies(pictures); });
}

// The actors' share of a tick on their own, to show where the time goes.
void BM_DrawActorsOnly(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    DrawActors(scene.actors, scene.frame, scene.sheet, scene.mask);
    benchmark::DoNotOptimize(scene.frame.Row(0));
    benchmark::ClobberMemory();
  }
}

KV_PACED(BM_WholeTick);
KV_PACED(BM_DirtyTick);
KV_PACED(BM_MemcpyFloor);
BENCHMARK(BM_DrawActorsOnly);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::PacedReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios("BM_WholeTick", "BM_MemcpyFloor");
  reporter.PrintRatios("BM_DirtyTick", "BM_MemcpyFloor");
  benchmark::Shutdown();
  return 0;
}
