// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/ReplaceFile.h"
#include "tests/IniFolder.h"
#include "tests/platform/BeforeRename.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using ReplaceFolder = test::IniFolder;

void Replace(const std::string& path, std::string_view contents,
             const test::BeforeRename& beforeReplace = {}) {
  const std::array<std::string_view, 1> pieces{contents};
  const test::BeforeRenameHook hook(beforeReplace);
  ReplaceFileContents(path, pieces);
}

TEST_F(ReplaceFolder, PiecesAreWrittenOneAfterAnother) {
  Store("old");
  const std::array<std::string_view, 3> pieces{"[Score]\n", "", "Hiscore=1\n"};
  ReplaceFileContents(path_, pieces);
  EXPECT_EQ(Stored(), "[Score]\nHiscore=1\n");
}

TEST_F(ReplaceFolder, TheTemporaryFileIsCompleteBeforeItReplacesTheOld) {
  Store("old");
  std::string seen;
  Replace(path_, "new contents", [&](const std::string& tempPath) {
    EXPECT_EQ(fs::path(tempPath).parent_path(), folder_);
    std::ifstream in(tempPath, std::ios::binary);
    seen.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    EXPECT_EQ(Stored(), "old");
  });
  EXPECT_EQ(seen, "new contents");
  EXPECT_EQ(Stored(), "new contents");
}

TEST_F(ReplaceFolder, FailedRenameRemovesTheTemporaryFile) {
  Store("old");
  // A folder takes the file's place while the write is under way, so the
  // final rename fails after the temporary file has been written.
  auto replaceByFolder = [&](const std::string&) {
    fs::remove(path_);
    fs::create_directories(fs::path(path_) / "inside");
  };
  EXPECT_THROW(Replace(path_, "new", replaceByFolder), WriteError);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"kervandal.ini"});
  EXPECT_TRUE(fs::is_directory(path_));
}

using ReplaceFolderDeathTest = ReplaceFolder;

TEST_F(ReplaceFolderDeathTest, AKilledWriteLeavesTheOldFileAndTheNextWriteClearsUp) {
  const std::string old = "; mine\n[Score]\nHiscore=4242\n";
  Store(old);
  const std::string replacement = "[Score]\nHiscore=1\n" + std::string(100000, ';') + "\n";
  // The child process dies with the new contents on disk under the temporary
  // name, the moment a power cut would do the most harm.
  EXPECT_EXIT(Replace(path_, replacement, [](const std::string&) { std::raise(SIGKILL); }),
              ::testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Stored(), old);
  EXPECT_EQ(FolderEntries().size(), 2u) << "the killed write's temporary file";

  IniFile(path_).WriteInteger("Score", "Hiscore", 7);
  EXPECT_EQ(Stored(), "; mine\n[Score]\nHiscore=7\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"kervandal.ini"});
}

// Only what a dead writer of this very file left goes: a temporary file that a
// live writer holds, one of another file, and other names stay.
TEST_F(ReplaceFolder, AWriteRemovesOnlyStaleTemporaryFilesOfItsFile) {
  const std::vector<std::string> kept = {"kervandal.ini.tmpAb12Cd",  // held below
                                         "kervandal.ini.tmp",       "kervandal.ini.tmpx-1y2z",
                                         "kervandal.ini.tmp12345",  "kervandal.ini.tmp1234567",
                                         "other.ini.tmp5a6b7c"};
  const std::vector<std::string> stale = {"kervandal.ini.tmp000000", "kervandal.ini.tmpQ7zX12"};
  for (const auto& names : {kept, stale}) {
    for (const std::string& name : names) std::ofstream(folder_ / name) << "partial";
  }
  const int held = open((folder_ / kept[0]).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);

  Replace(path_, "new");
  close(held);

  std::vector<std::string> expected = kept;
  expected.push_back("kervandal.ini");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FolderEntries(), expected);
}

// Two game instances closing at the same moment: each write leaves the whole
// file of one of them, and neither fails nor leaves a temporary file.
TEST_F(ReplaceFolder, RacingWritersEachLeaveAWholeFile) {
  const std::string padding(64 * 1024, ';');
  const std::string contents[] = {padding + "\n[Score]\nHiscore=1\n",
                                  padding + "\n[Score]\nHiscore=2\n"};
  for (int round = 0; round < 100; ++round) {
    Store("[Score]\nHiscore=0\n");
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    pid_t writers[2];
    for (int i = 0; i < 2; ++i) {
      writers[i] = fork();
      ASSERT_GE(writers[i], 0);
      if (writers[i] == 0) {
        // Both wait at the gate, then write as one.
        close(gate[1]);
        char byte = 0;
        while (read(gate[0], &byte, 1) < 0) {
        }
        try {
          Replace(path_, contents[i]);
          _exit(0);
        } catch (const WriteError&) {
          _exit(1);
        }
      }
    }
    close(gate[0]);
    close(gate[1]);
    for (const pid_t writer : writers) {
      int status = 0;
      ASSERT_EQ(waitpid(writer, &status, 0), writer);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    const std::string stored = Stored();
    ASSERT_TRUE(stored == contents[0] || stored == contents[1])
        << "round " << round << ": " << stored.size() << " bytes";
    ASSERT_EQ(FolderEntries(), std::vector<std::string>{"kervandal.ini"}) << "round " << round;
  }
}

}  // namespace
}  // namespace kv
