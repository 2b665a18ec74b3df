// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame as a value: where an entry ranks, what happens to ties, a
// round written again as it goes on, the ten places, and the statistics.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "session/HallOfFame.h"

namespace kv {
namespace {

// An entry by its id, score, stage and date; the rest does not rank.
HallOfFameEntry Entry(std::int64_t id, std::int32_t score, std::int32_t stage,
                      std::int64_t playedAt) {
  return HallOfFameEntry{id, "n" + std::to_string(id), RoundResult{score, stage, 5, 100}, playedAt,
                         "hiscore 0\n"};
}

// The case holds the table before, the entry to place, the expected answer and the ids expected
// afterwards, best first.
struct PlaceCase {
  const char* name;
  std::vector<HallOfFameEntry> before;  // best first
  HallOfFameEntry entry;
  bool entered;
  std::vector<std::int64_t> idsAfter;
  friend void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }
};

// Ten entries, ids 1 to 10, scores 100 down to 10, all at stage 2.
std::vector<HallOfFameEntry> FullTable() {
  std::vector<HallOfFameEntry> entries;
  // Id 1 gets 110 - 10 = 100 points and id 10 gets 110 - 100 = 10, with dates from 1001 to 1010,
  // so the list is already in rank order.
  for (int i = 1; i <= 10; ++i) entries.push_back(Entry(i, 110 - 10 * i, 2, 1000 + i));
  return entries;
}

// In the full table 55 points fall between id 5 with 60 and id 6 with 50, and id 10 drops out.
// Against that last entry, with 10 points at stage 2 and date 1010, an equal result of date 2000
// stays out while one of date 3 takes its place. Five points at stage 9 do not enter, since the
// stage counts only between equal scores.
const PlaceCase kPlaceCases[] = {
    {"into an empty table", {}, Entry(7, 10, 2, 50), true, {7}},
    {"a round that cleared no stage stays out", {}, Entry(7, 300, 1, 50), false, {}},
    {"a higher score ranks above a higher stage",
     {Entry(1, 50, 9, 10)},
     Entry(2, 60, 2, 20),
     true,
     {2, 1}},
    {"the same score at a higher stage ranks above",
     {Entry(1, 50, 3, 10)},
     Entry(2, 50, 4, 20),
     true,
     {2, 1}},
    {"an equal result ranks below the earlier round",
     {Entry(1, 50, 3, 10), Entry(3, 40, 2, 5)},
     Entry(2, 50, 3, 20),
     true,
     {1, 2, 3}},
    {"an equal result of an earlier date ranks above",
     {Entry(5, 50, 3, 10)},
     Entry(9, 50, 3, 9),
     true,
     {9, 5}},
    {"the same second: the smaller id is the older",
     {Entry(5, 50, 3, 10)},
     Entry(4, 50, 3, 10),
     true,
     {4, 5}},
    {"a round written again moves up in place of its old entry",
     {Entry(1, 50, 3, 10), Entry(2, 40, 2, 20)},
     Entry(2, 60, 4, 20),
     true,
     {2, 1}},
    {"a full table drops its last",
     FullTable(),
     Entry(11, 55, 2, 2000),
     true,
     {1, 2, 3, 4, 5, 11, 6, 7, 8, 9}},
    {"a full table keeps out a lower one",
     FullTable(),
     Entry(11, 5, 9, 2000),
     false,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"a full table keeps out an equal later one",
     FullTable(),
     Entry(11, 10, 2, 2000),
     false,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"an equal earlier one takes the last place",
     FullTable(),
     Entry(11, 10, 2, 3),
     true,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}},
};

class PlaceEntryTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceEntryTest, RanksByScoreThenStageThenAge) {
  HallOfFame table;
  table.entries = GetParam().before;
  // PlaceEntry changes the table in place and returns whether the entry now stands in it; on a
  // refusal the ids must be as before.
  EXPECT_EQ(PlaceEntry(table, GetParam().entry), GetParam().entered);
  std::vector<std::int64_t> ids;
  for (const HallOfFameEntry& entry : table.entries) ids.push_back(entry.id);
  EXPECT_EQ(ids, GetParam().idsAfter);
  // The entry is kept whole where it entered.
  for (const HallOfFameEntry& entry : table.entries) {
    // A refused entry matches nothing here. For a round written again, this shows that the new
    // result replaced the old one under the same id.
    if (entry.id == GetParam().entry.id) {
      EXPECT_EQ(entry, GetParam().entry);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceEntryTest, ::testing::ValuesIn(kPlaceCases));

TEST(CountRoundTest, CountsEveryRoundAndKeepsTheFiftyLatest) {
  PlayStatistics statistics;
  // Stages run 1, 2, 3 in turn, twenty rounds of each, which clear 0, 1 and 2 stages: 0 + 20 + 40
  // = 60.
  for (int i = 0; i < 60; ++i) CountRound(statistics, RoundResult{i, 1 + i % 3, 0, 1000}, 100 + i);
  EXPECT_EQ(statistics.roundsPlayed, 60);
  EXPECT_EQ(statistics.stagesCleared, 20 * 0 + 20 * 1 + 20 * 2);
  EXPECT_EQ(statistics.ticksPlayed, 60000);
  ASSERT_EQ(statistics.recent.size(), 50u);
  // Sixty rounds less the fifty kept drops i = 0 to 9. The oldest left is i = 10, with date 110,
  // score 10 and stage 1 + 10 % 3 = 2; the newest is i = 59, at the back.
  EXPECT_EQ(statistics.recent.front(), (RecentRound{110, 10, 2}));
  EXPECT_EQ(statistics.recent.back(), (RecentRound{159, 59, 3}));
}

TEST(CountRoundTest, CountsNearTheTopOfTheirRangeStayThere) {
  // Stage 5 adds four cleared stages to a count only one below the top, so a check for the top
  // value alone would not be enough. Signed overflow is undefined in C++, so the sums have to stop
  // at INT64_MAX before they pass it.
  PlayStatistics statistics{INT64_MAX, INT64_MAX - 1, INT64_MAX, {}};
  CountRound(statistics, RoundResult{0, 5, 0, 10}, 1);
  EXPECT_EQ(statistics.roundsPlayed, INT64_MAX);
  EXPECT_EQ(statistics.stagesCleared, INT64_MAX);
  EXPECT_EQ(statistics.ticksPlayed, INT64_MAX);
}

}  // namespace
}  // namespace kv
