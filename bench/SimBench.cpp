// The tick's cost against its floor. A tick during a round restores the
// terrain into the frame and copies the frame to the window: two whole-picture
// copies that no implementation can avoid. The session benchmark plays
// 100,000 ticks of a round with every frame composed; the floor benchmark
// makes just those two copies with plain memcpy, row by row, in the same run.
// The summary prints both and their ratio (the goal: a tick within 1.5 times
// the floor).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "game/Controls.h"
#include "session/GameSession.h"
#include "tools/sim/SimHost.h"

namespace {

constexpr int kSessionTicks = 100'000;

const std::string kSheet = std::string(KV_SOURCE_DIR) + "/assets/Dax_K.bmp";

// A round kept going: the tank climbs and docks, falls and hits happen, and a
// new START follows a game over, so every kind of tick is in the mix.
void BM_SessionTick(benchmark::State& state) {
  kv::sim::SimHost host(std::cerr);
  kv::GameSession session(kv::SessionSetup{kSheet, std::nullopt, 0}, host);
  session.Create();
  session.Start();
  std::int64_t tick = 0;
  for (auto _ : state) {
    if (tick % 6 == 0) session.KeyUp(tick % 42 == 0 ? kv::kKeyLeft : kv::kKeyUp);
    if (!session.State().playing) session.Start();
    session.Tick();
    ++tick;
  }
  benchmark::DoNotOptimize(session.State().score);
  state.counters["ticks_per_s"] =
      benchmark::Counter(static_cast<double>(tick), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SessionTick)->Iterations(kSessionTicks)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// The background into the frame, then the frame onto the window, row by row
// with each picture's own stride, four bytes a pixel.
void BM_TwoPictureCopies(benchmark::State& state) {
  using namespace kv;
  std::vector<std::uint32_t> background(kBackgroundWidth * kBackgroundHeight, 0x123456);
  std::vector<std::uint32_t> frame(kFrameWidth * kFrameHeight, 0);
  std::vector<std::uint32_t> window(kClientWidth * kClientHeight, 0);
  constexpr std::size_t kRowBytes = kPlayWidth * sizeof(std::uint32_t);
  constexpr int kMargin = kFrameMargin;
  for (auto _ : state) {
    for (int y = 0; y < kPlayHeight; ++y) {
      std::memcpy(&frame[(y + kMargin) * kFrameWidth + kMargin],
                  &background[(y + kMargin) * kBackgroundWidth], kRowBytes);
    }
    benchmark::ClobberMemory();
    for (int y = 0; y < kPlayHeight; ++y) {
      std::memcpy(&window[y * kClientWidth], &frame[(y + kMargin) * kFrameWidth + kMargin],
                  kRowBytes);
    }
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(window.data());
  state.counters["copies_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TwoPictureCopies)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's best processor time per iteration over its
// repetitions for the summary: on a shared machine other work only ever adds
// time, and wall time swings even more.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
      const std::string name = run.benchmark_name();
      if (name.find("BM_SessionTick") == 0) Keep(tickSeconds_, seconds);
      if (name.find("BM_TwoPictureCopies") == 0) Keep(floorSeconds_, seconds);
    }
  }
  void PrintSummary() const {
    if (tickSeconds_ <= 0 || floorSeconds_ <= 0) return;
    std::printf(
        "\nTick: %.1f us (%.0f ticks/s); two picture copies: %.1f us; ratio %.2f (goal <= 1.5)\n",
        tickSeconds_ * 1e6, 1.0 / tickSeconds_, floorSeconds_ * 1e6, tickSeconds_ / floorSeconds_);
  }

 private:
  static void Keep(double& best, double seconds) {
    if (best <= 0 || seconds < best) best = seconds;
  }

  double tickSeconds_ = 0;
  double floorSeconds_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
