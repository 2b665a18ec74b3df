// SPDX-License-Identifier: GPL-3.0-or-later
// A recording written where writing can go wrong: a pipe whose reader has
// gone, a named pipe nobody reads, a reader that stopped reading, a full disk,
// and a program ended by exit() with the game still open. The game is never
// killed or held up, it goes on unrecorded after one error, the file keeps
// whole lines only, and the best score is saved.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Errors.h"
#include "session/GameSession.h"
#include "session/RecordingFile.h"
#include "session/ScriptReader.h"
#include "tests/SpecialFiles.h"
#include "tests/TempFolder.h"
#include "tests/TestSheet.h"
#include "tests/session/ErrorListHost.h"

namespace kv::test {
namespace {

// The game ignores SIGPIPE from its start, so a write to a pipe whose reader
// has gone fails with EPIPE; this program does the same, before any test.
class BrokenPipesIgnored : public ::testing::Environment {
 public:
  void SetUp() override { std::signal(SIGPIPE, SIG_IGN); }
};
[[maybe_unused]] ::testing::Environment* const kBrokenPipesIgnored =
    ::testing::AddGlobalTestEnvironment(new BrokenPipesIgnored);

// A pipe's write end by a name the recording can open, its read end closed
// or kept as the test says.
struct Pipe {
  Pipe() {
    if (pipe(ends) != 0) ends[0] = ends[1] = -1;
  }
  ~Pipe() {
    for (const int end : ends) {
      if (end >= 0) close(end);
    }
  }
  void CloseReader() {
    close(ends[0]);
    ends[0] = -1;
  }
  std::string WriterPath() const { return "/proc/self/fd/" + std::to_string(ends[1]); }
  int ends[2];
};

std::string ErrorOf(RecordingFile& file, const std::string& text) {
  try {
    file.Write(text);
    file.Flush();
  } catch (const WriteError& error) {
    return error.what();
  }
  return "";
}

// Each in a child process: a SIGPIPE shows as a crash, a blocked open or
// write as a hang.
TEST(RecordingFileTest, PipeWithoutReaderIsAWriteErrorNotAKill) {
  EXPECT_EQ(RunWithHangGuard([] {
              Pipe pipe;
              RecordingFile file(pipe.WriterPath());
              pipe.CloseReader();
              return ErrorOf(file, "hiscore 0\n").ends_with(". Broken pipe");
            }),
            ChildEnd::Passed);
}

TEST(RecordingFileTest, NamedPipeWithoutReaderFailsAtOnce) {
  TempFolder folder;
  const std::string path = folder.File("fifo");
  ASSERT_TRUE(MakeSpecial(SpecialKind::NamedPipe, path));
  EXPECT_EQ(RunWithHangGuard([&] {
              RecordingFile file(path);
              return ErrorOf(file, "hiscore 0\n") ==
                     "Unable to write to " + path + ". No program reads from the named pipe";
            }),
            ChildEnd::Passed);
}

// A reader that stopped reading holds the game up no more than a gone one:
// what it leaves waits in memory, up to a limit, then the recording gives up.
TEST(RecordingFileTest, ReaderThatStopsReadingNeverBlocksTheWrites) {
  EXPECT_EQ(RunWithHangGuard([] {
              Pipe pipe;
              RecordingFile file(pipe.WriterPath());
              const std::string second(1000, '#');
              std::string error;
              for (int i = 0; i < 5000 && error.empty(); ++i) error = ErrorOf(file, second + "\n");
              return error.ends_with(". Nothing reads the recording fast enough");
            }),
            ChildEnd::Passed);
}

// The game, recording into a pipe whose reader quits: one error, play goes
// on, and the close still saves the best score.
TEST(RecordingFileTest, GameGoesOnUnrecordedAndSavesItsScoreWhenTheReaderGoes) {
  TempFolder folder;
  const std::string scoreFile = folder.File("kervandal.ini");
  EXPECT_EQ(RunWithHangGuard([&] {
              Pipe pipe;
              ErrorListHost host;
              GameSession session(SessionSetup{kTestSheet, scoreFile, 0}, host);
              session.Create();
              session.Record(std::make_unique<RecordingFile>(pipe.WriterPath()));
              pipe.CloseReader();
              session.MutableState().hiscore = 120;
              for (int i = 0; i < 3 * SessionRecorder::kTicksPerFlush; ++i) session.Tick();
              session.Close();
              return host.errors.size() == 1 && host.errors[0].ends_with(". Broken pipe") &&
                     session.Ticks() == 150 && session.Status() == Outcome::Done;
            }),
            ChildEnd::Passed);
  EXPECT_EQ(ReadWhole(scoreFile), "[Score]\nHiscore=120\n");
}

// A small file system of our own that fills up. Mounting needs the right to
// mount, which only some test machines grant.
class FullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    if (mount("kv-full-disk", folder_.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") !=
        0) {
      GTEST_SKIP() << "cannot mount a small tmpfs for the full disk (" << std::strerror(errno)
                   << "); run the tests as root to include it";
    }
    mounted_ = true;
  }
  void TearDown() override {
    if (mounted_) umount2(folder_.Path().c_str(), MNT_DETACH);
  }

  TempFolder folder_;
  bool mounted_ = false;
};

// The write that fills the disk stops inside a line; what it left of that
// line is cut away, so "key 37" never becomes "key 3".
TEST_F(FullDisk, RecordingKeepsWholeLinesOnlyAndReadsAsCutOff) {
  const std::string path = folder_.File("session.sim");
  std::string error;
  {
    RecordingFile file(path);
    error = ErrorOf(file, "hiscore 0\n");
    for (int i = 0; i < 100000 && error.empty(); ++i) error = ErrorOf(file, "tick 3\nkey 37\n");
  }
  EXPECT_EQ(error, "Unable to write to " + path + ". No space left on device");
  const std::string written = ReadWhole(path);
  ASSERT_GT(written.size(), 1000u);
  ASSERT_TRUE(written.ends_with("\n"));
  std::istringstream in(written);
  ScriptReader reader(in, PartialLine::Withhold);
  int keys = 0;
  while (const std::optional<Command> command = reader.Next()) {
    if (command->kind == CommandKind::Key) {
      EXPECT_EQ(command->number, 37);
      ++keys;
    }
  }
  EXPECT_FALSE(reader.Error());
  EXPECT_GT(keys, 100);
  EXPECT_FALSE(reader.EndsAsRecording());
}

// In a child process: makes and starts a game keeping its score in scoreFile,
// runs steps on it and ends the program with exit(exitCode), the game never
// destroyed, as the window below a running event loop is not. Gives the
// child's wait status, none when it could not be waited for.
std::optional<int> ExitWithAGame(const std::string& scoreFile, int exitCode,
                                 const std::function<void(GameSession&)>& steps) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    static auto* host = new ErrorListHost;
    static auto* session = new GameSession(SessionSetup{kTestSheet, scoreFile, 0}, *host);
    session->Create();
    steps(*session);
    std::exit(exitCode);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return std::nullopt;
  return status;
}

// The toolkit ends the program with exit() when the display goes away; the
// open game, closed quietly from an exit handler, still saves its best score
// and ends its recording whole, among the destructors of static objects.
TEST(CloseQuietlyTest, AtExitSavesTheBestScoreAndEndsTheRecording) {
  TempFolder folder;
  const std::string scoreFile = folder.File("kervandal.ini");
  const std::string recording = folder.File("session.sim");
  const std::optional<int> status = ExitWithAGame(scoreFile, 1, [&](GameSession& session) {
    session.Record(std::make_unique<RecordingFile>(recording));
    session.MutableState().hiscore = 345;
    for (int i = 0; i < 7; ++i) session.Tick();
    static GameSession* closed = &session;
    std::atexit([] { static_cast<void>(closed->CloseQuietly()); });
  });
  ASSERT_TRUE(status) << "the child was not waited for";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1);
  EXPECT_EQ(ReadWhole(scoreFile), "[Score]\nHiscore=345\n");
  std::istringstream in(ReadWhole(recording));
  ScriptReader reader(in, PartialLine::Withhold);
  while (reader.Next()) {
  }
  EXPECT_TRUE(reader.EndsAsRecording());
}

// A game whose creation failed, its error box perhaps still open when the
// display goes, leaves the score file as it was.
TEST(CloseQuietlyTest, GameThatFailedToStartLeavesTheScoreFileAlone) {
  TempFolder folder;
  const std::string scoreFile = folder.File("kervandal.ini");
  WriteWhole(scoreFile, "[Score]\nHiscore=77\n[Other]\nkept=1\n");
  ErrorListHost host;
  GameSession session(SessionSetup{folder.File("missing.bmp"), scoreFile, 0}, host);
  session.Create();
  ASSERT_EQ(host.errors.size(), 1u);
  session.MutableState().hiscore = 5;
  EXPECT_EQ(session.CloseQuietly(), std::nullopt);
  EXPECT_EQ(ReadWhole(scoreFile), "[Score]\nHiscore=77\n[Other]\nkept=1\n");
}

}  // namespace
}  // namespace kv::test
