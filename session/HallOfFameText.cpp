// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame's text, one line per item and each recording counted in
// bytes:
//
//   kervandal hall of fame 1
//   rounds ROUNDS STAGES TICKS
//   recent PLAYED_AT SCORE STAGE          (oldest first, at most 50)
//   entry ID PLAYED_AT SCORE STAGE TANKS TICKS "NAME"
//   recording BYTES
//   ...that many bytes of the recording, then a line end...
//   end
//
// Numbers are plain decimal, as std::to_string writes them. A name keeps its
// bytes as they are, but for a backslash and a double quote, each escaped by
// a backslash, and the control bytes (below 0x20, and 0x7f), each written as
// \xNN. Everything is written one way only, so a file read back is written
// again byte for byte, and anything else is no hall of fame of ours.
#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "session/HallOfFameFile.h"

namespace kv {

namespace {

constexpr std::string_view kFirstLine = "kervandal hall of fame 1";

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

std::string QuotedName(std::string_view name) {
  std::string out = "\"";
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (IsControl(byte)) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The name between the quotes that end the line, written the one way
// QuotedName writes it.
std::optional<std::string> UnquotedName(std::string_view text) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
  text = text.substr(1, text.size() - 2);
  std::string name;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"' || IsControl(static_cast<unsigned char>(c))) return std::nullopt;
    if (c != '\\') {
      name += c;
      continue;
    }
    if (i + 1 >= text.size()) return std::nullopt;
    const char next = text[++i];
    if (next == '\\' || next == '"') {
      name += next;
    } else if (next == 'x' && i + 2 < text.size()) {
      const int high = HexDigit(text[i + 1]);
      const int low = HexDigit(text[i + 2]);
      const int byte = high * 16 + low;
      if (high < 0 || low < 0 || !IsControl(static_cast<unsigned char>(byte))) return std::nullopt;
      name += static_cast<char>(byte);
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  return name;
}

// A whole number in [low, high], written as std::to_string writes it.
template <typename Int>
std::optional<Int> Number(std::string_view word, Int low = std::numeric_limits<Int>::min(),
                          Int high = std::numeric_limits<Int>::max()) {
  Int value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  if (value < low || value > high || std::to_string(value) != word) return std::nullopt;
  return value;
}

// The text still to read, a line or a number of bytes at a time.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : rest_(text) {}

  std::optional<std::string_view> Line() {
    const std::size_t end = rest_.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    return line;
  }
  // count bytes and the line end after them.
  std::optional<std::string_view> Bytes(std::size_t count) {
    if (rest_.size() <= count || rest_[count] != '\n') return std::nullopt;
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(count + 1);
    return bytes;
  }
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// The words of a line after its keyword, exactly one space apart; the last
// word takes the rest of the line when it is to hold a name.
std::optional<std::vector<std::string_view>> Fields(std::string_view line, std::string_view keyword,
                                                    std::size_t count) {
  if (!line.starts_with(keyword) || line.size() == keyword.size() || line[keyword.size()] != ' ') {
    return std::nullopt;
  }
  line.remove_prefix(keyword.size() + 1);
  std::vector<std::string_view> fields;
  while (fields.size() + 1 < count) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    fields.push_back(line.substr(0, space));
    line.remove_prefix(space + 1);
  }
  fields.push_back(line);
  return fields;
}

bool ReadStatistics(std::string_view line, PlayStatistics& statistics) {
  const auto fields = Fields(line, "rounds", 3);
  if (!fields) return false;
  const auto rounds = Number<std::int64_t>((*fields)[0], 0);
  const auto stages = Number<std::int64_t>((*fields)[1], 0);
  const auto ticks = Number<std::int64_t>((*fields)[2], 0);
  if (!rounds || !stages || !ticks) return false;
  statistics.roundsPlayed = *rounds;
  statistics.stagesCleared = *stages;
  statistics.ticksPlayed = *ticks;
  return true;
}

std::optional<RecentRound> ReadRecent(std::string_view line) {
  const auto fields = Fields(line, "recent", 3);
  if (!fields) return std::nullopt;
  const auto playedAt = Number<std::int64_t>((*fields)[0]);
  const auto score = Number<std::int32_t>((*fields)[1]);
  const auto stage = Number<std::int32_t>((*fields)[2], 1);
  if (!playedAt || !score || !stage) return std::nullopt;
  return RecentRound{*playedAt, *score, *stage};
}

// An entry's line and its recording.
std::optional<HallOfFameEntry> ReadEntry(std::string_view line, Cursor& text) {
  const auto fields = Fields(line, "entry", 7);
  if (!fields) return std::nullopt;
  const auto& f = *fields;
  const auto id = Number<std::int64_t>(f[0]);
  const auto playedAt = Number<std::int64_t>(f[1]);
  const auto score = Number<std::int32_t>(f[2]);
  const auto stage = Number<std::int32_t>(f[3], 1);
  const auto tanks = Number<std::int32_t>(f[4], 0);
  const auto ticks = Number<std::int64_t>(f[5], 0);
  std::optional<std::string> name = UnquotedName(f[6]);
  if (!id || !playedAt || !score || !stage || !tanks || !ticks || !name) return std::nullopt;
  const std::optional<std::string_view> sizeLine = text.Line();
  if (!sizeLine || !sizeLine->starts_with("recording ")) return std::nullopt;
  const auto size =
      Number<std::size_t>(sizeLine->substr(10), 0, HallOfFameFile::kMaxRecordingBytes);
  if (!size) return std::nullopt;
  const std::optional<std::string_view> recording = text.Bytes(*size);
  if (!recording) return std::nullopt;
  return HallOfFameEntry{*id, std::move(*name), RoundResult{*score, *stage, *tanks, *ticks},
                         *playedAt, std::string(*recording)};
}

}  // namespace

std::string HallOfFameText(const HallOfFame& table) {
  const PlayStatistics& statistics = table.statistics;
  std::string text = std::string(kFirstLine) + "\n";
  text += "rounds " + std::to_string(statistics.roundsPlayed) + " " +
          std::to_string(statistics.stagesCleared) + " " + std::to_string(statistics.ticksPlayed) +
          "\n";
  for (const RecentRound& round : statistics.recent) {
    text += "recent " + std::to_string(round.playedAt) + " " + std::to_string(round.score) + " " +
            std::to_string(round.stage) + "\n";
  }
  for (const HallOfFameEntry& entry : table.entries) {
    const RoundResult& result = entry.result;
    text += "entry " + std::to_string(entry.id) + " " + std::to_string(entry.playedAt) + " " +
            std::to_string(result.score) + " " + std::to_string(result.stage) + " " +
            std::to_string(result.tanksParked) + " " + std::to_string(result.ticks) + " " +
            QuotedName(entry.name) + "\n";
    text += "recording " + std::to_string(entry.recording.size()) + "\n";
    text += entry.recording;
    text += "\n";
  }
  return text + "end\n";
}

std::optional<HallOfFame> ParseHallOfFame(const std::string& text) {
  if (text.size() > HallOfFameFile::kMaxFileBytes) return std::nullopt;
  Cursor cursor(text);
  HallOfFame table;
  if (cursor.Line() != kFirstLine) return std::nullopt;
  const std::optional<std::string_view> rounds = cursor.Line();
  if (!rounds || !ReadStatistics(*rounds, table.statistics)) return std::nullopt;
  for (;;) {
    const std::optional<std::string_view> line = cursor.Line();
    if (!line) return std::nullopt;
    if (*line == "end") break;
    if (line->starts_with("recent ")) {
      const std::optional<RecentRound> recent = ReadRecent(*line);
      std::vector<RecentRound>& list = table.statistics.recent;
      if (!recent || !table.entries.empty() || list.size() == HallOfFame::kRecentRounds) {
        return std::nullopt;
      }
      list.push_back(*recent);
      continue;
    }
    std::optional<HallOfFameEntry> entry = ReadEntry(*line, cursor);
    if (!entry || table.entries.size() == HallOfFame::kPlaces) return std::nullopt;
    table.entries.push_back(std::move(*entry));
  }
  if (!cursor.AtEnd()) return std::nullopt;
  // The entries stand as placing them again would leave them: qualified,
  // each id once, best first.
  HallOfFame placed;
  for (const HallOfFameEntry& entry : table.entries) PlaceEntry(placed, entry);
  if (placed.entries != table.entries) return std::nullopt;
  return table;
}

}  // namespace kv
