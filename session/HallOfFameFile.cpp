// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/HallOfFameFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <string_view>
#include <utility>

#include "platform/FileLocations.h"
#include "platform/RegularFile.h"
#include "platform/ReplaceFile.h"

namespace kv {

namespace {

// How many files moved aside may stand beside the hall of fame before the
// next damaged one is left where it is (and nothing is written over it).
constexpr int kMaxMovedAside = 100;

struct BoundedRead {
  std::string bytes;
  std::string problem;  // as RegularFileRead says it
  bool missing = false;
  bool tooLarge = false;
};

// Reads at most limit bytes of the regular file at path; a larger file is
// only marked so, never held whole.
BoundedRead ReadBounded(const std::string& path, std::size_t limit) {
  const RegularFileOpen opened = OpenRegularFile(path);
  BoundedRead read;
  read.problem = opened.problem;
  read.missing = opened.missing;
  if (opened.fd < 0) return read;
  if (opened.size > limit) {
    close(opened.fd);
    read.tooLarge = true;
    return read;
  }
  read.bytes.resize(std::min(opened.size, limit) + 1);
  std::size_t filled = 0;
  while (filled < read.bytes.size()) {
    const ssize_t got = ::read(opened.fd, read.bytes.data() + filled, read.bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) read.problem = std::strerror(errno);
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
    // A file that grew since it was opened: read on up to the limit.
    if (filled == read.bytes.size() && filled <= limit) {
      read.bytes.resize(std::min(limit + 1, read.bytes.size() * 2));
    }
  }
  close(opened.fd);
  read.tooLarge = filled > limit;
  read.bytes.resize(std::min(filled, limit));
  return read;
}

// Renames from to to unless something stands at to already.
bool RenameWithoutReplacing(const std::string& from, const std::string& to, int& error) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  error = errno;
  if (error != EINVAL && error != ENOSYS) return false;
  // A file system that cannot refuse to replace: look first.
  struct stat info {};
  if (lstat(to.c_str(), &info) == 0) {
    error = EEXIST;
    return false;
  }
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  error = errno;
  return false;
}

}  // namespace

HallOfFameFile::HallOfFameFile(std::string path) : path_(std::move(path)) {}

HallOfFame HallOfFameFile::Read() {
  try {
    return Load().value_or(HallOfFame{});
  } catch (const std::exception& error) {
    Tell(Trouble::Unreadable, "Unable to read the hall of fame \"" + path_ + "\": " + error.what());
    return HallOfFame{};
  }
}

std::optional<HallOfFame> HallOfFameFile::Load() {
  BoundedRead read = ReadBounded(path_, kMaxFileBytes);
  if (read.missing) return HallOfFame{};
  if (!read.problem.empty()) {
    Tell(Trouble::Unreadable, "Unable to read the hall of fame \"" + path_ + "\": " + read.problem);
    return std::nullopt;
  }
  if (!read.tooLarge) {
    if (std::optional<HallOfFame> table = ParseHallOfFame(read.bytes)) return table;
  }
  const std::string why = read.tooLarge ? "it is larger than any hall of fame"
                                        : "it is damaged, or no hall of fame of this game";
  read = {};
  if (!MoveAside(why)) return std::nullopt;
  return HallOfFame{};
}

bool HallOfFameFile::MoveAside(const std::string& why) {
  int error = 0;
  for (int n = 0; n < kMaxMovedAside; ++n) {
    // Appended piece by piece: gcc 12 takes `"-" + string` for an
    // overlapping copy (-Wrestrict).
    std::string aside = path_ + ".damaged";
    if (n != 0) aside.append("-").append(std::to_string(n));
    if (RenameWithoutReplacing(path_, aside, error)) {
      problems_.push_back("The hall of fame \"" + path_ + "\" could not be used (" + why +
                          "); it was moved to \"" + aside + "\" and a new one begun");
      return true;
    }
    if (error != EEXIST && error != ENOTEMPTY) break;
  }
  Tell(Trouble::NotMovedAside, "The hall of fame \"" + path_ + "\" could not be used (" + why +
                                   ") nor moved aside (" + std::strerror(error) +
                                   "); it is left as it is and nothing is written to it");
  return false;
}

bool HallOfFameFile::Change(const std::function<bool(HallOfFame&)>& change) {
  try {
    std::optional<HallOfFame> table = Load();
    if (!table || !change(*table)) return false;
    const std::string text = HallOfFameText(*table);
    table.reset();
    CreateFoldersAbove(path_);
    const std::string_view pieces[] = {text};
    ReplaceFileContents(path_, pieces);
    return true;
  } catch (const std::exception& error) {
    // A write error names the file; anything else (no memory) is as final.
    Tell(Trouble::Unwritable, error.what());
    return false;
  }
}

bool HallOfFameFile::Put(const HallOfFameEntry& entry) {
  // An entry that ranks nowhere changes nothing, and is not written. A round
  // written again as it goes on keeps the name it has in the file: the player
  // may have renamed it meanwhile, and the game only knows the name it began
  // with.
  return Change([&entry](HallOfFame& table) {
    HallOfFameEntry placed = entry;
    for (const HallOfFameEntry& stored : table.entries) {
      if (stored.id == entry.id) placed.name = stored.name;
    }
    return PlaceEntry(table, std::move(placed));
  });
}

bool HallOfFameFile::Rename(std::int64_t id, const std::string& name) {
  return Change([id, &name](HallOfFame& table) {
    for (HallOfFameEntry& entry : table.entries) {
      if (entry.id != id) continue;
      entry.name = name;
      return true;
    }
    return false;
  });
}

bool HallOfFameFile::CountRound(const RoundResult& result, std::int64_t playedAt) {
  return Change([&result, playedAt](HallOfFame& table) {
    kv::CountRound(table.statistics, result, playedAt);
    return true;
  });
}

bool HallOfFameFile::Clear() {
  return Change([](HallOfFame& table) {
    table = HallOfFame{};
    return true;
  });
}

std::vector<std::string> HallOfFameFile::TakeProblems() { return std::exchange(problems_, {}); }

void HallOfFameFile::Tell(Trouble trouble, const std::string& problem) {
  bool& told = trouble == Trouble::Unreadable      ? toldUnreadable_
               : trouble == Trouble::NotMovedAside ? toldNotMovedAside_
                                                   : toldUnwritable_;
  if (told) return;
  told = true;
  problems_.push_back(problem);
}

}  // namespace kv
