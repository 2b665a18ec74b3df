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

namespace kv {
namespace {

namespace fs = std::filesystem;

// The game's own folder inside the user's data folder.
constexpr std::string_view kUserDataFolder = "kervandal";
constexpr std::string_view kDefaultDataBelowHome = ".local/share";
// Per-user folders are private to their user.
constexpr mode_t kPrivateFolder = 0700;

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

std::string HomeFromUserDatabase() {
  const passwd* entry = getpwuid(getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

}  // namespace

bool IsFolderWritable(const std::string& folder) { return access(folder.c_str(), W_OK) == 0; }

std::string InstalledDataDirectory(const std::string& executablePath) {
  // KV_DATA_FROM_BINDIR comes from the build, which knows the install layout.
  return (fs::path(executablePath).parent_path() / KV_DATA_FROM_BINDIR).lexically_normal().string();
}

std::string FindTileSheetDirectory(std::string_view fileName, const std::string& workingDirectory,
                                   const std::string& executablePath) {
  if (Exists(fs::path(workingDirectory) / fileName)) return workingDirectory;
  const std::string installed = InstalledDataDirectory(executablePath);
  if (Exists(fs::path(installed) / fileName)) return installed;
  return workingDirectory;
}

UserFolders UserFoldersFromEnvironment() {
  UserFolders folders;
  if (const char* dataHome = std::getenv("XDG_DATA_HOME")) folders.xdgDataHome = dataHome;
  const char* home = std::getenv("HOME");
  folders.home = home != nullptr && *home != '\0' ? home : HomeFromUserDatabase();
  return folders;
}

std::string UserDataDirectory(const UserFolders& folders) {
  // The XDG base directory rules ignore a relative path as invalid.
  if (fs::path(folders.xdgDataHome).is_absolute()) return folders.xdgDataHome;
  if (folders.home.empty()) return "";
  return (fs::path(folders.home) / kDefaultDataBelowHome).string();
}

std::string ChooseScoreFile(const std::string& besideExecutable, const UserFolders& folders,
                            const FolderWritable& writable) {
  const fs::path beside(besideExecutable);
  if (Exists(beside) || writable(beside.parent_path().string())) return besideExecutable;
  const std::string dataDirectory = UserDataDirectory(folders);
  // Without any home the write beside the executable fails, and its error box
  // tells the player where the score could not be kept.
  if (dataDirectory.empty()) return besideExecutable;
  return (fs::path(dataDirectory) / kUserDataFolder / beside.filename()).string();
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

}  // namespace kv
