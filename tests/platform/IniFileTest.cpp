// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "tests/IniFolder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
using IniFileFolder = test::IniFolder;

// ---- The conversion of a value text to an integer ----

struct IntegerCase {
  const char* text;
  // Equals kDefault where the text must be refused. Hexadecimal texts are judged by their 32-bit
  // pattern, so 0xFFFFFFFF is expected as -1 and 0x80000000 as INT32_MIN.
  std::int32_t expected;
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const IntegerCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }
};

// The fallback handed to the reads. No text in either table spells 77, so a result of 77 can only
// mean that the fallback was taken.
constexpr std::int32_t kDefault = 77;

class ReadIntegerTable : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ReadIntegerTable, ConvertsOrFallsBack) {
  EXPECT_EQ(ParseIniInteger(GetParam().text, kDefault), GetParam().expected)
      << "text \"" << GetParam().text << "\"";
}

// Decimal text may have one sign and leading spaces, but no tab in front and no blank behind.
// Hexadecimal text, after 0x or $, takes neither a sign nor a leading space. Limits go by value,
// not by digit count: "$000000001F" has ten digits and gives 31, while "$100000000" needs 33 bits
// and falls back. One unusable character refuses the whole text, so "12abc" gives 77 and not 12.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadIntegerTable,
    ::testing::Values(
        IntegerCase{"", kDefault}, IntegerCase{"350", 350}, IntegerCase{"-20", -20},
        IntegerCase{"+12", 12}, IntegerCase{"007", 7}, IntegerCase{"0x1F", 31},
        IntegerCase{"0X1f", 31}, IntegerCase{"$1F", 31}, IntegerCase{"$1f", 31},
        IntegerCase{"0x", kDefault}, IntegerCase{"0X", kDefault}, IntegerCase{"$", kDefault},
        IntegerCase{"12abc", kDefault}, IntegerCase{"abc", kDefault},
        IntegerCase{"2147483647", INT32_MAX}, IntegerCase{"2147483648", kDefault},
        IntegerCase{"-2147483648", INT32_MIN}, IntegerCase{"-2147483649", kDefault},
        IntegerCase{"99999999999999999999", kDefault}, IntegerCase{"0xFFFFFFFF", -1},
        IntegerCase{"0x80000000", INT32_MIN}, IntegerCase{"$000000001F", 31},
        IntegerCase{"$100000000", kDefault}, IntegerCase{"-0x10", kDefault},
        IntegerCase{"+$10", kDefault}, IntegerCase{"-$10", kDefault}, IntegerCase{"+", kDefault},
        IntegerCase{"-", kDefault}, IntegerCase{"   42", 42}, IntegerCase{"   ", kDefault},
        IntegerCase{"42 ", kDefault}, IntegerCase{"\t42", kDefault}, IntegerCase{"4 2", kDefault},
        IntegerCase{"$1G", kDefault}, IntegerCase{"0x-1", kDefault}, IntegerCase{" 0x1F", kDefault},
        IntegerCase{"$ 1F", kDefault}, IntegerCase{"- 5", kDefault}, IntegerCase{"-0", 0}));

// ---- Reading and writing whole files ----

// A file as found, the value a read gives (kDefault when there is none), and the
// file byte for byte after writing 350.
struct FileCase {
  // Also becomes the last part of the test's name through the lambda at the end of the table, so
  // gtest needs it unique, non-empty and without blanks.
  const char* name;
  const char* before;
  std::int32_t read;
  const char* after;
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }
};

// Adds only the parameter interface, because the folder fixture already brings in ::testing::Test
// and TestWithParam would bring it in a second time.
class IniFileCases : public IniFileFolder, public ::testing::WithParamInterface<FileCase> {};

TEST_P(IniFileCases, ReadsTheEntryAndRewritesOnlyItsValue) {
  Store(GetParam().before);
  IniFile file(path_);
  EXPECT_EQ(file.ReadInteger("Score", "Hiscore", kDefault), GetParam().read);
  file.WriteInteger("Score", "Hiscore", 350);
  EXPECT_EQ(Stored(), GetParam().after);
  // The same object reads again, so a value remembered from the first read would show up here as
  // stale.
  EXPECT_EQ(file.ReadInteger("Score", "Hiscore", kDefault), 350);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"kervandal.ini"});
}

// The lookup and the insertion treat repeated sections differently: a key is found in whichever
// [Score] holds it, but a missing key is added to the first one. Quotes are dropped only as a
// matching pair, and the write replaces them along with the value. Added lines take the file's own
// line end, so "x=1" ending a CRLF file gets "\r\n" before the new section. A byte order mark in
// mid-file hides the header behind it, so a second [Score] is appended.
INSTANTIATE_TEST_SUITE_P(
    Files, IniFileCases,
    ::testing::Values(
        FileCase{"Plain", "[Score]\nHiscore=12\n", 12, "[Score]\nHiscore=350\n"},
        FileCase{"CommentsAndOtherSections",
                 "; best score\n[Window]\nHiscore=99\nLeft=3\n\n[Score]\n; kept\nName=x\n"
                 "Hiscore=42\n\n[Other]\nHiscore=7\n",
                 42,
                 "; best score\n[Window]\nHiscore=99\nLeft=3\n\n[Score]\n; kept\nName=x\n"
                 "Hiscore=350\n\n[Other]\nHiscore=7\n"},
        FileCase{"CaseAndBlanks", "  [ sCoRe ]  \n\t hiscore \t=  -20 \t\nz=1\n", -20,
                 "  [ sCoRe ]  \n\t hiscore \t=  350 \t\nz=1\n"},
        FileCase{"CrLf", "[Score]\r\nHiscore=5\r\nOther=1\r\n", 5,
                 "[Score]\r\nHiscore=350\r\nOther=1\r\n"},
        FileCase{"NoFinalLineEnd", "[Score]\nHiscore=5", 5, "[Score]\nHiscore=350"},
        FileCase{"EmptyValue", "[Score]\nHiscore=\n", kDefault, "[Score]\nHiscore=350\n"},
        FileCase{"ValueHoldingEquals", "[Score]\nHiscore==5\n", kDefault, "[Score]\nHiscore=350\n"},
        FileCase{"DuplicateSections", "[Score]\nName=a\n[Misc]\nx=1\n[score]\nHISCORE=8\n", 8,
                 "[Score]\nName=a\n[Misc]\nx=1\n[score]\nHISCORE=350\n"},
        FileCase{"FirstOfTwoKeys", "[Score]\nHiscore=1\nHiscore=2\n", 1,
                 "[Score]\nHiscore=350\nHiscore=2\n"},
        FileCase{"DoubleQuotes", "[Score]\nHiscore=\"0x1F\"\n", 31, "[Score]\nHiscore=350\n"},
        FileCase{"SingleQuotes", "[Score]\nHiscore=' 12'\n", 12, "[Score]\nHiscore=350\n"},
        FileCase{"UnmatchedQuotes", "[Score]\nHiscore=\"12'\n", kDefault, "[Score]\nHiscore=350\n"},
        FileCase{"KeyBeforeAnySection", "Hiscore=9\n[Score]\n", kDefault,
                 "Hiscore=9\n[Score]\nHiscore=350\n"},
        FileCase{"MissingKeyGoesAfterLastNonBlankLine", "[Score]\nName=a\n\n\n[Other]\nb=2\n",
                 kDefault, "[Score]\nName=a\nHiscore=350\n\n\n[Other]\nb=2\n"},
        FileCase{"MissingKeyInSectionWithoutLineEnd", "[Score]", kDefault,
                 "[Score]\nHiscore=350\n"},
        FileCase{"MissingKeyAfterLastLineWithoutLineEnd", "[Score]\nName=a", kDefault,
                 "[Score]\nName=a\nHiscore=350\n"},
        FileCase{"MissingKeyInCrLfFile", "[Score]\r\nName=a\r\n", kDefault,
                 "[Score]\r\nName=a\r\nHiscore=350\r\n"},
        FileCase{"MissingKeyGoesToFirstOfDuplicateSections", "[Score]\nA=1\n[X]\n[Score]\nB=2\n",
                 kDefault, "[Score]\nA=1\nHiscore=350\n[X]\n[Score]\nB=2\n"},
        FileCase{"MissingSection", "[Other]\nx=1\n", kDefault,
                 "[Other]\nx=1\n[Score]\nHiscore=350\n"},
        FileCase{"MissingSectionNoFinalLineEnd", "[Other]\nx=1", kDefault,
                 "[Other]\nx=1\n[Score]\nHiscore=350\n"},
        FileCase{"MissingSectionCrLf", "[Other]\r\nx=1", kDefault,
                 "[Other]\r\nx=1\r\n[Score]\r\nHiscore=350\r\n"},
        FileCase{"EmptyFile", "", kDefault, "[Score]\nHiscore=350\n"},
        FileCase{"ByteOrderMark", "\xEF\xBB\xBF[Score]\r\nHiscore=12\r\n", 12,
                 "\xEF\xBB\xBF[Score]\r\nHiscore=350\r\n"},
        FileCase{"ByteOrderMarkAlone", "\xEF\xBB\xBF", kDefault,
                 "\xEF\xBB\xBF[Score]\nHiscore=350\n"},
        FileCase{"ByteOrderMarkOnlyAtTheStart", "[Other]\n\xEF\xBB\xBF[Score]\nHiscore=4\n",
                 kDefault, "[Other]\n\xEF\xBB\xBF[Score]\nHiscore=4\n[Score]\nHiscore=350\n"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(IniFileFolder, ANewFileHoldsTheSectionAndTheKey) {
  IniFile file(path_);
  EXPECT_EQ(file.ReadInteger("Score", "Hiscore", kDefault), kDefault);
  EXPECT_FALSE(fs::exists(path_)) << "a read creates nothing";
  // INT32_MIN is spelled as a subtraction because 2147483648 does not fit an int. It has no
  // positive counterpart, so it also catches formatting that negates the number first.
  file.WriteInteger("Score", "Hiscore", -2147483647 - 1);
  EXPECT_EQ(Stored(), "[Score]\nHiscore=-2147483648\n");
}

TEST_F(IniFileFolder, ValueIsCutBeforeConversion) {
  // 1022 zeros and a 7 fill the 1023 characters a read fetches; the "x" after
  // them is never seen.
  Store("[Score]\nHiscore=" + std::string(1022, '0') + "7x\n");
  // Uncut, the value would be 1024 characters ending in "x", which is no number, and the result
  // would be 77 instead of 7.
  EXPECT_EQ(IniFile(path_).ReadInteger("Score", "Hiscore", kDefault), 7);
}

TEST(ReadIniString, CutsTheValueAndGivesNothingOnlyForAMissingKey) {
  const std::string text =
      "[Score]\nEmpty=\nQuoted=\"a b\"\nLong=" + std::string(kMaxIniValue + 5, '1') + "\n";
  // A key with nothing after its "=" gives an empty string, which differs from the nullopt of a
  // key that is not there.
  EXPECT_EQ(ReadIniString(text, "Score", "Empty"), "");
  EXPECT_EQ(ReadIniString(text, "Score", "Quoted"), "a b");
  EXPECT_EQ(ReadIniString(text, "Score", "Missing"), std::nullopt);
  EXPECT_EQ(ReadIniString(text, "Score", "Long"), std::string(kMaxIniValue, '1'));
}

TEST_F(IniFileFolder, WriteKeepsPermissionBitsAndNewFilesFollowTheUmask) {
  Store("[Score]\nHiscore=1\n");
  // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so finding it
  // after the write shows that the old file's mode was carried over.
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  IniFile(path_).WriteInteger("Score", "Hiscore", 2);
  EXPECT_EQ(fs::status(path_).permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  const std::string fresh = (folder_ / "fresh.ini").string();
  // The umask belongs to the whole process, so the previous one is kept and put back for the tests
  // that follow.
  const mode_t mask = umask(022);
  IniFile(fresh).WriteInteger("Score", "Hiscore", 2);
  umask(mask);
  // 0666 without the bits of 022 is 0644. The 0600 that mkstemp gives a temporary file would fail
  // here.
  EXPECT_EQ(static_cast<unsigned>(fs::status(fresh).permissions() & fs::perms::mask), 0644u);
}

// The link stays a link and the write goes to the file at the end of it,
// which is made when it is missing.
TEST_F(IniFileFolder, WriteThroughASymbolicLinkUpdatesItsTarget) {
  struct LinkCase {
    const char* name;
    const char* targetBefore;  // nullptr: the link dangles
    const char* targetAfter;
  };
  const LinkCase cases[] = {
      {"existing target", "; kept\n[Score]\nHiscore=1\n", "; kept\n[Score]\nHiscore=9\n"},
      {"missing target", nullptr, "[Score]\nHiscore=9\n"},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path real = folder_ / "real.ini";
    // Both cases share one folder, so each starts by clearing the last one's files. Removing path_
    // takes away the link itself, not its target.
    fs::remove(real);
    fs::remove(path_);
    // The stream is a temporary that closes at the end of the statement, so the contents are in
    // the file before the write under test begins.
    if (c.targetBefore) std::ofstream(real) << c.targetBefore;
    // A relative target is resolved from the link's own folder, not from the working directory.
    fs::create_symlink("real.ini", path_);
    IniFile(path_).WriteInteger("Score", "Hiscore", 9);
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(fs::read_symlink(path_), "real.ini");
    // symlink_status does not follow links, so real.ini itself must be a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(real)));
    EXPECT_EQ(Stored(), c.targetAfter);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"kervandal.ini", "real.ini"}));
  }
}

TEST_F(IniFileFolder, ALoopOfLinksIsAFailedWrite) {
  // The link names itself, so following it never reaches a file.
  fs::create_symlink("kervandal.ini", path_);
  // A read that cannot open the file falls back quietly; only the write reports the loop.
  EXPECT_EQ(IniFile(path_).ReadInteger("Score", "Hiscore", kDefault), kDefault);
  EXPECT_THROW(IniFile(path_).WriteInteger("Score", "Hiscore", 1), WriteError);
  EXPECT_TRUE(fs::is_symlink(path_));
}

// ---- Failing and interrupted writes ----

TEST_F(IniFileFolder, FailedWriteNamesTheFileAndLeavesNoTemporaryFile) {
  std::ofstream(folder_ / "plain") << "not a folder";
  // The inner folder keeps taken.ini from being empty, so a plain remove cannot clear it out of
  // the way.
  fs::create_directories(folder_ / "taken.ini" / "inside");
  // The /proc entry fails even for root, whom permission bits would not stop.
  const std::string cases[] = {
      (folder_ / "plain" / "kervandal.ini").string(),  // the parent is a file
      (folder_ / "missing" / "kervandal.ini").string(), "/proc/kervandal.ini",
      (folder_ / "taken.ini").string(),  // a folder stands where the file goes
  };
  for (const std::string& path : cases) {
    IniFile file(path);
    try {
      file.WriteInteger("Score", "Hiscore", 5);
      // Reached only when nothing was thrown. It records a failure without leaving the test, so
      // the remaining paths are still tried.
      ADD_FAILURE() << "no error writing " << path;
    } catch (const WriteError& error) {
      // The message must carry the path the caller gave, not the name of a temporary file.
      EXPECT_EQ(std::string(error.what()), "Unable to write to " + path);
    }
  }
  // The absence of "missing" also shows that a failed write does not create parent folders.
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"plain", "taken.ini"}));
}

}  // namespace
}  // namespace kv
