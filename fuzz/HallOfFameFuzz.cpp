// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the hall of fame's reader. A text is either no hall
// of fame, or one that its writer writes again byte for byte (everything has
// one way only of being written), within the table's limits; a round placed
// and counted into it still reads back as written.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "session/HallOfFameFile.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::optional<kv::HallOfFame> table = kv::ParseHallOfFame(text);
  if (!table) return 0;
  Check(kv::HallOfFameText(*table) == text);
  Check(table->entries.size() <= kv::HallOfFame::kPlaces);
  Check(table->statistics.recent.size() <= kv::HallOfFame::kRecentRounds);
  for (const kv::HallOfFameEntry& entry : table->entries) {
    Check(kv::QualifiesForHallOfFame(entry.result));
    Check(entry.recording.size() <= kv::HallOfFameFile::kMaxRecordingBytes);
  }

  // A change as the store makes one, from what the file held.
  kv::HallOfFameEntry entry;
  entry.id = static_cast<std::int64_t>(size);
  entry.name = text.substr(0, 40);
  entry.result = kv::RoundResult{static_cast<std::int32_t>(size % 1000), 2, 5, 100};
  entry.recording = text.substr(0, 200);
  kv::PlaceEntry(*table, entry);
  kv::CountRound(table->statistics, entry.result, entry.id);
  const std::string written = kv::HallOfFameText(*table);
  const std::optional<kv::HallOfFame> reread = kv::ParseHallOfFame(written);
  Check(reread && *reread == *table);
  return 0;
}
