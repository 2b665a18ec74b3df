// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/HallOfFame.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kv {

namespace {

// Whether a ranks above b: a better score, or the same score at a higher
// stage, or the same result reached earlier.
bool RanksAbove(const HallOfFameEntry& a, const HallOfFameEntry& b) {
  if (a.result.score != b.result.score) return a.result.score > b.result.score;
  if (a.result.stage != b.result.stage) return a.result.stage > b.result.stage;
  if (a.playedAt != b.playedAt) return a.playedAt < b.playedAt;
  return a.id < b.id;
}

// A file written by hand may hold counts near the top of their range; they
// stay there rather than wrap.
std::int64_t SaturatingAdd(std::int64_t total, std::int64_t more) {
  if (more > 0 && total > std::numeric_limits<std::int64_t>::max() - more) {
    return std::numeric_limits<std::int64_t>::max();
  }
  return total + more;
}

}  // namespace

bool QualifiesForHallOfFame(const RoundResult& result) { return result.stage > 1; }

bool PlaceEntry(HallOfFame& table, HallOfFameEntry entry) {
  if (!QualifiesForHallOfFame(entry.result)) return false;
  std::vector<HallOfFameEntry>& entries = table.entries;
  std::erase_if(entries, [&entry](const HallOfFameEntry& e) { return e.id == entry.id; });
  const std::int64_t id = entry.id;
  const auto place = std::upper_bound(entries.begin(), entries.end(), entry, RanksAbove);
  entries.insert(place, std::move(entry));
  if (entries.size() > HallOfFame::kPlaces) entries.resize(HallOfFame::kPlaces);
  return std::any_of(entries.begin(), entries.end(),
                     [id](const HallOfFameEntry& e) { return e.id == id; });
}

void CountRound(PlayStatistics& statistics, const RoundResult& result, std::int64_t playedAt) {
  statistics.roundsPlayed = SaturatingAdd(statistics.roundsPlayed, 1);
  statistics.stagesCleared = SaturatingAdd(statistics.stagesCleared, std::max(0, result.stage - 1));
  statistics.ticksPlayed =
      SaturatingAdd(statistics.ticksPlayed, std::max<std::int64_t>(0, result.ticks));
  statistics.recent.push_back(RecentRound{playedAt, result.score, result.stage});
  if (statistics.recent.size() > HallOfFame::kRecentRounds) {
    statistics.recent.erase(statistics.recent.begin(),
                            statistics.recent.end() - HallOfFame::kRecentRounds);
  }
}

}  // namespace kv
