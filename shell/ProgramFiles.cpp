// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ProgramFiles.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/ExecutablePath.h"
#include "platform/FileLocations.h"

namespace kv {

// Settles the tile sheet first, then the score file, whose path the hall of fame's is derived
// from.
SessionSetup ProgramFiles() {
  SessionSetup setup;
  const std::string executable = ExecutablePath();
  setup.tileSheet = FindTileSheet();
  std::error_code error;
  // With the error code passed, a check that fails throws nothing and counts as a missing sheet.
  if (!std::filesystem::exists(setup.tileSheet, error)) {
    for (const std::string& place :
         TileSheetPlaces(std::filesystem::current_path().string(), executable)) {
      // tileSheet already names this place, so the list takes only the others.
      if (place != setup.tileSheet) setup.tileSheetMissingFrom.push_back(place);
    }
  }
  setup.scoreFile = ChooseScoreFile(ScoreFilePath(executable), InstallationOf(executable),
                                    UserFoldersFromEnvironment(), IsFolderWritable);
  // Without a score file, hallOfFameFile keeps its default.
  if (setup.scoreFile) setup.hallOfFameFile = HallOfFameFilePath(*setup.scoreFile);
  setup.scoreFolders = MissingFolders::Create;
  setup.bestScoreWrites = BestScoreWrites::AsReached;
  return setup;
}

}  // namespace kv
