// One tick's picture: restore the terrain, draw the actors, copy the frame to
// the window. Measured beside the floor it cannot beat, two plain row-by-row
// memcpy copies of the same 480 x 432 pixels, and the ratio printed at the end.

#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "platform/Image.h"
#include "render/GamePictures.h"
#include "render/TileSheet.h"

namespace {

using namespace kv;

std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(v & 0xFF); }

constexpr std::int64_t kBytesPerTick = 2LL * kPlayWidth * kPlayHeight * sizeof(Rgb);

// A sheet whose sprite cells have see-through holes, so the keyed copies do
// real work, and a background that is not a single colour.
struct Scene {
  Scene() : sheet(kSheetSize, kSheetSize), background(kBackgroundWidth, kBackgroundHeight) {
    for (int y = 0; y < kSheetSize; ++y) {
      for (int x = 0; x < kSheetSize; ++x) {
        const bool hole = y >= 16 && (x + y) % 3 == 0;
        sheet.SetPixel(x, y, hole ? rgb::kWhite : MakeRgb(Byte(x), Byte(y), 0x40));
      }
    }
    mask = BuildTileMask(sheet);
    for (int y = 0; y < kBackgroundHeight; ++y) {
      for (int x = 0; x < kBackgroundWidth; ++x)
        background.SetPixel(x, y, MakeRgb(0, Byte(x), Byte(y)));
    }
    frame.SetSize(kFrameWidth, kFrameHeight);
    surface.SetSize(kPlayWidth, kPlayHeight);
    // Ten shells in their lanes, the tank and five parked tanks: 16 live actors.
    for (int i = 0; i < 10; ++i)
      actors[i] = {1, static_cast<ActorKind>(1 + i % 2), 40 * i, 48 + 32 * i};
    actors[kTankSlot] = {1, ActorKind::Tank, 224, 240};
    for (int i = 0; i < 5; ++i) actors[kFirstDockSlot + i] = {1, ActorKind::Tank, 32 + 96 * i, 0};
  }
  Image sheet, mask, background, frame, surface;
  ActorTable actors{};
};

void BM_ComposeTick(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    CopyBackground(scene.background, scene.frame);
    DrawActors(scene.actors, scene.frame, scene.sheet, scene.mask);
    PresentFrame(scene.frame, scene.surface);
    benchmark::DoNotOptimize(scene.surface.Row(0));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kBytesPerTick);
}
BENCHMARK(BM_ComposeTick);

// The actors' share of a tick on their own, to show where the time above the
// floor goes.
void BM_DrawActorsOnly(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    DrawActors(scene.actors, scene.frame, scene.sheet, scene.mask);
    benchmark::DoNotOptimize(scene.frame.Row(0));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawActorsOnly);

void BM_MemcpyFloor(benchmark::State& state) {
  Scene scene;
  const std::size_t rowBytes = kPlayWidth * sizeof(Rgb);
  for (auto _ : state) {
    for (int y = 0; y < kPlayHeight; ++y) {
      std::memcpy(scene.frame.Row(16 + y) + 16, scene.background.Row(16 + y), rowBytes);
    }
    for (int y = 0; y < kPlayHeight; ++y) {
      std::memcpy(scene.surface.Row(y), scene.frame.Row(16 + y) + 16, rowBytes);
    }
    benchmark::DoNotOptimize(scene.surface.Row(0));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kBytesPerTick);
}
BENCHMARK(BM_MemcpyFloor);

// Prints the usual table, then how far one tick stands above the floor.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // Every single run counts, unless repetitions give a median to use.
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      Times& times = times_[run.run_name.function_name];
      if (median) {
        times.real = Mean{};
        times.cpu = Mean{};
        times.fromMedian = true;
      } else if (times.fromMedian) {
        continue;
      }
      times.real.Add(run.GetAdjustedRealTime());
      times.cpu.Add(run.GetAdjustedCPUTime());
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto tick = times_.find("BM_ComposeTick");
    const auto floor = times_.find("BM_MemcpyFloor");
    if (tick == times_.end() || floor == times_.end()) return;
    // CPU time is the fairer measure on a busy machine; real time is shown too.
    PrintRatio("cpu", tick->second.cpu, floor->second.cpu);
    PrintRatio("real", tick->second.real, floor->second.real);
  }

 private:
  struct Mean {
    double sum = 0;
    int count = 0;
    void Add(double t) { sum += t, ++count; }
    double Value() const { return count > 0 ? sum / count : 0; }
  };
  struct Times {
    Mean real, cpu;
    bool fromMedian = false;
  };

  static void PrintRatio(const char* clock, const Mean& tick, const Mean& floor) {
    if (floor.Value() <= 0) return;
    std::cout << "compose tick / memcpy floor (" << clock
              << " time) = " << tick.Value() / floor.Value() << " (goal: at most 1.5)" << std::endl;
  }

  std::map<std::string, Times> times_;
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
