// SPDX-License-Identifier: GPL-3.0-or-later
// The tick's cost against what its pictures once cost. A tick that composed
// the whole picture restored the terrain into the frame and copied the frame
// to the window: two whole-picture copies. The session benchmark plays
// 100,000 ticks of a round with every frame composed, as kervandal-sim plays
// them; the floor benchmark makes just those two copies with plain memcpy,
// row by row, in the same run. Both run at the paces of bench/Pacing.h: hot
// is how kervandal-sim runs, flushed and idle how the game's window runs. The
// summary prints the ticks, the copies and their ratio at each pace (the goal:
// a tick at most 0.35 times the two copies).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "bench/Pacing.h"
#include "game/Controls.h"
#include "render/FrameLayout.h"
#include "session/GameSession.h"
#include "tools/sim/SimHost.h"

namespace {

constexpr int kSessionTicks = 100'000;
using kv::kPlayHeight;
using kv::kPlayWidth;

const std::string kSheet = std::string(KV_SOURCE_DIR) + "/assets/Dax_K.bmp";

// A round kept going: the tank climbs and docks, falls and hits happen, and a
// new START follows a game over, so every kind of tick is in the mix.
void BM_SessionTick(benchmark::State& state, kv::bench::Pace pace) {
  kv::sim::SimHost host(std::cerr);
  kv::GameSession session(kv::SessionSetup{kSheet, std::nullopt, 0}, host);
  session.Create();
  session.Start();
  std::int64_t tick = 0;
  kv::bench::RunPaced(state, pace, [&session, &tick] {
    if (tick % 6 == 0) session.KeyUp(tick % 42 == 0 ? kv::kKeyLeft : kv::kKeyUp);
    if (!session.State().playing) session.Start();
    session.Tick();
    ++tick;
  });
  benchmark::DoNotOptimize(session.State().score);
}
KV_PACED(
    BM_SessionTick, ->Iterations(kSessionTicks)->Repetitions(5)->Unit(benchmark::kMicrosecond));

// The background into the frame (strides 480 and 512 pixels), then the frame
// onto the window (strides 512 and 480), four bytes a pixel.
void BM_TwoPictureCopies(benchmark::State& state, kv::bench::Pace pace) {
  std::vector<std::uint32_t> background(480 * 448, 0x123456);
  std::vector<std::uint32_t> frame(512 * 464, 0);
  std::vector<std::uint32_t> window(480 * 455, 0);
  constexpr std::size_t kRowBytes = kPlayWidth * sizeof(std::uint32_t);
  kv::bench::RunPaced(state, pace, [&] {
    for (int y = 0; y < kPlayHeight; ++y) {
      std::memcpy(&frame[(y + 16) * 512 + 16], &background[(y + 16) * 480], kRowBytes);
    }
    benchmark::ClobberMemory();
    for (int y = 0; y < kPlayHeight; ++y) {
      std::memcpy(&window[y * 480], &frame[(y + 16) * 512 + 16], kRowBytes);
    }
  });
  benchmark::DoNotOptimize(window.data());
}
KV_PACED(BM_TwoPictureCopies, ->Repetitions(5)->Unit(benchmark::kMicrosecond));

// Keeps each benchmark's best time per tick over its repetitions for the
// summary: on a shared machine other work only ever adds time.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      const std::string& name = run.run_name.function_name;
      const double seconds = kv::bench::TickSeconds(run);
      if (name.find("BM_SessionTick/") == 0) Keep(ticks_[name.substr(15)], seconds);
      if (name.find("BM_TwoPictureCopies/") == 0) Keep(copies_[name.substr(20)], seconds);
    }
  }
  void PrintSummary() {
    for (const auto pace :
         {kv::bench::Pace::Hot, kv::bench::Pace::Flushed, kv::bench::Pace::Idle}) {
      const std::string name = kv::bench::PaceName(pace);
      const double tick = ticks_[name];
      const double copies = copies_[name];
      if (tick <= 0 || copies <= 0) continue;
      std::printf("%-8s tick %6.1f us, two picture copies %6.1f us, ratio %.2f (goal <= 0.35)\n",
                  name.c_str(), tick * 1e6, copies * 1e6, tick / copies);
    }
  }

 private:
  static void Keep(double& best, double seconds) {
    if (best <= 0 || seconds < best) best = seconds;
  }

  std::map<std::string, double> ticks_;
  std::map<std::string, double> copies_;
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
