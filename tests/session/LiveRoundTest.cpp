// SPDX-License-Identifier: GPL-3.0-or-later
// The round in play as a game with a hall of fame keeps it: its entry written
// soon after each stage clear, no more than once a second, and once more at
// its end however the round ends, every round counted, and a game without a
// hall of fame writing nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/KeyCodes.h"
#include "session/GameSession.h"
#include "session/HallOfFameFile.h"
#include "session/HeadlessHost.h"
#include "session/RoundReplay.h"
#include "tests/TempFolder.h"
#include "tests/TestSheet.h"
#include "tests/session/StageByKeys.h"

namespace kv {
namespace {

constexpr std::int64_t kFirstStart = 1'700'000'000'000'000;

class EntryHost final : public HeadlessHost {
 public:
  void ShowError(const std::string& message) override { errors.push_back(message); }
  void RoundEnteredHallOfFame(std::int64_t id) override { entered.push_back(id); }
  std::vector<std::string> errors;
  std::vector<std::int64_t> entered;
};

class LiveRoundTest : public ::testing::Test {
 protected:
  SessionSetup HallOfFameSetup() {
    SessionSetup setup{test::kTestSheet, std::nullopt, 0};
    setup.hallOfFameFile = Path();
    setup.playerName = "Ada";
    // A second between STARTs, from a fixed date.
    setup.microsecondsNow = [this] { return now_ += 1'000'000; };
    return setup;
  }
  std::string Path() const { return folder_.File("kervandal.halloffame"); }
  HallOfFame Stored() const { return HallOfFameFile(Path()).Read(); }
  // The stage of the stored entry, 0 for none.
  int StoredStage() const {
    const HallOfFame table = Stored();
    return table.entries.empty() ? 0 : table.entries[0].result.stage;
  }

  test::TempFolder folder_;
  EntryHost host_;
  std::int64_t now_ = kFirstStart - 1'000'000;
};

struct ClearCase {
  const char* name;
  // Stages cleared before each tick, by tick.
  std::vector<int> clearsBefore;
  // The stage the file's entry holds after each tick listed.
  std::vector<std::pair<int, int>> stored;
  friend void PrintTo(const ClearCase& c, std::ostream* out) { *out << c.name; }
};

class StageClears : public LiveRoundTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(StageClears, ReachTheFileOnTheTickAfterAndNoMoreThanOnceASecond) {
  GameSession session(HallOfFameSetup(), host_);
  session.Create();
  session.Start();
  int last = 0;
  for (const auto& [tick, stage] : GetParam().stored) last = std::max(last, tick);
  std::vector<int> storedAfter(static_cast<std::size_t>(last) + 1, -1);
  for (int tick = 1; tick <= last; ++tick) {
    for (const int at : GetParam().clearsBefore) {
      if (at == tick) test::ClearStageByKeys(session);
    }
    session.Tick();
    storedAfter[static_cast<std::size_t>(tick)] = StoredStage();
  }
  for (const auto& [tick, stage] : GetParam().stored) {
    EXPECT_EQ(storedAfter[static_cast<std::size_t>(tick)], stage) << "after tick " << tick;
  }
  EXPECT_TRUE(host_.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Ticks, StageClears,
                         ::testing::Values(ClearCase{"one clear", {3}, {{2, 0}, {3, 2}, {200, 2}}},
                                           // The second clear waits for a second after the first
                                           // write; the third joins it.
                                           ClearCase{"clears in quick succession",
                                                     {3, 5, 30},
                                                     {{3, 2}, {5, 2}, {52, 2}, {53, 4}, {120, 4}}},
                                           ClearCase{"no clear, no entry", {}, {{100, 0}}}));

TEST_F(LiveRoundTest, TheCloseWritesTheLastEntryAndCountsTheRound) {
  GameSession session(HallOfFameSetup(), host_);
  session.Create();
  session.Start();
  test::ClearStageByKeys(session);
  session.Tick();
  test::ClearStageByKeys(session);
  for (int tick = 0; tick < 10; ++tick) session.Tick();
  EXPECT_EQ(StoredStage(), 2);
  session.Close();
  const HallOfFame table = Stored();
  ASSERT_EQ(table.entries.size(), 1u);
  const HallOfFameEntry& entry = table.entries[0];
  EXPECT_EQ(entry.id, kFirstStart);
  EXPECT_EQ(entry.playedAt, kFirstStart / 1'000'000);
  EXPECT_EQ(entry.name, "Ada");
  // Five tanks at 10 points each at stage 1, then five at 20 at stage 2.
  EXPECT_EQ(entry.result, (RoundResult{150, 3, 10, 11}));
  EXPECT_TRUE(entry.recording.starts_with("hiscore 0\nrng "));
  EXPECT_TRUE(entry.recording.ends_with("\nstate\n"));
  EXPECT_EQ(table.statistics.roundsPlayed, 1);
  EXPECT_EQ(table.statistics.stagesCleared, 2);
  EXPECT_EQ(table.statistics.ticksPlayed, 11);
  // Nobody hears of an entry at a close; only game over opens the table.
  EXPECT_TRUE(host_.entered.empty());
}

enum class Ending { Start, Close, CloseQuietly, GameOver };

void PrintTo(Ending ending, std::ostream* out) {
  constexpr const char* kNames[] = {"Start", "Close", "CloseQuietly", "GameOver"};
  *out << kNames[static_cast<int>(ending)];
}

class RoundEnds : public LiveRoundTest, public ::testing::WithParamInterface<Ending> {};

// Two rounds, the first of which clears a stage: however the second ends,
// both are counted, and only the first stands in the table.
TEST_P(RoundEnds, CountEveryRoundOnce) {
  GameSession session(HallOfFameSetup(), host_);
  session.Create();
  session.Start();
  test::ClearStageByKeys(session);
  session.Tick();
  session.Start();
  session.SetPlayerName("Bo");
  session.Tick();
  switch (GetParam()) {
    case Ending::Start:
      session.Start();
      session.Close();
      break;
    case Ending::Close:
      session.Close();
      break;
    case Ending::CloseQuietly:
      EXPECT_EQ(session.CloseQuietly(), std::nullopt);
      break;
    case Ending::GameOver:
      // Far below the line, as falls and hits would take it.
      session.MutableState().score = -100;
      session.Tick();
      session.Close();
      break;
  }
  const HallOfFame table = Stored();
  ASSERT_EQ(table.entries.size(), 1u);
  EXPECT_EQ(table.entries[0].id, kFirstStart);
  EXPECT_EQ(table.entries[0].name, "Ada");
  const std::int64_t rounds = GetParam() == Ending::Start ? 3 : 2;
  EXPECT_EQ(table.statistics.roundsPlayed, rounds);
  ASSERT_EQ(table.statistics.recent.size(), static_cast<std::size_t>(rounds));
  EXPECT_EQ(table.statistics.recent[0], (RecentRound{kFirstStart / 1'000'000, 50, 2}));
  EXPECT_EQ(table.statistics.recent[1].stage, 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, RoundEnds,
                         ::testing::Values(Ending::Start, Ending::Close, Ending::CloseQuietly,
                                           Ending::GameOver));

TEST_F(LiveRoundTest, GameOverTellsTheHostOfARoundThatEntered) {
  GameSession session(HallOfFameSetup(), host_);
  session.Create();
  session.Start();
  test::ClearStageByKeys(session);
  session.MutableState().score = -100;
  session.Tick();
  EXPECT_EQ(host_.entered, (std::vector<std::int64_t>{kFirstStart}));
  // The round is over: what follows changes nothing of it.
  session.Tick();
  session.Close();
  EXPECT_EQ(Stored().statistics.roundsPlayed, 1);
  EXPECT_EQ(Stored().entries.at(0).result.ticks, 1);
}

// A round whose recording outgrows what an entry may hold keeps, in the
// table, the result its recording replays to; the statistics count it all.
TEST_F(LiveRoundTest, ARoundPastTheRecordingsLimitKeepsTheLastResultThatFitted) {
  GameSession session(HallOfFameSetup(), host_);
  session.Create();
  session.Start();
  test::ClearStageByKeys(session);
  // Down on the near bank moves nothing, but each is a line of the recording.
  const std::size_t releases = HallOfFameFile::kMaxRecordingBytes / std::string("key 40\n").size();
  for (std::size_t i = 0; i < releases; ++i) session.HandleKeyRelease(kKeyDown);
  test::ClearStageByKeys(session);
  session.Tick();
  session.Close();
  const HallOfFame table = Stored();
  ASSERT_EQ(table.entries.size(), 1u);
  const HallOfFameEntry& entry = table.entries[0];
  EXPECT_LE(entry.recording.size(), HallOfFameFile::kMaxRecordingBytes);
  EXPECT_EQ(entry.result, (RoundResult{50, 2, 5, 0}));
  EXPECT_EQ(CheckEntry(entry), EntryCheck::Verified);
  ASSERT_EQ(table.statistics.recent.size(), 1u);
  EXPECT_EQ(table.statistics.recent[0].stage, 3);
  EXPECT_EQ(table.statistics.ticksPlayed, 1);
}

TEST_F(LiveRoundTest, AGameWithoutAHallOfFameWritesNone) {
  SessionSetup setup = HallOfFameSetup();
  setup.hallOfFameFile.reset();
  GameSession session(setup, host_);
  session.Create();
  EXPECT_EQ(session.HallOfFameStore(), nullptr);
  session.Start();
  test::ClearStageByKeys(session);
  session.Tick();
  session.Close();
  EXPECT_FALSE(std::filesystem::exists(Path()));
}

// A hall of fame that cannot be written is no error of the game: its store
// keeps the problem, told once, for the window to show.
TEST_F(LiveRoundTest, AFailedWriteIsTheStoresProblemNotTheGames) {
  std::filesystem::create_directory(Path());
  GameSession session(HallOfFameSetup(), host_);
  session.Create();
  session.Start();
  test::ClearStageByKeys(session);
  for (int tick = 0; tick < 200; ++tick) session.Tick();
  session.Close();
  EXPECT_EQ(session.Status(), Outcome::Done);
  EXPECT_TRUE(host_.errors.empty());
  ASSERT_NE(session.HallOfFameStore(), nullptr);
  EXPECT_EQ(session.HallOfFameStore()->TakeProblems().size(), 1u);
}

}  // namespace
}  // namespace kv
