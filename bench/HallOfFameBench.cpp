// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame's check: ten entries of half-hour rounds (90,000 ticks
// each, a key released about every second) replayed by the rules alone and
// compared with their results, as the table's window checks a whole table.
// Reports the time of the ten checks and the rise of the process's peak
// resident memory over what it held before them (peak_KiB), beside the size
// of the recordings (recordings_KiB). And what writing an entry during play
// costs with such a table on disk: the file read, the entry placed, the file
// replaced and on the disk.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/KeyCodes.h"
#include "session/HallOfFame.h"
#include "session/HallOfFameFile.h"
#include "session/LiveRound.h"
#include "session/RoundReplay.h"
#include "session/RulesOnlyGame.h"

namespace {

constexpr std::int64_t kHalfHour = 90'000;

// A field of /proc/self/status, in bytes.
double StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) * 1024;
  }
  return 0;
}

// A half-hour round recorded as the game records a live one. The tank goes
// back and forth on the near bank and one row up, out of the shells' reach,
// so that the round lasts; a key comes every 40 to 60 ticks.
kv::HallOfFameEntry HalfHourRound(int round) {
  static constexpr std::array<std::uint16_t, 4> kKeys{kv::kKeyLeft, kv::kKeyUp, kv::kKeyRight,
                                                      kv::kKeyDown};
  kv::RulesOnlyGame game;
  game.MutableState().rng.state = 12345u * static_cast<std::uint32_t>(round + 1);
  kv::LiveRound live(round + 1, "bench", game.State());
  game.Start();
  live.AfterStart(game.State());
  std::int64_t nextKey = 40;
  std::size_t keys = 0;
  for (std::int64_t tick = 1; tick <= kHalfHour; ++tick) {
    game.Tick();
    live.AfterTick(game.State());
    if (tick != nextKey) continue;
    const std::uint16_t key = kKeys[keys++ % kKeys.size()];
    game.HandleKeyRelease(key);
    live.AfterKeyRelease(key, game.State());
    nextKey += 40 + (tick * 7 + round) % 21;
  }
  return live.TakeEntry();
}

void BM_CheckTenHalfHourEntries(benchmark::State& state) {
  std::vector<kv::HallOfFameEntry> entries;
  double recordingBytes = 0;
  for (int round = 0; round < 10; ++round) {
    entries.push_back(HalfHourRound(round));
    recordingBytes += static_cast<double>(entries.back().recording.size());
    if (entries.back().result.ticks != kHalfHour) {
      state.SkipWithError("a round ended before its half hour");
      return;
    }
  }
  std::ofstream("/proc/self/clear_refs") << "5";
  const double before = StatusBytes("VmRSS");
  for (auto _ : state) {
    for (const kv::HallOfFameEntry& entry : entries) {
      if (kv::CheckEntry(entry) != kv::EntryCheck::Verified) {
        state.SkipWithError("an entry did not check out");
        return;
      }
    }
  }
  state.counters["peak_KiB"] = (StatusBytes("VmHWM") - before) / 1024;
  state.counters["recordings_KiB"] = recordingBytes / 1024;
}
BENCHMARK(BM_CheckTenHalfHourEntries)->Unit(benchmark::kMillisecond);

void BM_PutIntoFullTable(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "kv-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no scratch folder");
    return;
  }
  kv::HallOfFameFile store(pattern + "/kervandal.halloffame");
  for (int round = 0; round < 10; ++round) {
    kv::HallOfFameEntry entry = HalfHourRound(round);
    entry.result.stage = 2 + round;  // every one ranks
    store.Put(entry);
  }
  kv::HallOfFameEntry live = HalfHourRound(10);
  live.result.stage = 20;
  for (auto _ : state) {
    if (!store.Put(live)) state.SkipWithError("the entry was not written");
  }
  std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_PutIntoFullTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
