#include "shell/ProgramFiles.h"

#include <filesystem>

#include "game/ScoreFile.h"
#include "platform/ExecutablePath.h"
#include "render/TileSheet.h"

namespace kv {

SessionSetup ProgramFiles() {
  SessionSetup setup;
  setup.tileSheet = TileSheetPath(std::filesystem::current_path().string());
  setup.scoreFile = ScoreFilePath(ExecutablePath());
  return setup;
}

}  // namespace kv
