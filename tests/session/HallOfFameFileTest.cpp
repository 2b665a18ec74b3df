// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame's file: its text, which keeps any name and any recording
// byte for byte, and its store, which never loses what it cannot use (a
// damaged or foreign file is moved aside, never overwritten), never writes
// through something that is no file, and tells each problem once.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "session/HallOfFameFile.h"
#include "tests/SpecialFiles.h"
#include "tests/TempFolder.h"

namespace kv {
namespace {

using test::ReadWhole;
using test::WriteWhole;

// These tests drive the hall of fame's text functions directly and its store through real files.
// One sample table is turned into text once, and the texts and files that are cut short are made
// from that text. The store tests share a fixture that names one path in a temporary folder. They
// bring that path into some state, call the store, collect its problems and then look at what lies
// in the folder. The parameterized fixtures add the kind of damage, special file or lock to the
// same path.
HallOfFameEntry Entry(std::int64_t id, std::int32_t score, std::string name,
                      std::string recording) {
  // The date follows from the id, so entry 8 is played at 1700000008, the number the expected text
  // below spells out. Stage 3 means that stages were cleared, so a table takes these entries.
  return HallOfFameEntry{id, std::move(name), RoundResult{score, 3, 11, 4567}, 1700000000 + id,
                         std::move(recording)};
}

// Every byte value, in a name and in a recording: control bytes, quotes,
// backslashes, line ends, bytes that are no UTF-8.
std::string EveryByte() {
  std::string bytes;
  // The counter is an int because a single byte could not reach 256, and the loop would not end.
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

HallOfFame SampleTable() {
  HallOfFame table;
  // Scores fall from 900 to 300 because the parser refuses entries that are not best first. The
  // second recording holds lines that look like the file's own end and a further entry, so only
  // its byte count can tell where it stops. The last name is the literal characters of an escape
  // between quotes, which must not come back as the letter A.
  table.entries = {
      Entry(3, 900, "Zoë 🚀 «Kervan»", "hiscore 5\nrng 77\nstart\ntick 3\n"),
      Entry(1, 500, EveryByte(), EveryByte() + "\nend\nentry 1 2 3\n"),
      Entry(2, 400, "", ""),
      Entry(4, 300, "\"\\x41\\\"", "no line end at all"),
  };
  // A score below zero is a legal recent round, so the sign has to survive the trip too.
  table.statistics = PlayStatistics{12, 30, 99999, {{1, -4, 1}, {2, 77, 3}}};
  return table;
}

TEST(HallOfFameTextTest, ReadsBackWhatItWroteByteForByte) {
  const HallOfFame table = SampleTable();
  const std::string text = HallOfFameText(table);
  const std::optional<HallOfFame> parsed = ParseHallOfFame(text);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, table);
  // Writing the parsed table again shows that a table has one text, which a comparison of the
  // values alone would not.
  EXPECT_EQ(HallOfFameText(*parsed), text);
  EXPECT_EQ(ParseHallOfFame(HallOfFameText(HallOfFame{})), HallOfFame{});
}

TEST(HallOfFameTextTest, WritesOneLinePerItemAndEachRecordingCountedInBytes) {
  HallOfFame table;
  // The quotes and the backslash in the name each gain a backslash and the tab becomes \x09, while
  // the two bytes of the é stay as they are. The recording is 6 + 7 = 13 bytes. The line end
  // written after it is not counted, which is why the expected text has two in a row there.
  table.entries = {Entry(8, 120, "Ann \"A\\B\"\t\xc3\xa9", "start\ntick 2\n")};
  table.statistics = PlayStatistics{2, 1, 3000, {{1700000001, 0, 1}, {1700000008, 120, 3}}};
  EXPECT_EQ(HallOfFameText(table),
            "kervandal hall of fame 1\n"
            "rounds 2 1 3000\n"
            "recent 1700000001 0 1\n"
            "recent 1700000008 120 3\n"
            "entry 8 1700000008 120 3 11 4567 \"Ann \\\"A\\\\B\\\"\\x09\xc3\xa9\"\n"
            "recording 13\n"
            "start\ntick 2\n\n"
            "end\n");
}

// GoogleTest finds the friend PrintTo by the argument's type and prints the short label instead of
// the whole text.
struct BadText {
  const char* what;
  std::string text;
  friend void PrintTo(const BadText& b, std::ostream* out) { *out << b.what; }
};

// This must stand above the arrays that cut pieces from it: dynamic initialization within one
// source file runs in the order of definition, and an earlier user would read a string not yet
// built.
const std::string kGood = HallOfFameText(SampleTable());

// Several texts are right but for one detail. 9223372036854775808 is 2 to the 63rd, one more than
// a signed 64-bit number holds. The doubled id comes with scores 6 and 5, a proper order, so only
// the id can be the reason. \x41 is a plain A, which needs no escape. The first cut takes away
// nothing but the last line end.
const BadText kBadTexts[] = {
    {"empty", ""},
    {"cut off before its end", kGood.substr(0, kGood.size() - 1)},
    {"cut off inside a recording", kGood.substr(0, kGood.find("tick 3") + 2)},
    {"a newer version", "kervandal hall of fame 2\nrounds 0 0 0\nend\n"},
    {"something else", "[Score]\nHiscore=50\n"},
    {"bytes after its end", "kervandal hall of fame 1\nrounds 0 0 0\nend\nx"},
    {"a number with a leading zero", "kervandal hall of fame 1\nrounds 01 0 0\nend\n"},
    {"a negative count", "kervandal hall of fame 1\nrounds -1 0 0\nend\n"},
    {"a count past 64 bits", "kervandal hall of fame 1\nrounds 9223372036854775808 0 0\nend\n"},
    {"two spaces", "kervandal hall of fame 1\nrounds 0  0 0\nend\n"},
    {"a recording longer than the file",
     "kervandal hall of fame 1\nrounds 0 0 0\nentry 1 1 5 2 0 0 \"a\"\nrecording 99\nstart\nend\n"},
    {"a recording longer than an entry may hold",
     "kervandal hall of fame 1\nrounds 0 0 0\nentry 1 1 5 2 0 0 \"a\"\nrecording 2097153\n"},
    {"an entry that cleared no stage",
     "kervandal hall of fame 1\nrounds 0 0 0\nentry 1 1 5 1 0 0 \"a\"\nrecording 0\n\nend\n"},
    {"entries out of order",
     "kervandal hall of fame 1\nrounds 0 0 0\n"
     "entry 1 1 5 2 0 0 \"a\"\nrecording 0\n\nentry 2 1 6 2 0 0 \"b\"\nrecording 0\n\nend\n"},
    {"one id twice",
     "kervandal hall of fame 1\nrounds 0 0 0\n"
     "entry 1 1 6 2 0 0 \"a\"\nrecording 0\n\nentry 1 1 5 2 0 0 \"b\"\nrecording 0\n\nend\n"},
    {"a raw control byte in a name",
     "kervandal hall of fame 1\nrounds 0 0 0\nentry 1 1 5 2 0 0 \"a\tb\"\nrecording 0\n\nend\n"},
    {"an escape that need not be one",
     "kervandal hall of fame 1\nrounds 0 0 0\nentry 1 1 5 2 0 0 \"\\x41\"\nrecording 0\n\nend\n"},
    {"a name without its closing quote",
     "kervandal hall of fame 1\nrounds 0 0 0\nentry 1 1 5 2 0 0 \"a\nrecording 0\n\nend\n"},
    {"a recent round after an entry",
     "kervandal hall of fame 1\nrounds 0 0 0\nentry 1 1 5 2 0 0 \"a\"\nrecording 0\n\n"
     "recent 1 1 1\nend\n"},
};

class BadTextTest : public ::testing::TestWithParam<BadText> {};

// The parser gives no table at all for such a text, not the part it could read before the fault.
TEST_P(BadTextTest, IsNoHallOfFame) { EXPECT_FALSE(ParseHallOfFame(GetParam().text)); }

INSTANTIATE_TEST_SUITE_P(Texts, BadTextTest, ::testing::ValuesIn(kBadTexts));

class HallOfFameFileTest : public ::testing::Test {
 protected:
  std::string Path() const { return folder_.File("kervandal.halloffame"); }
  // The names are sorted because a directory iterator promises no order. Tests compare the full
  // list, so a stray temporary file would fail them as well.
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(folder_.Path())) {
      names.push_back(item.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  test::TempFolder folder_;
};

TEST_F(HallOfFameFileTest, EachChangeReadsTheFileAgainSoTwoGamesLoseNeithersRounds) {
  // The path lies two folders down, and this test does not create them itself. A file that is not
  // there yet reads as an empty table and counts as no problem.
  HallOfFameFile first(folder_.File("new/folder/kervandal.halloffame"));
  HallOfFameFile second(first.Path());
  EXPECT_EQ(first.Read(), HallOfFame{});
  EXPECT_TRUE(first.Put(Entry(1, 100, "one", "r1")));
  EXPECT_TRUE(second.Put(Entry(2, 200, "two", "r2")));
  // Had the first store written back the table it knew from its own Put, the entry the second one
  // added in between would be gone.
  EXPECT_TRUE(first.CountRound(RoundResult{100, 3, 11, 50}, 1700000001));
  EXPECT_TRUE(second.Rename(1, "Uno"));
  EXPECT_FALSE(second.Rename(99, "nobody"));
  // The round goes on and is written again: the player's new name stays.
  EXPECT_TRUE(first.Put(Entry(1, 150, "one", "r1 longer")));
  // A round that cleared no stage changes nothing.
  HallOfFameEntry unqualified = Entry(5, 900, "none", "r5");
  // With 900 points it would lead the table, so the refusal can only come from its stage.
  unqualified.result.stage = 1;
  EXPECT_FALSE(first.Put(unqualified));
  const HallOfFame table = first.Read();
  ASSERT_EQ(table.entries.size(), 2u);
  EXPECT_EQ(table.entries[0].name, "two");
  EXPECT_EQ(table.entries[1].name, "Uno");
  EXPECT_EQ(table.entries[1].result.score, 150);
  // Three accepted Puts and one CountRound leave this at 1: writing an entry does not count a
  // round.
  EXPECT_EQ(table.statistics.roundsPlayed, 1);
  EXPECT_TRUE(first.TakeProblems().empty());
  EXPECT_TRUE(second.TakeProblems().empty());
  EXPECT_TRUE(first.Clear());
  // The comparison is with a wholly empty value, so Clear has to drop the statistics along with
  // the entries, and the other store has to see it.
  EXPECT_EQ(second.Read(), HallOfFame{});
}

struct Hostile {
  const char* what;
  std::string bytes;
  std::int64_t size = -1;  // a sparse file of this size instead of the bytes
  friend void PrintTo(const Hostile& h, std::ostream* out) { *out << h.what; }
};

// The last case is one byte over the store's limit. The limit is widened to 64 bits before the 1
// is added, so the sum is not formed in a narrower type.
const Hostile kHostiles[] = {
    {"cut off", kGood.substr(0, kGood.size() / 2)},
    {"foreign", "[Score]\nHiscore=50\n"},
    {"of NULs", std::string(5000, '\0')},
    {"larger than any", "", std::int64_t{HallOfFameFile::kMaxFileBytes} + 1},
};

// The fixture already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class HostileFileTest : public HallOfFameFileTest, public ::testing::WithParamInterface<Hostile> {
 protected:
  void MakeHostile(const std::string& path) const {
    if (GetParam().size < 0) {
      WriteWhole(path, GetParam().bytes);
    } else {
      // resize_file needs a file that exists, hence the empty write first. The added length reads
      // as zero bytes.
      WriteWhole(path, "");
      std::filesystem::resize_file(path, static_cast<std::uintmax_t>(GetParam().size));
    }
  }
};

// The damaged file goes aside whole, under a name that no earlier one has,
// the problem is told once, and the new file holds what was put.
TEST_P(HostileFileTest, IsMovedAsideOnceAndNothingKeptIsLost) {
  MakeHostile(Path());
  // This takes the first name the store would choose, so the damaged file has to go to the one
  // ending in -1.
  WriteWhole(Path() + ".damaged", "an older damaged file");
  HallOfFameFile store(Path());
  // Reading alone moves the file aside; no change to the table is needed for it.
  EXPECT_EQ(store.Read(), HallOfFame{});
  const std::vector<std::string> problems = store.TakeProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find(Path() + ".damaged-1"), std::string::npos) << problems[0];
  EXPECT_EQ(ReadWhole(Path() + ".damaged"), "an older damaged file");
  if (GetParam().size < 0) {
    EXPECT_EQ(ReadWhole(Path() + ".damaged-1"), GetParam().bytes);
  } else {
    // For the oversized file the length is compared, which spares loading all of it into memory.
    EXPECT_EQ(std::filesystem::file_size(Path() + ".damaged-1"),
              static_cast<std::uintmax_t>(GetParam().size));
  }
  EXPECT_TRUE(store.Put(Entry(1, 100, "one", "r1")));
  // TakeProblems hands the problems over and forgets them, and the Put after the move met a free
  // path, so nothing new is told.
  EXPECT_TRUE(store.TakeProblems().empty());
  EXPECT_EQ(store.Read().entries.size(), 1u);
  EXPECT_EQ(FilesInFolder(),
            (std::vector<std::string>{"kervandal.halloffame", "kervandal.halloffame.damaged",
                                      "kervandal.halloffame.damaged-1"}));
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, ::testing::ValuesIn(kHostiles));

// Something that is no file in the file's place is neither read nor written
// through nor moved, and blocks nothing: a named pipe without a writer
// would hold up a reader that waited for one.
class SpecialInPlaceTest : public HallOfFameFileTest,
                           public ::testing::WithParamInterface<test::SpecialKind> {};

TEST_P(SpecialInPlaceTest, IsLeftAloneAndToldOnce) {
  if (!test::MakeSpecial(GetParam(), Path())) GTEST_SKIP() << "cannot make one here";
  const mode_t kind = test::TypeAt(Path());
  const std::string path = Path();
  // Each call that touches the special file runs under the guard, and the checks are folded into
  // one bool, which comes back as Passed. Three calls meet the same obstacle, yet only one problem
  // may be kept.
  const test::ChildEnd end = test::RunWithHangGuard([&path] {
    HallOfFameFile store(path);
    const bool emptyTable = store.Read() == HallOfFame{};
    const bool put = store.Put(Entry(1, 100, "one", "r1"));
    const bool counted = store.CountRound(RoundResult{}, 1);
    const std::vector<std::string> problems = store.TakeProblems();
    return emptyTable && !put && !counted && problems.size() == 1 &&
           problems[0].find(path) != std::string::npos;
  });
  EXPECT_EQ(end, test::ChildEnd::Passed);
  EXPECT_EQ(test::TypeAt(Path()), kind);
  // The full listing shows that no .damaged name and no temporary file appeared beside it.
  EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"kervandal.halloffame"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialInPlaceTest, ::testing::ValuesIn(test::kSpecialKinds));

enum class Unwritable { ReadOnlyFile, ReadOnlyFolder };

void PrintTo(Unwritable place, std::ostream* out) {
  *out << (place == Unwritable::ReadOnlyFile ? "ReadOnlyFile" : "ReadOnlyFolder");
}

class UnwritableTest : public HallOfFameFileTest,
                       public ::testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritableTest, IsToldOnceAndTheFileKept) {
  HallOfFameFile store(Path());
  // This first write happens before the lock, so there is an entry whose survival can be checked
  // at the end.
  ASSERT_TRUE(store.Put(Entry(1, 100, "one", "r1")));
  // Root passes a folder's permissions, but not a file without write bits.
  const bool folder = GetParam() == Unwritable::ReadOnlyFolder;
  if (folder && geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  const std::string locked = folder ? folder_.Path().string() : Path();
  // 0500 leaves the folder readable and searchable but lets nothing be created or renamed in it;
  // 0444 takes the write bits from the file alone.
  ASSERT_EQ(chmod(locked.c_str(), folder ? 0500 : 0444), 0);
  EXPECT_FALSE(store.Put(Entry(2, 200, "two", "r2")));
  EXPECT_FALSE(store.CountRound(RoundResult{}, 1));
  const std::vector<std::string> problems = store.TakeProblems();
  // The permissions come back before the first ASSERT below, which would leave the test at once
  // and keep the folder locked against its own removal.
  chmod(locked.c_str(), folder ? 0700 : 0644);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find(Path()), std::string::npos) << problems[0];
  const HallOfFame table = store.Read();
  ASSERT_EQ(table.entries.size(), 1u);
  EXPECT_EQ(table.entries[0].id, 1);
}

INSTANTIATE_TEST_SUITE_P(Places, UnwritableTest,
                         ::testing::Values(Unwritable::ReadOnlyFile, Unwritable::ReadOnlyFolder));

}  // namespace
}  // namespace kv
