// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a benchmark paces the ticks it times. Back to back (hot), every picture
// sits in the cache, which no game tick ever sees: the game ticks every 20 ms
// and other programs run in between. Flushed puts a step before each tick
// that evicts every cache level; idle sleeps 20 ms before each tick, as the
// game does on the machine it runs on. Each tick is timed by the processor
// time it takes, so that other work on a shared machine does not count.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <thread>
#include <vector>

namespace kv::bench {

enum class Pace { Hot, Flushed, Idle };

inline const char* PaceName(Pace pace) {
  switch (pace) {
    case Pace::Hot:
      return "hot";
    case Pace::Flushed:
      return "flushed";
    case Pace::Idle:
      return "idle";
  }
  return "";
}

// The processor time this thread has used, in seconds.
inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Reads and writes far more than any cache holds.
class CacheEvictor {
 public:
  void Evict() {
    for (std::uint64_t& word : junk_) word += 1;
    benchmark::DoNotOptimize(junk_.data());
    benchmark::ClobberMemory();
  }

 private:
  std::vector<std::uint64_t> junk_ = std::vector<std::uint64_t>(4 << 20);  // 32 MiB
};

// Times only `tick`, after whatever the pace puts before it. Hot ticks are
// timed by the library's own processor clock, paced ones one by one by hand
// (register them with UseManualTime; KV_PACED does).
template <typename Tick>
void RunPaced(benchmark::State& state, Pace pace, Tick tick) {
  if (pace == Pace::Hot) {
    for (auto _ : state) {
      tick();
      benchmark::ClobberMemory();
    }
    return;
  }
  CacheEvictor evictor;
  for (auto _ : state) {
    if (pace == Pace::Flushed) evictor.Evict();
    if (pace == Pace::Idle) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double start = ThreadSeconds();
    tick();
    benchmark::ClobberMemory();
    state.SetIterationTime(ThreadSeconds() - start);
  }
}

// The seconds per tick to compare: processor time for hot runs, the
// hand-taken tick time for paced ones.
inline double TickSeconds(const benchmark::BenchmarkReporter::Run& run) {
  const double time = run.run_name.time_type == "manual_time" ? run.GetAdjustedRealTime()
                                                              : run.GetAdjustedCPUTime();
  return time / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

}  // namespace kv::bench

// Registers function(state, pace) at the three paces; extra settings (such as
// ->Iterations(n)) apply to the hot runs. A flushed tick spends milliseconds
// evicting the caches and an idle one sleeps 20 ms, so those make 2,000 and
// 100 ticks.
#define KV_PACED(function, ...)                                         \
  BENCHMARK_CAPTURE(function, hot, ::kv::bench::Pace::Hot) __VA_ARGS__; \
  BENCHMARK_CAPTURE(function, flushed, ::kv::bench::Pace::Flushed)      \
      ->UseManualTime()                                                 \
      ->Iterations(2000);                                               \
  BENCHMARK_CAPTURE(function, idle, ::kv::bench::Pace::Idle)->UseManualTime()->Iterations(100)
