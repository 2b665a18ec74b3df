// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory of reading the game's files: loading BMP files, among them one
// whose header asks for far more pixels than its runs could fill, reading
// and rewriting a 50 MB settings file of empty lines, reading a 50 MB
// recording, whole and as the game window starts to replay it, and
// kervandal-sim running a 50 MB script. Each case runs once and
// reports the rise of the process's peak resident memory over what it held
// before (peak_MiB) beside its goal (goal_MiB); a case over its goal is marked
// as an error.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Bmp.h"
#include "platform/Errors.h"
#include "platform/Image.h"
#include "platform/IniFile.h"
#include "platform/RegularFileStream.h"
#include "session/GameSession.h"
#include "session/HeadlessHost.h"
#include "session/ReplayPlayer.h"
#include "session/ScriptReader.h"
#include "tools/sim/Runner.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr double kMiB = 1024.0 * 1024.0;
const std::string kSheet = std::string(KV_SOURCE_DIR) + "/assets/Dax_K.bmp";

// A field of /proc/self/status, in bytes.
double StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) * 1024;
  }
  return 0;
}

// Runs step once and gives how far the peak resident memory rose above the
// memory held before it. Writing 5 to clear_refs starts a new peak.
double PeakRise(const std::function<void()>& step) {
  std::ofstream("/proc/self/clear_refs") << "5";
  const double before = StatusBytes("VmRSS");
  step();
  return StatusBytes("VmHWM") - before;
}

void Report(benchmark::State& state, double peak, double goal) {
  state.counters["peak_MiB"] = peak / kMiB;
  state.counters["goal_MiB"] = goal / kMiB;
  if (peak >= goal) state.SkipWithError("peak memory over the goal");
}

// A scratch folder for the files the cases read, removed at the end.
struct Scratch {
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "kv-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder = pattern;
  }
  ~Scratch() { fs::remove_all(folder); }
  std::string Put(const std::string& name, const std::string& bytes) const {
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  fs::path folder;
};

const Scratch& Folder() {
  static const Scratch kScratch;
  return kScratch;
}

void PutLe(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

// A BMP file with a 40-byte header, the given colour table and pixel data.
std::string BmpFile(std::int32_t width, std::int32_t height, int bitCount,
                    std::uint32_t compression, int paletteEntries, const std::string& pixels) {
  const std::uint32_t offset = 14 + 40 + 4 * paletteEntries;
  std::string out = "BM";
  PutLe(out, offset + static_cast<std::uint32_t>(pixels.size()), 4);
  PutLe(out, 0, 4);
  PutLe(out, offset, 4);
  for (const std::uint32_t field :
       {40u, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)}) {
    PutLe(out, field, 4);
  }
  PutLe(out, 1, 2);
  PutLe(out, bitCount, 2);
  PutLe(out, compression, 4);
  PutLe(out, static_cast<std::uint32_t>(pixels.size()), 4);
  PutLe(out, 0, 16);
  for (int i = 0; i < paletteEntries; ++i) PutLe(out, 0x00FF8040u + i, 4);
  return out + pixels;
}

// 2 MiB of 255-pixel runs under a header asking for 16384 x 16384 pixels:
// 1 GiB of picture that the runs could never fill.
std::string RleAskingTooMuch() {
  std::string runs;
  for (int i = 0; i < (1 << 20); ++i) runs += "\xFF\x01";
  runs += std::string("\x00\x01", 2);
  return BmpFile(16384, 16384, 8, 1, 256, runs);
}

void BM_LoadBmp(benchmark::State& state, const std::string& name,
                const std::function<std::string()>& make) {
  const std::string path = Folder().Put(name, make());
  const auto fileSize = fs::file_size(path);
  double peak = 0;
  for (auto _ : state) {
    peak = PeakRise([&path] {
      try {
        benchmark::DoNotOptimize(kv::LoadBmp(path));
      } catch (const kv::InvalidGraphicError&) {
      }
    });
  }
  Report(state, peak, static_cast<double>(kv::BmpMemoryBudget(fileSize)));
  fs::remove(path);
}

// 50 MB of empty lines, the entry missing: the read walks every line, and the
// write walks them again and adds the section at the end.
constexpr std::size_t kSettingsSize = 50'000'000;
constexpr double kSettingsGoal = 150e6;

void BM_SettingsFile(benchmark::State& state, bool rewrite) {
  const std::string path = Folder().Put("big.ini", std::string(kSettingsSize, '\n'));
  double peak = 0;
  for (auto _ : state) {
    peak = PeakRise([&] {
      kv::IniFile file(path);
      if (rewrite) {
        file.WriteInteger("Score", "Hiscore", 350);
      } else {
        benchmark::DoNotOptimize(file.ReadInteger("Score", "Hiscore", 0));
      }
    });
  }
  Report(state, peak, kSettingsGoal);
  fs::remove(path);
}

// 50 MB of a recording as the game writes it: runs of ticks between arrow-key
// releases, a START now and then.
constexpr std::size_t kRecordingSize = 50'000'000;
constexpr double kRecordingGoal = 8.0 * kMiB;

std::string LongRecording() {
  std::string text = "hiscore 0\nstart\n";
  text.reserve(kRecordingSize + 100);
  constexpr const char* kKeys[] = {"38", "38", "38", "37", "39", "40"};
  for (unsigned i = 0; text.size() < kRecordingSize; ++i) {
    text += "tick " + std::to_string(1 + i * 7 % 9) + "\nkey " + kKeys[i * 5 % 6] + "\n";
    if (i % 500 == 499) text += "start\n";
  }
  return text + "# expect: {}\nstate\n";
}

// Every command of the recording read, as kervandal-sim --check reads it.
void BM_ReadRecording(benchmark::State& state) {
  const std::string path = Folder().Put("long.sim", LongRecording());
  double peak = 0;
  for (auto _ : state) {
    peak = PeakRise([&path] {
      kv::ScriptReader reader(std::make_unique<kv::RegularFileStream>(path),
                              kv::PartialLine::Withhold);
      while (reader.Next()) {
      }
      benchmark::DoNotOptimize(reader.EndsAsRecording());
    });
  }
  Report(state, peak, kRecordingGoal);
  fs::remove(path);
}

// A host that shows nothing: no error is expected.
class QuietHost final : public kv::HeadlessHost {
 public:
  void ShowError(const std::string& /*message*/) override {}
};

// The replay's start as the game window makes it: the file opened, the game
// created with its pictures, and its first 50 ticks (one second) played. The
// pictures are the game's own; the goal is the rise the recording may add.
void BM_StartReplay(benchmark::State& state) {
  const std::string path = Folder().Put("long.sim", LongRecording());
  QuietHost host;
  kv::GameSession session(kv::SessionSetup{kSheet, std::nullopt, 0}, host);
  session.Create();
  double peak = 0;
  double firstTick = 0;
  for (auto _ : state) {
    peak = PeakRise([&] {
      const auto start = std::chrono::steady_clock::now();
      kv::ReplayPlayer player(std::make_unique<kv::ScriptReader>(
          std::make_unique<kv::RegularFileStream>(path), kv::PartialLine::Withhold));
      player.Step(session);
      firstTick = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      for (int i = 1; i < 50; ++i) player.Step(session);
    });
  }
  state.counters["first_tick_ms"] = firstTick * 1000;
  Report(state, peak, kRecordingGoal);
  fs::remove(path);
}

// 50 MB of a script of key releases (7 million lines, which the runner
// plays quickly) between a START and a state line.
constexpr std::size_t kScriptSize = 50'000'000;
constexpr double kScriptGoal = 16.0 * kMiB;

std::string LongScript() {
  std::string text = "hiscore 0\nstart\n";
  text.reserve(kScriptSize + 100);
  constexpr const char* kLines[] = {"key 38\n", "key 40\n", "tick 0\n", "key 37\n"};
  for (unsigned i = 0; text.size() < kScriptSize; ++i) text += kLines[i % 4];
  return text + "tick 5\nstate\n";
}

// kervandal-sim run over the script file as its command line names it: the
// check of the whole script, the game's creation with its pictures, and
// every command. The goal is the rise the pictures and the script may add.
void BM_RunLongScript(benchmark::State& state) {
  const std::string path = Folder().Put("long-script.sim", LongScript());
  double peak = 0;
  int status = -1;
  for (auto _ : state) {
    peak = PeakRise([&] {
      std::istringstream noInput;
      std::ostringstream out, err;
      status = kv::sim::RunSim({"--sheet", kSheet, path}, noInput, out, err);
    });
  }
  if (status != 0) state.SkipWithError("the runner failed");
  Report(state, peak, kScriptGoal);
  fs::remove(path);
}

BENCHMARK(BM_ReadRecording)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunLongScript)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartReplay)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadBmp, TileSheet256, "sheet.bmp", [] {
  return BmpFile(256, 256, 24, 0, 0, std::string(256 * 256 * 3, 'x'));
})->Iterations(1);
BENCHMARK_CAPTURE(BM_LoadBmp, Rgb24_8192x2048, "large.bmp", [] {
  return BmpFile(8192, 2048, 24, 0, 0, std::string(8192 * 2048 * 3, 'x'));
})->Iterations(1);
BENCHMARK_CAPTURE(BM_LoadBmp, RleAskingFor16384x16384, "rle.bmp", RleAskingTooMuch)->Iterations(1);
BENCHMARK_CAPTURE(BM_SettingsFile, Read50MB, false)->Iterations(1);
BENCHMARK_CAPTURE(BM_SettingsFile, Rewrite50MB, true)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
