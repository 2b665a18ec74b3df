// SPDX-License-Identifier: GPL-3.0-or-later
// A hall-of-fame entry's recording replayed by the rules alone: random rounds
// played in a session with a hall of fame replay to the very results the
// live game found, and a recording or a result changed afterwards does not
// check out.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "session/GameSession.h"
#include "session/HallOfFameFile.h"
#include "session/HeadlessHost.h"
#include "session/RoundReplay.h"
#include "tests/TempFolder.h"
#include "tests/TestSheet.h"
#include "tests/game/RandomPlayer.h"
#include "tests/session/StageByKeys.h"

namespace kv {
namespace {

// Checks, at each game over that enters the table, that the entry is there.
class TableHost final : public HeadlessHost {
 public:
  // Errors are collected, not failed on at once; the random rounds test expects the list to be
  // empty after its session has closed.
  void ShowError(const std::string& message) override { errors.push_back(message); }
  // Reads the table through the session's own store during the call, so an entry announced before
  // it is stored fails with its id. The session pointer has to be set by then, or the first round
  // to enter dereferences null.
  void RoundEnteredHallOfFame(std::int64_t id) override {
    const HallOfFame table = session->HallOfFameStore()->Read();
    bool found = false;
    for (const HallOfFameEntry& entry : table.entries) found = found || entry.id == id;
    EXPECT_TRUE(found) << id;
    ++entered;
  }
  // Set after construction: the session takes the host in its constructor, so the host has to
  // exist first.
  GameSession* session = nullptr;
  std::vector<std::string> errors;
  int entered = 0;
};

// The clock moves only when read, one second a reading: from 1'700'000'000'000'000 the first gives
// 1'700'000'001'000'000, so no two readings share a second. The lambda refers to the caller's now,
// which must outlive the session.
SessionSetup SetupFor(const std::string& hallOfFame, std::int64_t& now) {
  SessionSetup setup{test::kTestSheet, std::nullopt, 0};
  setup.hallOfFameFile = hallOfFame;
  setup.microsecondsNow = [&now] { return now += 1'000'000; };
  return setup;
}

// The highest stage each round reached, as the test sees the state itself,
// by the round's date.
using StagesSeen = std::map<std::int64_t, int>;

TEST(RoundReplayTest, RandomRoundsReplayToTheResultsTheGameFound) {
  test::TempFolder folder;
  std::int64_t now = 1'700'000'000'000'000;
  TableHost host;
  GameSession session(SetupFor(folder.File("hof"), now), host);
  host.session = &session;
  session.Create();
  // The fixed seed keeps the rounds the same from run to run, so a failure can be repeated.
  test::RandomPlayer player(20261218);
  StagesSeen stages;
  for (int move = 0; move < 60000; ++move) {
    switch (player.NextMove(session.State().playing)) {
      case test::Move::Tick:
        session.Tick();
        break;
      case test::Move::Key:
        session.HandleKeyRelease(player.NextKey());
        break;
      case test::Move::Start:
        session.Start();
        break;
    }
    // Before the first clock reading no round has a date. After it, now / 1'000'000 is the latest
    // reading in seconds, the unit of an entry's playedAt; the pairing holds as long as the clock
    // is read once a round.
    if (now > 1'700'000'000'000'000) {
      int& seen = stages[now / 1'000'000];
      seen = std::max(seen, int{session.State().stage});
    }
  }
  session.Close();
  // Read by a new HallOfFameFile after the close, so the checks below see what reached the disk,
  // not what the session holds in memory.
  const HallOfFame table = HallOfFameFile(folder.File("hof")).Read();
  ASSERT_GE(table.entries.size(), 3u);
  EXPECT_GE(host.entered, 1);
  for (const HallOfFameEntry& entry : table.entries) {
    const RoundReplayOutcome outcome = ReplayRound(entry.recording);
    ASSERT_TRUE(outcome.result) << outcome.error;
    EXPECT_EQ(*outcome.result, entry.result) << entry.id;
    EXPECT_EQ(CheckEntry(entry), EntryCheck::Verified);
    EXPECT_EQ(entry.result.stage, stages[entry.playedAt]);
  }
  // One key per round makes the map's size the number of rounds. An entry with an unknown date
  // would also show here, since looking it up above adds a key.
  EXPECT_EQ(table.statistics.roundsPlayed, static_cast<std::int64_t>(stages.size()));
  EXPECT_TRUE(host.errors.empty());
}

// One round of two stages cleared by keys and a few ticks after them.
HallOfFameEntry KeyRound() {
  test::TempFolder folder;
  std::int64_t now = 1'700'000'000'000'000;
  TableHost host;
  GameSession session(SetupFor(folder.File("hof"), now), host);
  host.session = &session;
  session.Create();
  for (int tick = 0; tick < 7; ++tick) session.Tick();
  session.Start();
  test::ClearStageByKeys(session);
  for (int tick = 0; tick < 3; ++tick) session.Tick();
  test::ClearStageByKeys(session);
  session.HandleKeyRelease(kKeyLeft);
  for (int tick = 0; tick < 4; ++tick) session.Tick();
  session.Close();
  // The entry is returned by value, so it survives the temporary table and folder; at(0) throws if
  // the round never reached the table.
  return HallOfFameFile(folder.File("hof")).Read().entries.at(0);
}

struct Tampering {
  const char* what;
  std::string from;  // in the recording; empty to change the result instead
  std::string to;
  friend void PrintTo(const Tampering& t, std::ostream* out) { *out << t.what; }
};

// Each text replaced must occur in KeyRound's recording. "key 37" is its single Left release, as
// clearing a stage uses only Right and Up, and "tick 4" is its last run of ticks. "\nrng 1" puts a
// digit before the generator's state, so 7 would become 17.
const Tampering kTamperings[] = {
    {"a higher score listed", "", ""},
    {"a key changed", "key 37\n", "key 39\n"},
    {"a key dropped", "key 37\n", ""},
    {"a tick more", "tick 4\n", "tick 5\n"},
    {"another generator", "\nrng ", "\nrng 1"},
    {"its end cut off", "state\n", ""},
    {"a second START", "tick 4\n", "start\ntick 4\n"},
    {"a file written", "tick 4\n", "frame x.bmp\ntick 4\n"},
    {"no START", "start\n", ""},
};

class TamperedEntryTest : public ::testing::TestWithParam<Tampering> {};

// The round is played once and shared by the cases; each changes its own copy. It must verify
// unchanged first, so that a mismatch can come only from the change. In the expected result, two
// stages of five tanks give the 10, and the 3 + 4 ticks after START give the 7.
TEST_P(TamperedEntryTest, IsAMismatch) {
  static const HallOfFameEntry kRound = KeyRound();
  ASSERT_EQ(kRound.result, (RoundResult{150, 3, 10, 7}));
  ASSERT_EQ(CheckEntry(kRound), EntryCheck::Verified);
  HallOfFameEntry entry = kRound;
  if (GetParam().from.empty()) {
    entry.result.score += 10;
  } else {
    const std::size_t at = entry.recording.find(GetParam().from);
    ASSERT_NE(at, std::string::npos) << entry.recording;
    entry.recording.replace(at, GetParam().from.size(), GetParam().to);
  }
  EXPECT_EQ(CheckEntry(entry), EntryCheck::Mismatch);
}

INSTANTIATE_TEST_SUITE_P(Changes, TamperedEntryTest, ::testing::ValuesIn(kTamperings));

TEST(RoundReplayTest, SaysWhyARecordingIsNoRounds) {
  EXPECT_EQ(ReplayRound("hiscore 0\ntick 3\n").error, "line 2: it ticks before START");
  EXPECT_EQ(ReplayRound("hiscore 0\nrng 99999999999\n").error,
            "line 2: generator state \"99999999999\" is not a number from 0 to 4294967295");
  EXPECT_EQ(ReplayRound("start\ntick 2147483647\ntick 2147483647\n").error,
            "line 2: it is longer than any round the hall of fame keeps");
  EXPECT_EQ(ReplayRound("").error, "the recording holds no START");
}

}  // namespace
}  // namespace kv
