// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ProgramFiles.h"

#include "game/ScoreFile.h"
#include "platform/ExecutablePath.h"
#include "platform/FileLocations.h"
#include "render/TileSheet.h"

namespace kv {

SessionSetup ProgramFiles() {
  SessionSetup setup;
  const std::string executable = ExecutablePath();
  setup.tileSheet = FindTileSheet();
  setup.scoreFile =
      ChooseScoreFile(ScoreFilePath(executable), UserFoldersFromEnvironment(), IsFolderWritable);
  setup.scoreFolders = MissingFolders::Create;
  return setup;
}

}  // namespace kv
