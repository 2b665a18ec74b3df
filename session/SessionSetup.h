// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a game finds its tile sheet and keeps its best score. The caller
// decides: the game window passes the program's own places, kervandal-sim what
// its command line names, a test its own folder.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// What a save does when the score file's folder is missing.
enum class MissingFolders { Fail, Create };

// When a new best score reaches the score file: only at the close, or also
// during play, soon after it is reached.
enum class BestScoreWrites { AtClose, AsReached };

struct SessionSetup {
  // The sheet's full path; a load error names the file by it.
  std::string tileSheet;
  // Read at creation and written at close. Without one the game starts from
  // startingHiscore and keeps its best score in memory only.
  std::optional<std::string> scoreFile;
  std::int32_t startingHiscore = 0;
  // The game makes the player's data folder on its first close; a folder
  // named on a command line or by a test must already be there.
  MissingFolders scoreFolders = MissingFolders::Fail;
  // The game writes a new best as it is reached, so that whatever ends the
  // program afterwards (a signal, a lost display) cannot take it away; a
  // script or a test writes it when it says so.
  BestScoreWrites bestScoreWrites = BestScoreWrites::AtClose;
  // The other places where the sheet was looked for and is not; a load
  // error names them too, so the player learns every place that would do.
  std::vector<std::string> tileSheetMissingFrom;
  // The hall of fame's file, which the rounds played enter. None for a game
  // whose rounds count for nothing: kervandal-sim, a replay, most tests.
  std::optional<std::string> hallOfFameFile;
  // The name the rounds are entered under, until SetPlayerName changes it.
  std::string playerName;
  // Now, in microseconds since the epoch: a round's id and its date.
  std::function<std::int64_t()> microsecondsNow = [] {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count());
  };
};

}  // namespace kv
