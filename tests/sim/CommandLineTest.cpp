// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and the script language of kervandal-sim: what is refused,
// with which status and message, and that a refused script runs nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Bmp.h"
#include "tests/TestSheet.h"
#include "tests/sim/SimProcess.h"
#include "tools/sim/Runner.h"
#include "tools/sim/ScriptSource.h"

namespace kv::sim::test {
namespace {

namespace fs = std::filesystem;

using ::kv::test::kTestSheet;

struct RunOutcome {
  int status;
  std::string out;
  std::string err;
};

RunOutcome RunInProcess(const std::vector<std::string>& args, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  const int status = RunSim(args, in, out, err);
  return {status, out.str(), err.str()};
}

struct Case {
  const char* what;
  std::vector<std::string> args;  // the test sheet is added unless the case names --sheet
  std::string script;
  int status;
  std::string outContains;  // "" checks that nothing was printed
  std::string errStarts;
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }
};

const Case kCases[] = {
    // Scripts: checked whole before anything runs, so no state line appears.
    {"unknown command", {}, "state\nwarp 3\n", 2, "", "line 2: unknown command \"warp\""},
    {"negative tick count", {}, "tick -1", 2, "", "line 1: tick count \"-1\""},
    {"tick count past 31 bits", {}, "tick 2147483648", 2, "", "line 1: tick count"},
    {"signed tick count", {}, "tick +3", 2, "", "line 1: tick count"},
    {"extra word after tick", {}, "tick 1 2", 2, "", "line 1: tick takes only"},
    {"key without code", {}, "key", 2, "", "line 1: key needs a key code"},
    {"key code past 16 bits", {}, "key 65536", 2, "", "line 1: key code \"65536\""},
    {"word after start", {}, "start now", 2, "", "line 1: start takes no arguments"},
    {"frame without file", {}, "frame", 2, "", "line 1: frame needs a file name"},
    {"late error, lines counted with blanks and comments",
     {},
     "state\n\n# note\n  tick\r\n mask a b\n",
     2,
     "",
     "line 5: mask takes only"},
    // Accepted forms: white space, CR, leading zeros, tick 0, the largest key.
    {"padded line with CR and zeros", {}, "  tick\t007  \r\nstate\n", 0, "{\"ticks\":7,", ""},
    {"tick 0 does nothing", {}, "tick 0\nstate\n", 0, "{\"ticks\":0,", ""},
    {"largest key code", {}, "key 65535\nstate\n", 0, "\"beeps\":0}", ""},
    // The best score of a recording: first, and in place of --hiscore.
    {"hiscore command", {"--hiscore", "5"}, "hiscore -7\nstate\n", 0, "\"hiscore\":-7,", ""},
    {"hiscore after another command",
     {},
     "# loaded 0\ntick\nhiscore 3\n",
     2,
     "",
     "line 3: hiscore must come before every other command"},
    {"second hiscore", {}, "hiscore 1\nhiscore 2\n", 2, "", "line 2: hiscore must come before"},
    {"hiscore past 32 bits", {}, "hiscore 2147483648", 2, "", "line 1: best score \"2147483648\""},
    {"hiscore without value", {}, "hiscore", 2, "", "line 1: hiscore needs a best score"},
    // Options.
    {"hiscore with its smallest value",
     {"--hiscore=-2147483648"},
     "state\n",
     0,
     "\"hiscore\":-2147483648,",
     ""},
    {"hiscore with a plus sign", {"--hiscore", "+12"}, "state\n", 0, "\"hiscore\":12,", ""},
    {"hiscore with two signs", {"--hiscore", "+-5"}, "", 2, "", "kervandal-sim: --hiscore \"+-5\""},
    {"hiscore past 32 bits", {"--hiscore", "2147483648"}, "", 2, "", "kervandal-sim: --hiscore"},
    {"hiscore not a number", {"--hiscore=12a"}, "", 2, "", "kervandal-sim: --hiscore \"12a\""},
    {"hiscore without value", {"--hiscore"}, "", 2, "", "kervandal-sim: --hiscore needs a value"},
    {"hiscore and score file",
     {"--hiscore", "3", "--score-file", "x.ini"},
     "",
     2,
     "",
     "kervandal-sim: --hiscore and --score-file cannot be used together"},
    {"unknown option", {"--speed", "2"}, "", 2, "", "kervandal-sim: unknown option --speed"},
    {"two scripts", {"a.sim", "b.sim"}, "", 2, "", "kervandal-sim: more than one script"},
    {"missing script file", {"/nonexistent/s.sim"}, "", 2, "", "kervandal-sim: cannot open"},
    // --check: a recording that can be checked, and nothing else with it.
    {"check without an expected state",
     {"--check", "-"},
     "hiscore 0\ntick\nstate\n",
     2,
     "",
     "kervandal-sim: - holds no \"# expect:\" line"},
    {"check and a script",
     {"--check", "a.sim", "b.sim"},
     "",
     2,
     "",
     "kervandal-sim: more than one"},
    {"check of a missing file",
     {"--check", "/nonexistent/r.sim"},
     "",
     2,
     "",
     "kervandal-sim: cannot open script /nonexistent/r.sim"},
    {"help", {"--help"}, "", 0, "--check FILE", ""},
    // The key codes a script may give, as the game's keyboard and pads send them.
    {"help's arrows", {"--help"}, "", 0, "37 left, 38 up, 39 right, 40 down", ""},
    {"help's pad buttons", {"--help"}, "", 0, "195 A, 196 B, 197 X, 198 Y", ""},
    {"help's other keys", {"--help"}, "", 0, "255, is any other key", ""},
    // Failures while running: what ran before stays printed.
    {"save without score file",
     {},
     "state\nsave\nstate\n",
     1,
     "{\"ticks\":0,",
     "kervandal-sim: save needs --score-file"},
    {"frame into a missing folder",
     {},
     "frame /nonexistent/f.bmp\n",
     1,
     "",
     "Unable to write to /nonexistent/f.bmp."},
    {"sheet that is not a bitmap",
     {"--sheet", std::string(KV_SOURCE_DIR) + "/tests/sim/CMakeLists.txt"},
     "state\n",
     1,
     "",
     "Bitmap image is not valid.\n"},
    {"missing sheet file",
     {"--sheet", "/nonexistent/sheet.bmp"},
     "state\n",
     1,
     "",
     "Cannot open file \"/nonexistent/sheet.bmp\". "},
};

class CommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, StatusOutputAndMessage) {
  const Case& c = GetParam();
  std::vector<std::string> args = c.args;
  bool namesSheet = false;
  for (const std::string& arg : args) namesSheet = namesSheet || arg.rfind("--sheet", 0) == 0;
  if (!namesSheet) args.insert(args.begin(), {"--sheet", kTestSheet});

  const RunOutcome outcome = RunInProcess(args, c.script);
  EXPECT_EQ(outcome.status, c.status) << outcome.err;
  if (c.outContains.empty()) {
    EXPECT_EQ(outcome.out, "");
  } else {
    EXPECT_NE(outcome.out.find(c.outContains), std::string::npos) << outcome.out;
  }
  if (c.errStarts.empty()) {
    EXPECT_EQ(outcome.err, "");
  } else {
    EXPECT_EQ(outcome.err.rfind(c.errStarts, 0), 0u) << outcome.err;
    EXPECT_TRUE(outcome.err.ends_with("\n")) << outcome.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTest, ::testing::ValuesIn(kCases),
                         [](const auto& testInfo) {
                           return "case" + std::to_string(testInfo.index);
                         });

// Standard input cannot be read twice, so it is held while the script is
// checked: up to its limit, and a script two lines longer is refused before
// anything runs.
TEST(StandardInputTest, ScriptIsHeldUpToItsLimitAndRefusedPastIt) {
  const std::string line = "tick 0\n";
  std::string script;
  while (script.size() + line.size() + 6 <= ScriptSource::kMaxHeldBytes) script += line;
  script += "state\n";
  const RunOutcome held = RunInProcess({"--sheet", kTestSheet}, script);
  EXPECT_EQ(held.status, 0) << held.err;
  EXPECT_EQ(held.out.rfind("{\"ticks\":0,", 0), 0u);
  const RunOutcome refused = RunInProcess({"--sheet", kTestSheet}, script + line + line);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            "kervandal-sim: a script on standard input may hold at most 16 MiB; name a longer "
            "one's file instead\n");
}

// A score file that cannot be written: the state printed before it stays, and
// the game's message for the failed write ends the run.
TEST(SaveTest, UnwritableScoreFileFailsWithTheWriteMessage) {
  const RunOutcome outcome = RunInProcess(
      {"--sheet", kTestSheet, "--score-file", "/nonexistent/kervandal.ini"}, "state\nsave\n");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out.rfind("{\"ticks\":0,", 0), 0u) << outcome.out;
  EXPECT_NE(outcome.err.find("/nonexistent/kervandal.ini"), std::string::npos) << outcome.err;
  EXPECT_TRUE(outcome.err.ends_with(".\n")) << outcome.err;
}

// A bitmap that ends early is refused with the loader's message.
TEST(SheetLoadTest, TruncatedSheetReportsAReadError) {
  TempFolder work;
  const std::string whole = ReadWhole(kTestSheet);
  const fs::path cut = work.Path() / "cut.bmp";
  std::ofstream(cut, std::ios::binary) << whole.substr(0, whole.size() / 2);
  const RunOutcome outcome = RunInProcess({"--sheet", cut.string()}, "state\n");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, "Stream read error.\n");
}

// A file of no bytes is an empty picture: the run goes on, and the sheet that
// it writes is the 256 x 256 black picture that nothing was loaded into.
TEST(SheetLoadTest, EmptySheetFileGivesABlackSheet) {
  TempFolder work;
  const fs::path empty = work.Path() / "empty.bmp";
  std::ofstream(empty, std::ios::binary).flush();
  const fs::path written = work.Path() / "sheet.bmp";
  const RunOutcome outcome =
      RunInProcess({"--sheet", empty.string()}, "start\ntick 3\nsheet " + written.string() + "\n");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const Image sheet = LoadBmp(written.string());
  EXPECT_EQ(sheet, Image(256, 256));
}

}  // namespace
}  // namespace kv::sim::test
