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
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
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

// The usual table, and each benchmark's best time per tick over its
// repetitions, by name ("BM_Tick/idle"): on a shared machine other work only
// ever adds time.
class PacedReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      double& best = best_[run.run_name.function_name];
      const double seconds = TickSeconds(run);
      if (best <= 0 || seconds < best) best = seconds;
    }
  }

  // The ticks of benchmark `tick` against those of `floor`, at each pace
  // both ran at.
  void PrintRatios(const std::string& tick, const std::string& floor) const {
    for (const Pace pace : {Pace::Hot, Pace::Flushed, Pace::Idle}) {
      const std::string suffix = std::string("/") + PaceName(pace);
      const double t = Best(tick + suffix);
      const double f = Best(floor + suffix);
      if (t <= 0 || f <= 0) continue;
      std::printf("%-8s %s %7.1f us, %s %7.1f us, ratio %.2f\n", PaceName(pace), tick.c_str(),
                  t * 1e6, floor.c_str(), f * 1e6, t / f);
    }
  }

 private:
  double Best(const std::string& name) const {
    const auto found = best_.find(name);
    return found == best_.end() ? 0 : found->second;
  }

  std::map<std::string, double> best_;
};

}  // namespace kv::bench

// Registers function(state, pace) at the three paces; extra settings (such as
// ->Iterations(n)) apply to the hot runs. A flushed tick spends milliseconds
// evicting the caches and an idle one sleeps 20 ms, so those make 2,000 and
// 100 ticks, three times over: one run of either is at the mercy of whatever
// else the machine does meanwhile.
#define KV_PACED(function, ...)                                         \
  BENCHMARK_CAPTURE(function, hot, ::kv::bench::Pace::Hot) __VA_ARGS__; \
  BENCHMARK_CAPTURE(function, flushed, ::kv::bench::Pace::Flushed)      \
      ->UseManualTime()                                                 \
      ->Iterations(2000)                                                \
      ->Repetitions(3);                                                 \
  BENCHMARK_CAPTURE(function, idle, ::kv::bench::Pace::Idle)            \
      ->UseManualTime()                                                 \
      ->Iterations(100)                                                 \
      ->Repetitions(3)
