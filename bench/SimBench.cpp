// SPDX-License-Identifier: GPL-3.0-or-later
// The tick's cost against what its pictures once cost. A tick that composed
// the whole picture restored the terrain into the frame and copied the frame
// to the window: two whole-picture copies. The session benchmark plays
// 100,000 ticks of a round with every frame composed, as kervandal-sim plays
// them; the floor benchmark makes just those two copies with plain memcpy,
// row by row, in the same run (bench/PictureCopies.h). Both run at the paces
// of bench/Pacing.h: hot is how kervandal-sim runs, flushed and idle how the
// game's window runs. The summary prints the best tick, the copies and their
// ratio at each pace (the goal: a tick at most 0.35 times the two copies).

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

#include "bench/Pacing.h"
#include "bench/PictureCopies.h"
#include "game/Controls.h"
#include "session/GameSession.h"
#include "tools/sim/SimHost.h"

namespace {

constexpr int kSessionTicks = 100'000;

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
    if (tick % 6 == 0) session.HandleKeyRelease(tick % 42 == 0 ? kv::kKeyLeft : kv::kKeyUp);
    if (!session.State().playing) session.Start();
    session.Tick();
    ++tick;
  });
  benchmark::DoNotOptimize(session.State().score);
}
KV_PACED(
    BM_SessionTick, ->Iterations(kSessionTicks)->Repetitions(5)->Unit(benchmark::kMicrosecond));

void BM_TwoPictureCopies(benchmark::State& state, kv::bench::Pace pace) {
  kv::bench::WholePictures pictures;
  kv::bench::RunPaced(state, pace, [&pictures] { kv::bench::TwoPictureCopies(pictures); });
}
KV_PACED(BM_TwoPictureCopies, ->Repetitions(5)->Unit(benchmark::kMicrosecond));

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  kv::bench::PacedReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The goal: a tick at most 0.35 times the two copies.
  reporter.PrintRatios("BM_SessionTick", "BM_TwoPictureCopies");
  benchmark::Shutdown();
  return 0;
}
