// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hall of fame: the ten best rounds played in the game window, each with
// the recording that replays it from its START, and the player's statistics
// over every round. A plain value; HallOfFameFile keeps it on disk.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kv {

// What a round achieved, as a replay of its recording finds it again.
struct RoundResult {
  // Its best: the highest score at any of its stage clears, as the best score
  // counts it.
  std::int32_t score = 0;
  // The highest stage reached; a round that cleared no stage is still at 1.
  std::int32_t stage = 1;
  std::int32_t tanksParked = 0;
  // Its length in play time: ticks of 20 ms from its START.
  std::int64_t ticks = 0;
  friend bool operator==(const RoundResult&, const RoundResult&) = default;
};

struct HallOfFameEntry {
  // Unique within a table: the round's START time in microseconds since the
  // epoch, which also tells two programs' rounds apart.
  std::int64_t id = 0;
  std::string name;  // UTF-8, as the player typed it
  RoundResult result;
  // When the round began, in seconds since the epoch.
  std::int64_t playedAt = 0;
  // The round's recording: a script that replays it from its START (its best
  // score, its generator, START, then every tick and key release).
  std::string recording;
  friend bool operator==(const HallOfFameEntry&, const HallOfFameEntry&) = default;
};

// One round in the statistics' list of recent rounds.
struct RecentRound {
  std::int64_t playedAt = 0;
  std::int32_t score = 0;
  std::int32_t stage = 1;
  friend bool operator==(const RecentRound&, const RecentRound&) = default;
};

struct PlayStatistics {
  std::int64_t roundsPlayed = 0;
  std::int64_t stagesCleared = 0;
  std::int64_t ticksPlayed = 0;
  // The most recent rounds, oldest first, at most kRecentRounds.
  std::vector<RecentRound> recent;
  friend bool operator==(const PlayStatistics&, const PlayStatistics&) = default;
};

struct HallOfFame {
  static constexpr std::size_t kPlaces = 10;
  static constexpr std::size_t kRecentRounds = 50;
  // Best first: by score, then stage; an equal result ranks below the older.
  std::vector<HallOfFameEntry> entries;
  PlayStatistics statistics;
  friend bool operator==(const HallOfFame&, const HallOfFame&) = default;
};

// Whether a round may enter at all: it cleared a stage.
bool QualifiesForHallOfFame(const RoundResult& result);

// Puts entry in its place, replacing an entry with the same id (a round
// written again as it goes on), and keeps the ten best. Returns whether the
// entry is in the table afterwards.
bool PlaceEntry(HallOfFame& table, HallOfFameEntry entry);

// Counts a finished round into the statistics, once per round.
void CountRound(PlayStatistics& statistics, const RoundResult& result, std::int64_t playedAt);

}  // namespace kv
