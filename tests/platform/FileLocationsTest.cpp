// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/FileLocations.h"
#include "tests/IniFolder.h"
#include "tests/ScopedVariable.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// ---- The installed data folder ----

// The installed data folder of an executable, where the program looks for its
// sheet after the working directory, here one elsewhere.
std::string InstalledFolder(const std::string& executable) {
  const std::vector<std::string> places = TileSheetPlaces("/working/elsewhere", executable);
  EXPECT_EQ(places.size(), 2u);
  return fs::path(places.back()).parent_path().string();
}

// The build's own install folders, absolute and as the build computed them.
TEST(InstalledFolder, LeadsFromTheProgramFolderToTheDataFolder) {
  const fs::path bin(KV_TEST_INSTALL_BINDIR);
  const fs::path data(KV_TEST_INSTALL_DATADIR);
  EXPECT_EQ(fs::path(InstalledFolder((bin / "kervandal").string())), data);
}

TEST(InstalledFolder, MovesWithTheWholeInstall) {
  // The same layout below another prefix: only the prefix differs.
  const fs::path prefix(KV_TEST_INSTALL_PREFIX);
  const fs::path moved("/opt/moved/here");
  const fs::path bin = moved / fs::path(KV_TEST_INSTALL_BINDIR).lexically_relative(prefix);
  const fs::path data = moved / fs::path(KV_TEST_INSTALL_DATADIR).lexically_relative(prefix);
  EXPECT_EQ(fs::path(InstalledFolder((bin / "kervandal").string())), data);
}

// ---- Installed or not, and the tile sheet ----

// An executable in a fresh folder: the look-ups only read its path.
using InstallLayout = test::IniFolder;

TEST_F(InstallLayout, AnExecutableIsInstalledWhenItsDataFolderIsThere) {
  const std::string executable = (folder_ / "install" / "bin" / "kervandal").string();
  const std::string installed = InstalledFolder(executable);
  // A build folder or an unpacked copy: the program and nothing below it.
  fs::create_directories(folder_ / "install" / "bin");
  EXPECT_EQ(InstallationOf(executable), Installation::Unpacked);
  // A stray file where the data folder goes makes no install either.
  fs::create_directories(fs::path(installed).parent_path());
  std::ofstream(installed) << "not a folder";
  EXPECT_EQ(InstallationOf(executable), Installation::Unpacked);
  fs::remove(installed);
  fs::create_directories(installed);
  EXPECT_EQ(InstallationOf(executable), Installation::Installed);
}

TEST_F(InstallLayout, TheSheetIsLookedForInTheWorkingDirectoryThenTheInstall) {
  const std::string executable = (folder_ / "install" / "bin" / "kervandal").string();
  const std::string working = (folder_ / "elsewhere").string();
  const std::string installed = InstalledFolder(executable);
  EXPECT_EQ(TileSheetPlaces(working, executable),
            (std::vector<std::string>{working + "/Dax_K.bmp", installed + "/Dax_K.bmp"}));
  // Started from the data folder itself, written either way, it is one place.
  EXPECT_EQ(TileSheetPlaces(installed, executable),
            std::vector<std::string>{installed + "/Dax_K.bmp"});
  EXPECT_EQ(TileSheetPlaces(installed + "/", executable).size(), 1u);
}

// ---- The score file ----

enum class Beside { Missing, Exists };
enum class Install { Unpacked, Installed };
enum class Folder { ReadOnly, Writable };
enum class UserFile { Missing, Exists };
enum class DataHome { Unset, Set, Relative };
enum class Home { Known, Unknown };
enum class Chosen { Beside, DataHome, HomeDefault, None };

struct ScoreCase {
  const char* name;
  Install install;
  Beside beside;
  Folder folder;
  UserFile userFile;
  DataHome dataHome;
  Home home;
  Chosen expected;
  friend void PrintTo(const ScoreCase& c, std::ostream* out) { *out << c.name; }
};

// An executable's folder, a home and an XDG data folder in a fresh folder.
// Tests run as root, who may write anywhere, so writability is decided by the
// case and handed in as the probe.
class ScoreFileLookup : public test::IniFolder, public ::testing::WithParamInterface<ScoreCase> {
 protected:
  void SetUp() override {
    test::IniFolder::SetUp();
    bin_ = folder_ / "games";
    home_ = folder_ / "home";
    dataHome_ = folder_ / "xdg-data";
    fs::create_directories(bin_);
    fs::create_directories(home_);
  }

  fs::path bin_, home_, dataHome_;
};

TEST_P(ScoreFileLookup, KeepsTheScoreBesideTheProgramOrInTheUsersDataFolder) {
  const ScoreCase& c = GetParam();
  const fs::path beside = bin_ / "kervandal.ini";
  if (c.beside == Beside::Exists) std::ofstream(beside) << "[Score]\nHiscore=10\n";
  const fs::path home = c.home == Home::Known ? home_ : fs::path();
  std::string dataHome;
  if (c.dataHome == DataHome::Set) dataHome = dataHome_.string();
  if (c.dataHome == DataHome::Relative) dataHome = "relative/data";
  const fs::path userData = c.dataHome == DataHome::Set ? dataHome_ : home_ / ".local/share";
  if (c.userFile == UserFile::Exists) {
    fs::create_directories(userData / "kervandal");
    std::ofstream(userData / "kervandal" / "kervandal.ini") << "[Score]\nHiscore=20\n";
  }
  // Writable only for the executable's own folder, so a probe of any other
  // folder shows up as a wrong choice.
  const FolderWritable writable = [&](const std::string& folder) {
    return c.folder == Folder::Writable && fs::path(folder) == bin_;
  };

  const Installation installation =
      c.install == Install::Installed ? Installation::Installed : Installation::Unpacked;
  const std::optional<std::string> chosen = ChooseScoreFile(
      beside.string(), installation, UserFolders{dataHome, home.string()}, writable);

  if (c.expected == Chosen::None) {
    EXPECT_EQ(chosen, std::nullopt);
    return;
  }
  ASSERT_TRUE(chosen);
  const fs::path expected = c.expected == Chosen::Beside ? beside
                            : c.expected == Chosen::DataHome
                                ? dataHome_ / "kervandal" / "kervandal.ini"
                                : home_ / ".local/share/kervandal/kervandal.ini";
  EXPECT_EQ(fs::path(*chosen), expected);
}

// The unpacked game in a read-only folder with no score file beside it: the
// user's folders decide.
ScoreCase ReadOnly(const char* name, UserFile userFile, DataHome dataHome, Home home,
                   Chosen expected) {
  return {name, Install::Unpacked, Beside::Missing, Folder::ReadOnly, userFile, dataHome,
          home, expected};
}

INSTANTIATE_TEST_SUITE_P(
    Places, ScoreFileLookup,
    ::testing::Values(
        ScoreCase{"existing file in a read-only folder", Install::Unpacked, Beside::Exists,
                  Folder::ReadOnly, UserFile::Exists, DataHome::Set, Home::Known, Chosen::Beside},
        ScoreCase{"no file in a writable folder", Install::Unpacked, Beside::Missing,
                  Folder::Writable, UserFile::Exists, DataHome::Set, Home::Known, Chosen::Beside},
        ReadOnly("read-only, no user file, XDG_DATA_HOME set", UserFile::Missing, DataHome::Set,
                 Home::Known, Chosen::DataHome),
        ReadOnly("read-only, user file, XDG_DATA_HOME set", UserFile::Exists, DataHome::Set,
                 Home::Known, Chosen::DataHome),
        ReadOnly("read-only, no user file, XDG_DATA_HOME unset", UserFile::Missing, DataHome::Unset,
                 Home::Known, Chosen::HomeDefault),
        ReadOnly("read-only, user file, XDG_DATA_HOME unset", UserFile::Exists, DataHome::Unset,
                 Home::Known, Chosen::HomeDefault),
        // The XDG rules ignore a relative path as invalid.
        ReadOnly("read-only, XDG_DATA_HOME relative", UserFile::Missing, DataHome::Relative,
                 Home::Known, Chosen::HomeDefault),
        ReadOnly("read-only, XDG_DATA_HOME set, no home", UserFile::Missing, DataHome::Set,
                 Home::Unknown, Chosen::DataHome),
        // Nowhere else to go: the write fails and its error box names the file.
        ReadOnly("read-only, neither XDG_DATA_HOME nor home", UserFile::Missing, DataHome::Unset,
                 Home::Unknown, Chosen::Beside),
        // An installed game, root's included, never writes beside its program
        // and passes over a stray file left there.
        ScoreCase{"installed, stray file in a writable folder", Install::Installed, Beside::Exists,
                  Folder::Writable, UserFile::Missing, DataHome::Unset, Home::Known,
                  Chosen::HomeDefault},
        ScoreCase{"installed, user file, XDG_DATA_HOME set", Install::Installed, Beside::Missing,
                  Folder::Writable, UserFile::Exists, DataHome::Set, Home::Known, Chosen::DataHome},
        ScoreCase{"installed, neither XDG_DATA_HOME nor home", Install::Installed, Beside::Exists,
                  Folder::Writable, UserFile::Missing, DataHome::Unset, Home::Unknown,
                  Chosen::None}));

struct PathCase {
  const char* executable;
  const char* scoreFile;
  const char* hallOfFame;
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const PathCase& c, std::ostream* out) { *out << c.executable; }
};

class ScoreFilePathTable : public ::testing::TestWithParam<PathCase> {};

// The hall of fame follows the score file wherever the score file lies.
TEST_P(ScoreFilePathTable, ReplacesOrAppendsTheExtension) {
  EXPECT_EQ(ScoreFilePath(GetParam().executable), GetParam().scoreFile);
  EXPECT_EQ(HallOfFameFilePath(GetParam().scoreFile), GetParam().hallOfFame);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ScoreFilePathTable,
    ::testing::Values(PathCase{"/usr/games/kervandal", "/usr/games/kervandal.ini",
                               "/usr/games/kervandal.halloffame"},
                      PathCase{"/opt/games/Tank.exe", "/opt/games/Tank.ini",
                               "/opt/games/Tank.halloffame"},
                      PathCase{"/home/a.b/v1.2/kervandal", "/home/a.b/v1.2/kervandal.ini",
                               "/home/a.b/v1.2/kervandal.halloffame"},
                      PathCase{"/home/a.b/game.tar.gz", "/home/a.b/game.tar.ini",
                               "/home/a.b/game.tar.halloffame"},
                      PathCase{"/srv/x.y/z.bin", "/srv/x.y/z.ini", "/srv/x.y/z.halloffame"},
                      PathCase{"/srv/trailing.", "/srv/trailing.ini", "/srv/trailing.halloffame"},
                      PathCase{"kervandal", "kervandal.ini", "kervandal.halloffame"},
                      PathCase{"kervandal.bin", "kervandal.ini", "kervandal.halloffame"}));

// ---- The environment and the system ----

TEST(UserFoldersFromEnvironment, ReadsXdgDataHomeAndHome) {
  {
    const kv::test::ScopedVariable dataHome("XDG_DATA_HOME", "/srv/data");
    const kv::test::ScopedVariable home("HOME", "/srv/home");
    const UserFolders folders = UserFoldersFromEnvironment();
    EXPECT_EQ(folders.xdgDataHome, "/srv/data");
    EXPECT_EQ(folders.home, "/srv/home");
  }
  {
    // Without HOME the user database still knows the home folder.
    const kv::test::ScopedVariable dataHome("XDG_DATA_HOME", nullptr);
    const kv::test::ScopedVariable home("HOME", nullptr);
    const UserFolders folders = UserFoldersFromEnvironment();
    EXPECT_EQ(folders.xdgDataHome, "");
    EXPECT_TRUE(fs::path(folders.home).is_absolute()) << folders.home;
  }
}

using FolderProbe = test::IniFolder;

TEST_F(FolderProbe, AFolderThatIsMissingIsNotWritable) {
  EXPECT_TRUE(IsFolderWritable(folder_.string()));
  EXPECT_FALSE(IsFolderWritable((folder_ / "missing").string()));
}

TEST_F(FolderProbe, CreatesTheMissingFoldersPrivately) {
  const fs::path file = folder_ / "data" / "kervandal" / "kervandal.ini";
  CreateFoldersAbove(file.string());
  for (const fs::path& folder : {folder_ / "data", folder_ / "data" / "kervandal"}) {
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0) << folder;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
  }
  EXPECT_FALSE(fs::exists(file));
  // Existing folders are fine and stay as they are.
  fs::permissions(folder_ / "data", fs::perms::owner_all | fs::perms::group_read);
  CreateFoldersAbove(file.string());
  EXPECT_EQ(fs::status(folder_ / "data").permissions(),
            fs::perms::owner_all | fs::perms::group_read);
}

TEST_F(FolderProbe, AFolderThatCannotBeMadeFailsNamingTheFile) {
  // A plain file where a folder should go stops even root.
  std::ofstream(folder_ / "data") << "not a folder";
  const std::string file = (folder_ / "data" / "kervandal" / "kervandal.ini").string();
  try {
    CreateFoldersAbove(file);
    FAIL() << "no error";
  } catch (const WriteError& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + file);
  }
}

}  // namespace
}  // namespace kv
