// SPDX-License-Identifier: GPL-3.0-or-later
// kervandal-sim --check, run as its own process: a recording changed in one
// line is caught, naming the first field that differs and printing both state
// lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "session/GameSession.h"
#include "session/HallOfFameFile.h"
#include "tests/MemorySink.h"
#include "tests/TestSheet.h"
#include "tests/session/StageByKeys.h"
#include "tests/sim/SimProcess.h"
#include "tools/sim/SimHost.h"

namespace kv::sim::test {
namespace {

using ::kv::test::kTestSheet;

// A short round, recorded as the game window records it: the tank climbs
// one row after the first ticks of the round.
std::string RecordRound() {
  kv::test::MemoryRecording recording;
  SimHost host(std::cerr);
  GameSession session(SessionSetup{kTestSheet, std::nullopt, 37}, host);
  session.Create();
  session.Record(std::make_unique<kv::test::MemorySink>(recording));
  for (int i = 0; i < 3; ++i) session.Tick();
  session.Start();
  for (int i = 0; i < 5; ++i) session.Tick();
  session.HandleKeyRelease(38);
  for (int i = 0; i < 2; ++i) session.Tick();
  session.Close();
  return recording.written;
}

std::string ExpectedStateOf(const std::string& recording) {
  std::istringstream lines(recording);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("# expect: ")) return line.substr(10);
  }
  return "";
}

ProcessResult Check(const std::string& recording) {
  TempFolder work;
  std::ofstream(work.Path() / "round.sim", std::ios::binary) << recording;
  return RunSimProgram({"--sheet", kTestSheet, "--check", "round.sim"}, work.Path());
}

struct ChangedLine {
  const char* from;
  const char* to;
  const char* field;
  friend void PrintTo(const ChangedLine& c, std::ostream* out) { *out << c.from << " -> " << c.to; }
};

// Up is 38: Right (39) leaves the tank on its row 8 pixels to the right, and
// Down (40) sends it below the start row; no shell reaches either row.
const ChangedLine kChanges[] = {
    {"key 38", "key 39", "actors[10].x"},
    {"key 38", "key 40", "actors[10].y"},
    {"hiscore 37", "hiscore 36", "hiscore"},
    {"tick 5", "tick 6", "ticks"},
};

class ChangedRecordingTest : public ::testing::TestWithParam<ChangedLine> {};

TEST_P(ChangedRecordingTest, FailsNamingTheFieldAndPrintingBothLines) {
  const ChangedLine& change = GetParam();
  std::string recording = RecordRound();
  const auto at = recording.find(std::string(change.from) + "\n");
  ASSERT_NE(at, std::string::npos);
  recording.replace(at, std::string(change.from).size(), change.to);

  const ProcessResult result = Check(recording);
  EXPECT_EQ(result.status, 1);
  std::istringstream out(result.out);
  std::string first, recorded, replayed;
  std::getline(out, first);
  std::getline(out, recorded);
  std::getline(out, replayed);
  EXPECT_EQ(first, std::string("the replay differs from the recording in ") + change.field);
  EXPECT_EQ(recorded, "recorded: " + ExpectedStateOf(recording));
  EXPECT_TRUE(replayed.starts_with("replayed: {\"ticks\":")) << replayed;
  EXPECT_NE(replayed.substr(10), recorded.substr(10));
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedRecordingTest, ::testing::ValuesIn(kChanges),
                         [](const auto& testInfo) {
                           return "change" + std::to_string(testInfo.index);
                         });

// The second round of a game with a hall of fame, as its entry records it:
// from its own START, with the generator as that START found it, while the
// game behind it had played a round before (whose parked tanks' places the
// record still holds).
std::string SecondRoundsEntry() {
  TempFolder folder;
  SessionSetup setup{kTestSheet, std::nullopt, 0};
  setup.hallOfFameFile = folder.File("kervandal.halloffame");
  SimHost host(std::cerr);
  GameSession session(setup, host);
  session.Create();
  session.Start();
  kv::test::ClearStageByKeys(session);
  for (int i = 0; i < 40; ++i) session.Tick();
  session.Start();
  for (int i = 0; i < 9; ++i) session.Tick();
  kv::test::ClearStageByKeys(session);
  kv::test::ClearStageByKeys(session);
  for (int i = 0; i < 30; ++i) session.Tick();
  session.Close();
  const HallOfFame table = HallOfFameFile(*setup.hallOfFameFile).Read();
  return table.entries.size() == 2 ? table.entries[0].recording : "";
}

TEST(RoundRecordingTest, AHallOfFameEntryChecksOutAsARecording) {
  const std::string recording = SecondRoundsEntry();
  ASSERT_TRUE(recording.starts_with("hiscore 50\nrng ")) << recording;
  const ProcessResult result = Check(recording);
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(result.out, "");
}

}  // namespace
}  // namespace kv::sim::test
