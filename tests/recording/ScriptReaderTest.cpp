// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a recording a line at a time: a stream without line ends is refused
// after one line's worth of bytes, a last line without its newline is held
// back where it may be the rest of a longer command, a recording knows
// whether it has the end the game writes, and no message quotes more than a
// short, printable part of a bad line.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "session/ScriptReader.h"
#include "tests/SpecialFiles.h"
#include "tests/TempFolder.h"
#include "tests/recording/EndlessStream.h"

namespace kv::test {
namespace {

std::vector<Command> ReadAll(ScriptReader& reader) {
  std::vector<Command> commands;
  while (std::optional<Command> command = reader.Next()) commands.push_back(*command);
  return commands;
}

// Endless input is refused once a line outgrows the limit; one made of whole
// lines is read for as long as the reader asks, in the same memory.
TEST(ScriptReaderTest, EndlessStreamWithoutLineEndsIsRefusedAfterOneLine) {
  EXPECT_EQ(RunWithHangGuard([] {
              EndlessStream zeros(std::string(1, '\0'));
              ScriptReader reader(zeros);
              const bool refused = !reader.Next() && reader.Error() && reader.Error()->line == 1 &&
                                   reader.Error()->message == "the line is longer than 4096 bytes";
              EndlessStream ticks("tick 1\n");
              ScriptReader endless(ticks);
              for (int i = 0; i < 50000; ++i) {
                if (!endless.Next()) return false;
              }
              return refused;
            }),
            ChildEnd::Passed);
}

TEST(ScriptReaderTest, LineOfExactlyTheLimitIsRead) {
  std::istringstream in("# " + std::string(ScriptReader::kMaxLineLength - 2, 'x') + "\nstart\n");
  ScriptReader reader(in);
  EXPECT_EQ(ReadAll(reader).size(), 1u);
  EXPECT_FALSE(reader.Error());
}

// "key 3" is what a cut leaves of "key 37": a recording must not play it.
TEST(ScriptReaderTest, LastLineWithoutItsNewlineIsWithheldOnlyWhenAsked) {
  const std::string text = "hiscore 0\ntick 3\nkey 3";
  std::istringstream forRecording(text);
  ScriptReader recording(forRecording, PartialLine::Withhold);
  EXPECT_EQ(ReadAll(recording).size(), 2u);
  EXPECT_EQ(recording.CutLine(), 3);
  EXPECT_FALSE(recording.EndsAsRecording());

  std::istringstream typed(text);
  ScriptReader script(typed, PartialLine::Run);
  const std::vector<Command> commands = ReadAll(script);
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[2].number, 3);
}

struct Ending {
  const char* what;
  std::string text;
  bool whole;
  friend void PrintTo(const Ending& e, std::ostream* out) { *out << e.what; }
};

const std::string kStart = "hiscore 0\ntick 3\nkey 37\n";
const Ending kEndings[] = {
    {"whole", kStart + "# expect: {}\nstate\n", true},
    {"whole, blank line after", kStart + "# expect: {}\nstate\n\n", true},
    {"state line missing", kStart + "# expect: {}\n", false},
    {"state cut in its line", kStart + "# expect: {}\nsta", false},
    {"expect line missing", kStart, false},
    {"command after the end", kStart + "# expect: {}\nstate\ntick\n", false},
    {"state before expect", kStart + "state\n# expect: {}\n", false},
};

class RecordingEndTest : public ::testing::TestWithParam<Ending> {};

TEST_P(RecordingEndTest, TellsAWholeRecordingFromOneCutOff) {
  std::istringstream in(GetParam().text);
  ScriptReader reader(in, PartialLine::Withhold);
  ReadAll(reader);
  EXPECT_FALSE(reader.Error());
  EXPECT_EQ(reader.EndsAsRecording(), GetParam().whole);
}

INSTANTIATE_TEST_SUITE_P(Endings, RecordingEndTest, ::testing::ValuesIn(kEndings));

struct BadLine {
  const char* what;
  std::string line;
  std::string message;
  friend void PrintTo(const BadLine& b, std::ostream* out) { *out << b.what; }
};

const BadLine kBadLines[] = {
    {"control bytes in a command", std::string("wa\x01rp\x7f", 6),
     "unknown command \"wa\\x01rp\\x7f\""},
    {"quote and backslash", "key 3\"\\", "key code \"3\\\"\\\\\" is not a number from 0 to 65535"},
    {"long word", "tick " + std::string(4000, '9'),
     "tick count \"999999999999999999999999\"... is not a number from 0 to 2147483647"},
    {"long word of NULs", std::string(4000, '\0'),
     "unknown command \"" +
         [] {
           std::string escaped;
           for (int i = 0; i < 24; ++i) escaped += "\\x00";
           return escaped;
         }() +
         "\"..."},
    {"bytes past ASCII", "hiscore \xc3\xa9",
     "best score \"\\xc3\\xa9\" is not a 32-bit whole number"},
    {"generator past 32 bits", "rng 4294967296",
     "generator state \"4294967296\" is not a number from 0 to 4294967295"},
    {"negative generator", "rng -1", "generator state \"-1\" is not a number from 0 to 4294967295"},
    {"generator without its state", "rng", "rng needs a generator state"},
    {"generator with two states", "rng 1 2", "rng takes only a generator state"},
};

// A round's recording sets the generator as START found it; the whole range
// of its 32 bits reads back.
TEST(ScriptReaderTest, ReadsTheGeneratorsStateOverItsWholeRange) {
  std::istringstream in("hiscore 5\nrng 0\nrng 4294967295\nrng 00012\nstart\n");
  ScriptReader reader(in);
  const std::vector<Command> commands = ReadAll(reader);
  ASSERT_FALSE(reader.Error());
  ASSERT_EQ(commands.size(), 5u);
  EXPECT_EQ(commands[1], (Command{CommandKind::Rng, 0, "", 2}));
  EXPECT_EQ(commands[2], (Command{CommandKind::Rng, 4294967295, "", 3}));
  EXPECT_EQ(commands[3], (Command{CommandKind::Rng, 12, "", 4}));
}

class BadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadLineTest, MessageQuotesAShortPrintablePart) {
  std::istringstream in(GetParam().line + "\n");
  ScriptReader reader(in);
  EXPECT_FALSE(reader.Next());
  ASSERT_TRUE(reader.Error());
  EXPECT_EQ(reader.Error()->message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Lines, BadLineTest, ::testing::ValuesIn(kBadLines));

// A script of more than 2^31 lines (2 GB of empty ones) goes on counting, and
// its messages name the line as it is.
TEST(LineCounterTest, CountsPastTwoToTheThirtyOne) {
  LineCounter lines(2'147'483'646);
  for (int i = 0; i < 3; ++i) lines.Add();
  EXPECT_EQ(lines.Count(), 2'147'483'649);
  EXPECT_EQ(Describe(ScriptError{lines.Count(), "unknown command \"x\""}),
            "line 2147483649: unknown command \"x\"");
}

// What the game window and --check open: anything but a regular file is
// refused with the system's reason, at once.
TEST(OpenScriptFileTest, RefusesWhatIsNoRegularFileWithTheSystemsReason) {
  const char* const kReasons[] = {"Is a named pipe", "Is a socket", "Is a directory",
                                  "Is a device"};
  TempFolder folder;
  for (const SpecialKind kind : kSpecialKinds) {
    const std::string path = folder.File("special" + std::to_string(static_cast<int>(kind)));
    if (!MakeSpecial(kind, path)) continue;
    SCOPED_TRACE(path);
    EXPECT_EQ(RunWithHangGuard([&] {
                std::optional<ScriptError> error;
                return !OpenScriptFile(path, error) && error &&
                       error->message ==
                           "cannot open script " + path + ": " + kReasons[static_cast<int>(kind)];
              }),
              ChildEnd::Passed);
  }
}

}  // namespace
}  // namespace kv::test
