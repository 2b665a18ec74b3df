// SPDX-License-Identifier: GPL-3.0-or-later
// Golden sessions: committed scripts played by the real kervandal-sim, whose
// state lines and frames must match the committed ones byte for byte. The
// frames use the fixed test sheet beside this file, so new game art does not
// disturb them. After a deliberate change of the rules, run the test with
// KV_REGENERATE_GOLDEN=1 to rewrite the expected files, then check them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/ScoreFile.h"
#include "tests/TestSheet.h"
#include "tests/sim/SimProcess.h"

namespace kv::sim::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSimTests = fs::path(KV_SOURCE_DIR) / "tests" / "sim";
const fs::path kGolden = kSimTests / "golden";
using ::kv::test::kTestSheet;

struct GoldenSession {
  const char* name;
  std::vector<std::string> options;
  std::optional<std::int32_t> savedHiscore;  // the score file's value after the run
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const GoldenSession& session, std::ostream* out) { *out << session.name; }
};

// first-start: creation, idle ticks, the first START's shells and frames.
// stage-two: five dockings raise the stage and beat the score file's 30.
// game-over: two falls, the tick that ends the round, and a new START.
// round-recording: a round that begins from the generator it names.
const GoldenSession kSessions[] = {
    {"first-start", {"--hiscore", "37"}, std::nullopt},
    {"stage-two", {"--score-file", "kervandal.ini"}, 50},
    {"game-over", {}, std::nullopt},
    {"round-recording", {}, std::nullopt},
};

std::set<std::string> BitmapsIn(const fs::path& folder, const std::string& prefix) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".bmp" && name.rfind(prefix, 0) == 0) names.insert(name);
  }
  return names;
}

class GoldenSessionTest : public ::testing::TestWithParam<GoldenSession> {};

TEST_P(GoldenSessionTest, MatchesCommittedStatesAndFrames) {
  const GoldenSession& session = GetParam();
  const std::string name = session.name;
  TempFolder work;
  if (fs::exists(kGolden / (name + ".ini"))) {
    fs::copy_file(kGolden / (name + ".ini"), work.Path() / "kervandal.ini");
  }
  std::vector<std::string> args = session.options;
  args.insert(args.end(), {"--sheet", kTestSheet, (kGolden / (name + ".sim")).string()});

  const ProcessResult result = RunSimProgram(args, work.Path());
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");

  const std::set<std::string> frames = BitmapsIn(work.Path(), name + "-");
  if (std::getenv("KV_REGENERATE_GOLDEN") != nullptr) {
    std::ofstream(kGolden / (name + ".out"), std::ios::binary) << result.out;
    for (const std::string& frame : frames) {
      fs::copy_file(work.Path() / frame, kGolden / frame, fs::copy_options::overwrite_existing);
    }
  }
  EXPECT_EQ(result.out, ReadWhole(kGolden / (name + ".out")));
  EXPECT_EQ(frames, BitmapsIn(kGolden, name + "-"));
  for (const std::string& frame : frames) {
    EXPECT_TRUE(ReadWhole(work.Path() / frame) == ReadWhole(kGolden / frame))
        << frame << " differs from the committed frame";
  }
  if (session.savedHiscore) {
    GameState saved;
    LoadHiscore(saved, (work.Path() / "kervandal.ini").string());
    EXPECT_EQ(saved.hiscore, *session.savedHiscore);
  }
}

INSTANTIATE_TEST_SUITE_P(Sessions, GoldenSessionTest, ::testing::ValuesIn(kSessions),
                         [](const auto& testInfo) {
                           std::string name = testInfo.param.name;
                           std::erase(name, '-');
                           return name;
                         });

// Without --sheet the sheet comes from the working directory, as in the game
// (the build folder has no installed one beside it), and a missing one stops
// the run with the game's own message.
TEST(SimProgramTest, MissingSheetInWorkingDirectoryFailsWithTheGamesMessage) {
  TempFolder work;
  const ProcessResult result = RunSimProgram({}, work.Path(), "state\n");
  const std::string expectedStart =
      "Cannot open file \"" + (fs::canonical(work.Path()) / "Dax_K.bmp").string() + "\". ";
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err.rfind(expectedStart, 0), 0u) << result.err;
  EXPECT_TRUE(result.err.ends_with(".\n")) << result.err;
}

TEST(SimProgramTest, ReadsTheSheetFromTheWorkingDirectory) {
  TempFolder work;
  fs::copy_file(kTestSheet, work.Path() / "Dax_K.bmp");
  const ProcessResult result = RunSimProgram({"-"}, work.Path(), "sheet copy.bmp\n");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(ReadWhole(work.Path() / "copy.bmp") == ReadWhole(kTestSheet));
}

}  // namespace
}  // namespace kv::sim::test
