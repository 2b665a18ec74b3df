// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one home of where the game's files are and what they are called: the
// tile sheet, the best score's file and the hall of fame beside it, in a
// build folder, an unpacked copy or an install. The look-ups take everything
// they depend on as arguments, so that every layout can be tried without
// installing anything; the few that ask the running program (its working
// directory, its executable) say so.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Answers whether the running user may create files in a folder.
using FolderWritable = std::function<bool(const std::string& folder)>;

// The system's answer for the running user. Root passes it everywhere.
bool IsFolderWritable(const std::string& folder);

// Whether an executable is an installed game's: its installed data folder
// exists. That folder is the executable's own folder followed by the install's
// path from its program folder to its data folder, so that an install moved as
// a whole still finds its data. A build folder or an unpacked copy has none
// there.
enum class Installation { Unpacked, Installed };
Installation InstallationOf(const std::string& executablePath);

// The tile sheet's file name, the same in every folder.
inline constexpr const char* kTileSheetName = "Dax_K.bmp";

// Where the tile sheet is looked for, in order: in the working directory (a
// sheet placed there wins), then in the installed data folder. Each folder
// once.
std::vector<std::string> TileSheetPlaces(const std::string& workingDirectory,
                                         const std::string& executablePath);

// Where the running program finds its sheet: the first of its
// TileSheetPlaces that exists, else the first of them, whose load then fails.
std::string FindTileSheet();

// The best score's file as an unpacked game names it: the executable's path
// with its extension replaced by ".ini" (or ".ini" appended when the file
// name has no ".").
std::string ScoreFilePath(const std::string& executablePath);

// The hall of fame lies beside the best score, wherever that is, and is named
// after it: the score file's path with ".ini" replaced by ".halloffame".
std::string HallOfFameFilePath(const std::string& scoreFile);

// What the environment says about the user's own folders; empty when unset.
struct UserFolders {
  std::string xdgDataHome;
  std::string home;
};

// $XDG_DATA_HOME and the home folder ($HOME, else the user database).
UserFolders UserFoldersFromEnvironment();

// The score file to read and to write. An installed game keeps it only in
// the "kervandal" folder of the user's data folder, under the name of
// `besideExecutable`, whoever runs it: a file beside a system's executable
// would be shared by every user and owned by none of the packages. None when
// the user has no data folder at all. An unpacked game (a portable copy, a
// build folder) keeps it at `besideExecutable` when that file exists or its
// folder is writable, else in the user's data folder as an installed one.
std::optional<std::string> ChooseScoreFile(const std::string& besideExecutable,
                                           Installation installation, const UserFolders& folders,
                                           const FolderWritable& writable);

// Creates the missing folders above `file`, readable by the user only as the
// XDG base directory rules ask. Throws WriteError naming the file when one of
// them cannot be made.
void CreateFoldersAbove(const std::string& file);

}  // namespace kv
