// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game finds its files once it is installed: the tile sheet and the
// score file. The look-ups take everything they depend on as arguments, so
// that every layout can be tried without installing anything.

#include <functional>
#include <string>
#include <string_view>

namespace kv {

// Answers whether the running user may create files in a folder.
using FolderWritable = std::function<bool(const std::string& folder)>;

// The system's answer for the running user. Root passes it everywhere.
bool IsFolderWritable(const std::string& folder);

// The installed data folder that belongs to an executable: the executable's
// folder followed by the install's path from its program folder to its data
// folder, so that an install moved as a whole still finds its data.
std::string InstalledDataDirectory(const std::string& executablePath);

// The folder that holds the tile sheet `fileName`: the working directory when
// the file is there (a sheet placed there wins), else the installed data
// folder when it is there. When neither holds it, the working directory, so
// that the load's error names the file a player can put in place.
std::string FindTileSheetDirectory(std::string_view fileName, const std::string& workingDirectory,
                                   const std::string& executablePath);

// What the environment says about the user's own folders; empty when unset.
struct UserFolders {
  std::string xdgDataHome;
  std::string home;
};

// $XDG_DATA_HOME and the home folder ($HOME, else the user database).
UserFolders UserFoldersFromEnvironment();

// The user's data folder: xdgDataHome when it is an absolute path, else
// home/.local/share. Empty when neither is usable.
std::string UserDataDirectory(const UserFolders& folders);

// The score file to read and to write: `besideExecutable` when that file
// exists or its folder is writable (a portable copy or a build folder);
// otherwise a file of the same name in the "kervandal" folder of the user's
// data folder, which an upgrade of a system-wide install leaves alone.
std::string ChooseScoreFile(const std::string& besideExecutable, const UserFolders& folders,
                            const FolderWritable& writable);

// Creates the missing folders above `file`, readable by the user only as the
// XDG base directory rules ask. Throws WriteError naming the file when one of
// them cannot be made.
void CreateFoldersAbove(const std::string& file);

}  // namespace kv
