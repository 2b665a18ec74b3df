// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include "game/ScoreFile.h"
#include "platform/Errors.h"
#include "tests/IniFolder.h"
#include "tests/SpecialFiles.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// A score file in a fresh folder, removed afterwards.
using ScoreFileFolder = test::IniFolder;

struct LoadCase {
  const char* value;  // nullptr: no file at all
  std::int32_t hiscore;
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << (c.value != nullptr ? c.value : "no file");
  }
};

class LoadHiscoreTable : public ScoreFileFolder, public ::testing::WithParamInterface<LoadCase> {};

// The best score in memory before the read is 12: no file, a stored -1 (in
// whatever form) and a value that is no number keep it. How value texts
// convert is the settings file's own table.
TEST_P(LoadHiscoreTable, StartsFromTheStoredValue) {
  if (GetParam().value) Store(std::string("[Score]\nHiscore=") + GetParam().value + "\n");
  GameState state;
  state.hiscore = 12;
  LoadHiscore(state, path_);
  EXPECT_EQ(state.hiscore, GetParam().hiscore);
}

INSTANTIATE_TEST_SUITE_P(Values, LoadHiscoreTable,
                         ::testing::Values(LoadCase{nullptr, 12}, LoadCase{"350", 350},
                                           LoadCase{"-1", 12}, LoadCase{"0xFFFFFFFF", 12},
                                           LoadCase{"abc", 12}, LoadCase{"-2", -2},
                                           LoadCase{"0", 0}));

TEST_F(ScoreFileFolder, SaveCreatesTheFileAndRunsRoundTrip) {
  GameState state;
  state.hiscore = 350;
  SaveHiscore(state, path_);
  EXPECT_EQ(Stored(), "[Score]\nHiscore=350\n");
  GameState next;
  LoadHiscore(next, path_);
  EXPECT_EQ(next.hiscore, 350);
}

TEST_F(ScoreFileFolder, SaveRewritesAHexOrUnreadableValueAsDecimal) {
  for (const char* stored : {"0x1F", "abc"}) {
    Store(std::string("; settings\n[Score]\nHiscore=") + stored + "\n[Other]\nk=v\n");
    GameState state;
    LoadHiscore(state, path_);
    SaveHiscore(state, path_);
    EXPECT_EQ(Stored(),
              "; settings\n[Score]\nHiscore=" + std::to_string(state.hiscore) + "\n[Other]\nk=v\n");
  }
}

TEST_F(ScoreFileFolder, SaveIntoAnUnwritablePlaceNamesTheScoreFile) {
  std::ofstream(folder_ / "file") << "x";
  const std::string path = (folder_ / "file" / "kervandal.ini").string();
  GameState state;
  try {
    SaveHiscore(state, path);
    FAIL() << "no error";
  } catch (const WriteError& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + path);
  }
}

// What stands in the score file's place is left as it is: the read finds no
// score and the write fails at once, even for a pipe that nobody writes.
class ScoreFileNotRegular : public ScoreFileFolder,
                            public ::testing::WithParamInterface<test::SpecialKind> {};

TEST_P(ScoreFileNotRegular, ReadsAsAbsentAndRefusesTheWrite) {
  if (!test::MakeSpecial(GetParam(), path_)) GTEST_SKIP() << "cannot make one here";
  const mode_t type = test::TypeAt(path_);
  const std::string path = path_;
  EXPECT_EQ(test::RunWithHangGuard([&path] {
              GameState state;
              state.hiscore = 5;
              LoadHiscore(state, path);
              return state.hiscore == 5;
            }),
            test::ChildEnd::Passed);
  EXPECT_EQ(test::RunWithHangGuard([&path] {
              try {
                SaveHiscore(GameState{}, path);
              } catch (const WriteError& error) {
                EXPECT_EQ(error.what(), "Unable to write to " + path);
                return error.what() == "Unable to write to " + path;
              }
              return false;
            }),
            test::ChildEnd::Passed);
  EXPECT_EQ(test::TypeAt(path_), type);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScoreFileNotRegular, ::testing::ValuesIn(test::kSpecialKinds));

// Tests run as root, whom no permission bit stops, so this also shows that the
// file's own bits are heeded and not only what the system would allow us.
TEST_F(ScoreFileFolder, AReadOnlyScoreFileStaysAsItIs) {
  const std::string old = "[Score]\nHiscore=7\n";
  for (const mode_t mode : {0444, 0400, 0000}) {
    Store(old);
    ASSERT_EQ(chmod(path_.c_str(), mode), 0);
    GameState state;
    state.hiscore = 900;
    try {
      SaveHiscore(state, path_);
      ADD_FAILURE() << "no error for mode " << std::oct << mode;
    } catch (const WriteError& error) {
      EXPECT_EQ(std::string(error.what()), "Unable to write to " + path_);
    }
    EXPECT_EQ(Stored(), old);
    struct stat info {};
    ASSERT_EQ(stat(path_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode);
    ASSERT_EQ(chmod(path_.c_str(), 0644), 0);
  }
}

}  // namespace
}  // namespace kv
