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

#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "bench/Pacing.h"
#include "game/GameState.h"
#include "game/Terrain.h"
#include "platform/Image.h"
#include "render/GamePictures.h"
#include "render/TileSheet.h"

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
  Scene() : sheet(HoleySheet()), background(kBackgroundWidth, kBackgroundHeight) {
    mask = BuildTileMask(sheet);
    for (int y = 0; y < kBackgroundHeight; ++y) {
      for (int x = 0; x < kBackgroundWidth; ++x)
        background.SetPixel(x, y, MakeRgb(0, Byte(x), Byte(y)));
    }
    frame.SetSize(kFrameWidth, kFrameHeight);
    surface.SetSize(kPlayWidth, kPlayHeight);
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
  Scene scene;
  const std::size_t rowBytes = kPlayWidth * sizeof(Rgb);
  RunPaced(state, pace, [&scene, rowBytes] {
    for (int y = 0; y < kPlayHeight; ++y) {
      std::memcpy(scene.frame.Row(16 + y) + 16, scene.background.Row(16 + y), rowBytes);
    }
    for (int y = 0; y < kPlayHeight; ++y) {
      std::memcpy(scene.surface.Row(y), scene.frame.Row(16 + y) + 16, rowBytes);
    }
  });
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

// Prints the usual table, then each tick against the floor at the same pace.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // Every single run counts, unless repetitions give a median to use.
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      Mean& time = times_[run.run_name.function_name];
      if (median) {
        time = Mean{};
        time.fromMedian = true;
      } else if (time.fromMedian) {
        continue;
      }
      time.Add(bench::TickSeconds(run));
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const char* pace : {"hot", "flushed", "idle"}) {
      const auto floor = times_.find(std::string("BM_MemcpyFloor/") + pace);
      if (floor == times_.end() || floor->second.Value() <= 0) continue;
      for (const char* steps : {"BM_WholeTick/", "BM_DirtyTick/"}) {
        const auto tick = times_.find(steps + std::string(pace));
        if (tick == times_.end()) continue;
        std::cout << tick->first << " / floor = " << tick->second.Value() / floor->second.Value()
                  << std::endl;
      }
    }
  }

 private:
  struct Mean {
    double sum = 0;
    int count = 0;
    bool fromMedian = false;
    void Add(double t) { sum += t, ++count; }
    double Value() const { return count > 0 ? sum / count : 0; }
  };

  std::map<std::string, Mean> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
