// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileLocations.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/Errors.h"
#include "platform/ExecutablePath.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The game's own folder inside the user's data folder.
constexpr std::string_view kUserDataFolder = "kervandal";
constexpr std::string_view kDefaultDataBelowHome = ".local/share";
// Per-user folders are private to their user.
constexpr mode_t kPrivateFolder = 0700;

// The same folder whether it is written with a final "/" or without.
fs::path SameFolder(const std::string& folder) {
  fs::path normal = fs::path(folder).lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

// The sheet's path: the directory, the separator (added even after a root
// "/"), then the sheet's name.
std::string TileSheetPath(const std::string& directory) { return directory + "/" + kTileSheetName; }

// The path with the extension of its file name replaced by `extension`, or
// `extension` appended when the file name has none.
std::string WithExtension(const std::string& path, std::string_view extension) {
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < nameStart) return path + std::string(extension);
  return path.substr(0, dot) + std::string(extension);
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

std::string HomeFromUserDatabase() {
  const passwd* entry = getpwuid(getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

// The installed data folder that belongs to an executable: the executable's
// folder followed by the install's path from its program folder to its data
// folder, so that an install moved as a whole still finds its data.
std::string InstalledDataDirectory(const std::string& executablePath) {
  // KV_DATA_FROM_BINDIR comes from the build, which knows the install layout.
  return (fs::path(executablePath).parent_path() / KV_DATA_FROM_BINDIR).lexically_normal().string();
}

// The user's data folder: xdgDataHome when it is an absolute path, else
// home/.local/share. Empty when neither is usable.
std::string UserDataDirectory(const UserFolders& folders) {
  // The XDG base directory rules ignore a relative path as invalid.
  if (fs::path(folders.xdgDataHome).is_absolute()) return folders.xdgDataHome;
  if (folders.home.empty()) return "";
  return (fs::path(folders.home) / kDefaultDataBelowHome).string();
}

}  // namespace

bool IsFolderWritable(const std::string& folder) { return access(folder.c_str(), W_OK) == 0; }

Installation InstallationOf(const std::string& executablePath) {
  std::error_code error;
  return fs::is_directory(InstalledDataDirectory(executablePath), error) ? Installation::Installed
                                                                         : Installation::Unpacked;
}

std::vector<std::string> TileSheetPlaces(const std::string& workingDirectory,
                                         const std::string& executablePath) {
  std::vector<std::string> places{TileSheetPath(workingDirectory)};
  const std::string installed = InstalledDataDirectory(executablePath);
  // Started from the data folder itself, the game looks there once.
  if (SameFolder(installed) != SameFolder(workingDirectory)) {
    places.push_back(TileSheetPath(installed));
  }
  return places;
}

UserFolders UserFoldersFromEnvironment() {
  UserFolders folders;
  if (const char* dataHome = std::getenv("XDG_DATA_HOME")) folders.xdgDataHome = dataHome;
  const char* home = std::getenv("HOME");
  folders.home = home != nullptr && *home != '\0' ? home : HomeFromUserDatabase();
  return folders;
}

std::optional<std::string> ChooseScoreFile(const std::string& besideExecutable,
                                           Installation installation, const UserFolders& folders,
                                           const FolderWritable& writable) {
  const fs::path beside(besideExecutable);
  if (installation == Installation::Unpacked &&
      (Exists(beside) || writable(beside.parent_path().string()))) {
    return besideExecutable;
  }
  const std::string dataDirectory = UserDataDirectory(folders);
  if (!dataDirectory.empty()) {
    return (fs::path(dataDirectory) / kUserDataFolder / beside.filename()).string();
  }
  // Without any home the write beside an unpacked game's executable fails,
  // and its error box tells the player where the score could not be kept.
  if (installation == Installation::Unpacked) return besideExecutable;
  return std::nullopt;
}

void CreateFoldersAbove(const std::string& file) {
  std::vector<fs::path> missing;
  for (fs::path folder = fs::path(file).parent_path(); !folder.empty() && !Exists(folder);
       folder = folder.parent_path()) {
    missing.push_back(folder);
  }
  // From the top down; a folder that appeared meanwhile is just as good.
  for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
    if (mkdir(folder->c_str(), kPrivateFolder) != 0 && errno != EEXIST) {
      throw WriteError("Unable to write to " + file);
    }
  }
}

std::string FindTileSheet() {
  const std::vector<std::string> places =
      TileSheetPlaces(fs::current_path().string(), ExecutablePath());
  for (const std::string& place : places) {
    if (Exists(place)) return place;
  }
  return places.front();
}

std::string ScoreFilePath(const std::string& executablePath) {
  return WithExtension(executablePath, ".ini");
}

std::string HallOfFameFilePath(const std::string& scoreFile) {
  return WithExtension(scoreFile, ".halloffame");
}

}  // namespace kv
