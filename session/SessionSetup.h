#pragma once
// Where a game finds its tile sheet and keeps its best score. The caller
// decides: the game window passes the program's own places, kervandal-sim what
// its command line names, a test its own folder.

#include <cstdint>
#include <optional>
#include <string>

namespace kv {

struct SessionSetup {
  // The sheet's full path; a load error names the file by it.
  std::string tileSheet;
  // Read at creation and written at close. Without one the game starts from
  // startingHiscore and keeps its best score in memory only.
  std::optional<std::string> scoreFile;
  std::int32_t startingHiscore = 0;
};

}  // namespace kv
