// SPDX-License-Identifier: GPL-3.0-or-later
// kervandal-sim --check against what is not a whole recording: one cut off
// anywhere, a folder, a device or a named pipe in its place, endless input,
// and lines made to blow up its messages.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "session/GameSession.h"
#include "tests/MemorySink.h"
#include "tests/SpecialFiles.h"
#include "tests/TempFolder.h"
#include "tests/TestSheet.h"
#include "tests/recording/EndlessStream.h"
#include "tools/sim/Runner.h"
#include "tools/sim/SimHost.h"

namespace kv::test {
namespace {

struct CheckResult {
  int status;
  std::string out;
  std::string err;
};

CheckResult Check(const std::string& file, std::istream& in) {
  std::ostringstream out, err;
  const int status = sim::RunSim({"--sheet", kTestSheet, "--check", file}, in, out, err);
  return {status, out.str(), err.str()};
}

CheckResult CheckText(const std::string& recording) {
  TempFolder folder;
  WriteWhole(folder.File("round.sim"), recording);
  std::istringstream none;
  return Check(folder.File("round.sim"), none);
}

std::string RecordRound() {
  MemoryRecording recording;
  sim::SimHost host(std::cerr);
  GameSession session(SessionSetup{kTestSheet, std::nullopt, 12}, host);
  session.Create();
  session.Record(std::make_unique<MemorySink>(recording));
  session.Start();
  for (int i = 0; i < 4; ++i) session.Tick();
  session.HandleKeyRelease(37);
  session.Tick();
  session.Close();
  return recording.written;
}

struct Cut {
  const char* what;
  std::size_t dropped;  // bytes taken off the end of the whole recording
};

// The whole recording ends "key 37\ntick 1\n# expect: {...}\nstate\n".
const Cut kCuts[] = {{"state line", 6}, {"inside the state line", 3}, {"its newline", 1}};

TEST(CheckRecordingTest, RecordingCutOffAnywhereIsToldFromAWholeOne) {
  const std::string whole = RecordRound();
  ASSERT_TRUE(whole.ends_with("\nstate\n")) << whole;
  // The whole one checks out, silently.
  const CheckResult checked = CheckText(whole);
  EXPECT_EQ(checked.status, 0) << checked.err;
  EXPECT_EQ(checked.out, "");
  EXPECT_EQ(checked.err, "");
  for (const Cut& cut : kCuts) {
    SCOPED_TRACE(cut.what);
    const CheckResult outcome = CheckText(whole.substr(0, whole.size() - cut.dropped));
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find("cut off"), std::string::npos) << outcome.err;
  }
  // Cut before its end, between lines or inside one: it has no state to
  // check against.
  const std::string start = whole.substr(0, whole.find("# expect: "));
  const CheckResult betweenLines = CheckText(start);
  EXPECT_EQ(betweenLines.status, 2);
  EXPECT_NE(betweenLines.err.find("holds no \"# expect:\" line"), std::string::npos)
      << betweenLines.err;
  EXPECT_NE(betweenLines.err.find("cut off after line 5"), std::string::npos) << betweenLines.err;
  const CheckResult insideALine = CheckText(start.substr(0, start.size() - 2));
  EXPECT_EQ(insideALine.status, 2);
  EXPECT_NE(insideALine.err.find("cut off: its line 5 has no line end"), std::string::npos)
      << insideALine.err;
}

TEST(CheckRecordingTest, SpecialFilesAreRefusedAtOnceWithTheSystemsReason) {
  TempFolder folder;
  for (const SpecialKind kind : kSpecialKinds) {
    const std::string path = folder.File("special" + std::to_string(static_cast<int>(kind)));
    if (!MakeSpecial(kind, path)) continue;
    SCOPED_TRACE(path);
    EXPECT_EQ(
        RunWithHangGuard([&] {
          std::istringstream none;
          const CheckResult outcome = Check(path, none);
          return outcome.status == 2 &&
                 outcome.err.starts_with("kervandal-sim: cannot open script " + path + ": Is a");
        }),
        ChildEnd::Passed);
  }
}

TEST(CheckRecordingTest, EndlessInputWithoutLineEndsIsRefusedAfterOneLine) {
  EXPECT_EQ(RunWithHangGuard([] {
              EndlessStream zeros(std::string(1, '\0'));
              const CheckResult outcome = Check("-", zeros);
              return outcome.status == 2 &&
                     outcome.err == "line 1: the line is longer than 4096 bytes\n";
            }),
            ChildEnd::Passed);
}

// A megabyte of NULs, a long bad word and a recorded state with control
// bytes: every message stays short and printable.
TEST(CheckRecordingTest, MessagesShowOnlyAShortPrintablePartOfTheFile) {
  const std::string whole = RecordRound();
  const std::string noState = whole.substr(0, whole.find("# expect: "));
  const std::string texts[] = {
      std::string(1 << 20, '\0'),
      "hiscore 0\ntick " + std::string(4000, '\x01') + "\n",
      noState + "# expect: {\"ticks\":\x1b[2J" + std::string(3000, '\x07') + "}\nstate\n",
  };
  for (const std::string& text : texts) {
    const CheckResult outcome = CheckText(text);
    EXPECT_NE(outcome.status, 0);
    const std::string shown = outcome.out + outcome.err;
    EXPECT_LT(shown.size(), 13000u);
    for (const char c : shown) {
      ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << static_cast<int>(c) << " in " << shown;
    }
  }
}

}  // namespace
}  // namespace kv::test
