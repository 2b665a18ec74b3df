// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hall of fame's file, beside the best score's. Every write replaces the
// file whole and atomically, as the best score's does, after reading it again,
// so that two games running at once lose neither's rounds. A damaged, foreign
// or unreadable file never stops the game: it is moved aside, once, instead of
// being overwritten, and the game goes on with what it could keep.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/HallOfFame.h"

namespace kv {

class HallOfFameFile {
 public:
  // The most a file may hold; a larger one is damaged. Bounds the memory
  // whatever lies in its place.
  static constexpr std::size_t kMaxFileBytes = 32u << 20;
  // The most one entry's recording may hold; a longer round keeps its result
  // as last written within this.
  static constexpr std::size_t kMaxRecordingBytes = 2u << 20;
  // The longest round an entry may replay: six hours of play. However its
  // recording counts its ticks, a check of a table stays within seconds.
  static constexpr std::int64_t kMaxRecordingTicks = 50 * 60 * 60 * 6;

  explicit HallOfFameFile(std::string path);

  const std::string& Path() const { return path_; }

  // The table as the file holds it now; an empty table for a missing file.
  // A file that cannot be read, or is no hall of fame (a folder, a device, a
  // named pipe, damaged text), gives an empty table and a problem to tell.
  HallOfFame Read();

  // Each of these reads the file again, applies the change and writes it back.
  // They return whether the file now holds the change; on failure Problems()
  // says why. A folder, device or named pipe in the file's place is never
  // written through.
  bool Put(const HallOfFameEntry& entry);
  bool Rename(std::int64_t id, const std::string& name);
  bool CountRound(const RoundResult& result, std::int64_t playedAt);
  bool Clear();

  // What went wrong since the last call, each told once, in sentences that
  // name the file: the game shows them once and goes on.
  std::vector<std::string> TakeProblems();

 private:
  // What went wrong, each kind told once.
  enum class Trouble { Unreadable, NotMovedAside, Unwritable };
  // The table on disk, or an empty one for a missing file or one moved
  // aside; nothing when the file must not be written over.
  std::optional<HallOfFame> Load();
  bool Change(const std::function<bool(HallOfFame&)>& change);
  bool MoveAside(const std::string& why);
  void Tell(Trouble trouble, const std::string& problem);

  std::string path_;
  std::vector<std::string> problems_;
  // Set once a damaged file has been moved aside or found unreadable, so
  // the same problem is not told again.
  bool toldUnreadable_ = false;
  bool toldNotMovedAside_ = false;
  bool toldUnwritable_ = false;
};

// The text of a table, as the file holds it, and back; nothing for text that
// is no hall of fame. Exposed for the fuzz target, which feeds it in memory.
std::string HallOfFameText(const HallOfFame& table);
std::optional<HallOfFame> ParseHallOfFame(const std::string& text);

}  // namespace kv
