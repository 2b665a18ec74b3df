// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: where it is, what stands in its place (each case in a
// child process under the hang guard, since a named pipe could hold a read or
// a write up), values it cannot use, every field through a write and a read,
// the file's text as a player reads it, and no write when nothing changed.

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "shell/KeyBindings.h"
#include "shell/Settings.h"
#include "shell/SettingsFile.h"
#include "tests/ScopedVariable.h"
#include "tests/SpecialFiles.h"
#include "tests/TempFolder.h"

namespace {

// What the program reads from a settings file: the settings, and the problem
// it says once, through the store it keeps them in.
struct SettingsRead {
  kv::Settings settings;
  QString problem;
};

SettingsRead ReadThroughStore(const QString& path) {
  kv::SettingsStore store(path);
  return {store.Current(), store.TakeProblem().value_or(QString())};
}

// Writes settings as the player's change in Preferences does; why it could
// not, or nothing.
QString WriteThroughStore(const QString& path, const kv::Settings& settings) {
  kv::SettingsStore store(path);
  store.Change(settings);
  return store.TakeProblem().value_or(QString());
}

namespace fs = std::filesystem;
using kv::BellSound;
using kv::Direction;
using kv::FocusLoss;
using kv::InputCommand;
using kv::KeyBindings;
using kv::PhysicalKey;
using kv::Settings;
using kv::SettingsStore;

// Every field of a Settings, for a failure message.
std::string Described(const Settings& settings) {
  std::ostringstream out;
  out << "language '" << settings.language.toStdString() << "', bell "
      << (settings.bell == BellSound::On ? "on" : "off") << " at " << settings.bellVolume
      << ", focus loss " << (settings.focusLoss == FocusLoss::PausesRound ? "pauses" : "runs on")
      << (settings.screenMode == kv::ScreenMode::FullScreen ? ", full screen" : ", windowed")
      << " at " << settings.windowScale << "x";
  for (const Direction direction : kv::kDirections) {
    out << ", direction " << static_cast<int>(direction) << ":";
    for (int slot = 0; slot < kv::kKeysPerDirection; ++slot) {
      const PhysicalKey key = settings.keys.KeyOf(direction, slot);
      out << " " << key.scanCode << "/0x" << std::hex << key.qtKey << std::dec;
    }
  }
  for (const InputCommand command : kv::kBindableCommands) {
    out << ", command " << static_cast<int>(command) << ":";
    for (const QKeySequence& shortcut : settings.keys.ShortcutsOf(command)) {
      out << " [" << shortcut.toString(QKeySequence::PortableText).toStdString() << "]";
    }
  }
  return out.str();
}

::testing::AssertionResult SameSettings(const Settings& actual, const Settings& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "\n  actual:   " << Described(actual) << "\n  expected: " << Described(expected);
}

std::string Said(const std::optional<QString>& problem) {
  return problem ? problem->toStdString() : "(nothing)";
}

// The settings file's path below a configuration folder.
std::string SettingsFileIn(const fs::path& configHome) {
  return (configHome / "kervandal" / "kervandal.conf").string();
}

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// ---- Where the file is ----

struct PathCase {
  const char* name;
  const char* configHome;  // nullptr: unset
  const char* home;        // nullptr: unset, so the user database answers
  // The expected path; nullptr: below the user database's home folder.
  const char* path;
  friend void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }
};

class SettingsFilePathTable : public ::testing::TestWithParam<PathCase> {};

TEST_P(SettingsFilePathTable, FollowsTheXdgRules) {
  const kv::test::ScopedVariable configHome("XDG_CONFIG_HOME", GetParam().configHome);
  const kv::test::ScopedVariable home("HOME", GetParam().home);
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  const std::string expected =
      GetParam().path != nullptr ? GetParam().path
                                 : std::string(user->pw_dir) + "/.config/kervandal/kervandal.conf";
  EXPECT_EQ(kv::SettingsFilePath().toStdString(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, SettingsFilePathTable,
    ::testing::Values(
        PathCase{"ConfigHome", "/cfg/p", "/home/p", "/cfg/p/kervandal/kervandal.conf"},
        PathCase{"ConfigHomeWithSlash", "/cfg/p/", "/home/p", "/cfg/p/kervandal/kervandal.conf"},
        PathCase{"RelativeConfigHome", "cfg/p", "/home/p",
                 "/home/p/.config/kervandal/kervandal.conf"},
        PathCase{"EmptyConfigHome", "", "/home/p", "/home/p/.config/kervandal/kervandal.conf"},
        PathCase{"HomeOnly", nullptr, "/home/p", "/home/p/.config/kervandal/kervandal.conf"},
        PathCase{"EmptyHome", nullptr, "", nullptr}, PathCase{"NoHome", nullptr, nullptr, nullptr}),
    [](const ::testing::TestParamInfo<PathCase>& c) { return std::string(c.param.name); });

// ---- What stands in the file's place ----

enum class Place {
  Missing,
  Empty,
  Garbage,
  ForeignIni,
  OutOfRange,
  Huge,
  Folder,
  NamedPipe,
  ReadOnlyFile,
  UnwritableFolder
};

struct HostileCase {
  const char* name;
  Place place;
  // What the read says, "%1" standing for the file's path; "" for nothing.
  const char* readProblem;
  // The fields the file holds that the read keeps; the rest are defaults.
  BellSound bell;
  int bellVolume;
  // Whether the change reaches the file. Where it does not, the write says so
  // and what stands there stays as it was.
  bool written;
  friend void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }
};

const char* const kDamagedLines =
    "The settings file \"%1\" is damaged (lines that are not settings); the defaults stand in for "
    "what could not be read";
const char* const kDamagedVolume =
    "The settings file \"%1\" is damaged (unusable values: [Sound] Volume); the defaults stand in "
    "for what could not be read";
const char* const kDamagedHuge =
    "The settings file \"%1\" is damaged (larger than 64 KiB); the defaults stand in for what "
    "could not be read";

// The start of a picture file: bytes, NULs among them, in lines that are no
// settings.
const std::string kGarbage("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0\xff\xfe", 22);
const char* const kForeignIni =
    "[Desktop Entry]\nName=Other\nExec=other %u\n\n[Colours]\nBackground=#000000\n";

// The place at path made as the case says, with its folder.
void MakePlace(Place place, const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  if (place != Place::Missing) fs::create_directories(folder);
  switch (place) {
    case Place::Missing:
      break;
    case Place::UnwritableFolder:
      ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
      break;
    case Place::Empty:
      kv::test::WriteWhole(path, "");
      break;
    case Place::Garbage:
      kv::test::WriteWhole(path, kGarbage);
      break;
    case Place::ForeignIni:
      kv::test::WriteWhole(path, kForeignIni);
      break;
    case Place::OutOfRange:
      kv::test::WriteWhole(path, "[Sound]\nBell=false\nVolume=250\n");
      break;
    case Place::Huge:
      // Settings the read must not take from a file this large.
      kv::test::WriteWhole(path, "[Sound]\nVolume=10\n; " + std::string(70 * 1024, 'x') + "\n");
      break;
    case Place::Folder:
      ASSERT_TRUE(kv::test::MakeSpecial(kv::test::SpecialKind::Folder, path));
      break;
    case Place::NamedPipe:
      ASSERT_TRUE(kv::test::MakeSpecial(kv::test::SpecialKind::NamedPipe, path));
      break;
    case Place::ReadOnlyFile:
      kv::test::WriteWhole(path, "[Sound]\nVolume=30\n");
      ASSERT_EQ(chmod(path.c_str(), 0444), 0);
      break;
  }
}

// Root passes every permission check of a folder: the unwritable folder's
// case runs as nobody there.
bool LeaveRoot() {
  if (geteuid() != 0) return true;
  const passwd* nobody = getpwnam("nobody");
  return nobody != nullptr && setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 &&
         setuid(nobody->pw_uid) == 0;
}

// The player's change in every case.
Settings SomeChange() {
  Settings change;
  change.bellVolume = 55;
  change.focusLoss = FocusLoss::RoundRunsOn;
  change.keys.SetKey(Direction::Left, 0, PhysicalKey{38, Qt::Key_A});
  return change;
}

class HostileSettingsFile : public ::testing::TestWithParam<HostileCase> {};

// What the store does over the place, in the child process: the read's
// problem said once, the settings kept, the change announced at once and the
// write's problem said once.
bool StoreOverPlace(const HostileCase& c, const std::string& path) {
  if (c.place == Place::UnwritableFolder && !LeaveRoot()) return false;
  SettingsStore store(ToQString(path));
  const std::string readProblem =
      *c.readProblem ? ToQString(c.readProblem).arg(ToQString(path)).toStdString() : "(nothing)";
  EXPECT_EQ(Said(store.TakeProblem()), readProblem);
  EXPECT_EQ(Said(store.TakeProblem()), "(nothing)");
  Settings expected;
  expected.bell = c.bell;
  expected.bellVolume = c.bellVolume;
  EXPECT_TRUE(SameSettings(store.Current(), expected));
  int announced = 0;
  QObject::connect(&store, &SettingsStore::Changed, [&announced](const Settings& now) {
    ++announced;
    EXPECT_TRUE(SameSettings(now, SomeChange()));
  });
  store.Change(SomeChange());
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(SameSettings(store.Current(), SomeChange()));
  EXPECT_EQ(Said(store.TakeProblem()), c.written ? "(nothing)" : "Unable to write to " + path);
  EXPECT_EQ(Said(store.TakeProblem()), "(nothing)");
  return !::testing::Test::HasFailure();
}

TEST_P(HostileSettingsFile, ReadsWhatItCanAndNeverHangs) {
  const HostileCase& c = GetParam();
  if (c.place == Place::UnwritableFolder && geteuid() == 0 && getpwnam("nobody") == nullptr) {
    GTEST_SKIP() << "running as root with no user nobody to leave it for";
  }
  const kv::test::TempFolder temp;
  // Open to nobody, who writes nothing here.
  ASSERT_EQ(chmod(temp.Path().c_str(), 0755), 0);
  const std::string path = SettingsFileIn(temp.Path());
  ASSERT_NO_FATAL_FAILURE(MakePlace(c.place, path));
  const mode_t type = kv::test::TypeAt(path);
  const std::string bytes = type == S_IFREG ? kv::test::ReadWhole(path) : "";

  EXPECT_EQ(kv::test::RunWithHangGuard([&] { return StoreOverPlace(c, path); }),
            kv::test::ChildEnd::Passed);
  if (c.written) {
    const SettingsRead read = ReadThroughStore(ToQString(path));
    EXPECT_TRUE(SameSettings(read.settings, SomeChange()));
    EXPECT_EQ(read.problem.toStdString(), "");
  } else {
    EXPECT_EQ(kv::test::TypeAt(path), type);
    EXPECT_EQ(type == S_IFREG ? kv::test::ReadWhole(path) : "", bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, HostileSettingsFile,
    ::testing::Values(
        HostileCase{"Missing", Place::Missing, "", BellSound::On, 100, true},
        HostileCase{"Empty", Place::Empty, "", BellSound::On, 100, true},
        HostileCase{"Garbage", Place::Garbage, kDamagedLines, BellSound::On, 100, true},
        HostileCase{"ForeignIni", Place::ForeignIni, "", BellSound::On, 100, true},
        HostileCase{"OutOfRange", Place::OutOfRange, kDamagedVolume, BellSound::Off, 100, true},
        HostileCase{"Huge", Place::Huge, kDamagedHuge, BellSound::On, 100, true},
        HostileCase{"Folder", Place::Folder, "Cannot open file \"%1\". Is a directory",
                    BellSound::On, 100, false},
        HostileCase{"NamedPipe", Place::NamedPipe, "Cannot open file \"%1\". Is a named pipe",
                    BellSound::On, 100, false},
        HostileCase{"ReadOnlyFile", Place::ReadOnlyFile, "", BellSound::On, 30, false},
        HostileCase{"UnwritableFolder", Place::UnwritableFolder, "", BellSound::On, 100, false}),
    [](const ::testing::TestParamInfo<HostileCase>& c) { return std::string(c.param.name); });

TEST(SettingsFileTest, TheFolderIsMadeForTheUserAlone) {
  const kv::test::TempFolder temp;
  const std::string path = SettingsFileIn(temp.Path() / "config");
  EXPECT_EQ(WriteThroughStore(ToQString(path), SomeChange()).toStdString(), "");
  for (const fs::path& folder : {temp.Path() / "config", temp.Path() / "config" / "kervandal"}) {
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0) << folder;
    EXPECT_EQ(info.st_mode & 07777, 0700u) << folder;
  }
}

// ---- Values it cannot use ----

struct UnusableCase {
  const char* name;
  // What follows "[Keys]\nDown=40:S\n", a setting every case keeps.
  const char* text;
  // The value the problem names.
  const char* named;
  friend void PrintTo(const UnusableCase& c, std::ostream* out) { *out << c.name; }
};

class UnusableSettingValue : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableSettingValue, KeepsItsDefaultAndIsNamed) {
  const kv::test::TempFolder temp;
  const std::string path = temp.File("kervandal.conf");
  kv::test::WriteWhole(path, std::string("[Keys]\nDown=40:S\n") + GetParam().text);
  const SettingsRead read = ReadThroughStore(ToQString(path));
  Settings expected;
  expected.keys.SetKey(Direction::Down, 0, PhysicalKey{40, Qt::Key_S});
  EXPECT_TRUE(SameSettings(read.settings, expected));
  EXPECT_EQ(read.problem.toStdString(), "The settings file \"" + path +
                                            "\" is damaged (unusable values: " + GetParam().named +
                                            "); the defaults stand in for what could not be read");
}

INSTANTIATE_TEST_SUITE_P(
    Values, UnusableSettingValue,
    ::testing::Values(
        UnusableCase{"VolumeAboveLoudest", "[Sound]\nVolume=101\n", "[Sound] Volume"},
        UnusableCase{"VolumeBelowSilent", "[Sound]\nVolume=-1\n", "[Sound] Volume"},
        UnusableCase{"VolumeInWords", "[Sound]\nVolume=loud\n", "[Sound] Volume"},
        UnusableCase{"VolumeList", "[Sound]\nVolume=80, 90\n", "[Sound] Volume"},
        UnusableCase{"BellMaybe", "[Sound]\nBell=maybe\n", "[Sound] Bell"},
        UnusableCase{"FocusLossNumber", "[Play]\nPauseOnFocusLoss=2\n", "[Play] PauseOnFocusLoss"},
        UnusableCase{"FullScreenMaybe", "[Display]\nFullScreen=maybe\n", "[Display] FullScreen"},
        UnusableCase{"WindowScaleZero", "[Display]\nWindowScale=0\n", "[Display] WindowScale"},
        UnusableCase{"WindowScaleFour", "[Display]\nWindowScale=4\n", "[Display] WindowScale"},
        UnusableCase{"LanguagePath", "[General]\nLanguage=../../etc\n", "[General] Language"},
        UnusableCase{"UnknownKeyName", "Left=38:NoSuchKey\n", "[Keys] Left"},
        UnusableCase{"ThreeKeysForTwoSlots", "Left=38:A, 39:B, 40:C\n", "[Keys] Left"},
        UnusableCase{"ScanCodeTooLarge", "Up=99999999999:W\n", "[Keys] Up"},
        UnusableCase{"KeyWithModifier", "Right=Ctrl+D\n", "[Keys] Right"},
        UnusableCase{"UnknownShortcut", "Pause=P, Ctrl+Nonsense\n", "[Keys] Pause"},
        UnusableCase{"ShortcutOfAnotherKind", "Quit=@Rect(1 2 3 4)\n", "[Keys] Quit"}),
    [](const ::testing::TestParamInfo<UnusableCase>& c) { return std::string(c.param.name); });

TEST(SettingsFileTest, ADamagedFileKeepsWhatCanBeReadAndSaysAllOnce) {
  const kv::test::TempFolder temp;
  const std::string path = temp.File("kervandal.conf");
  kv::test::WriteWhole(
      path,
      "[Sound]\nVolume=20\nthis line is no setting\n[Keys]\nLeft=38:A, 39:B, 40:C\n"
      "Pause=Space\n");
  const SettingsRead read = ReadThroughStore(ToQString(path));
  Settings expected;
  expected.bellVolume = 20;
  expected.keys.SetShortcuts(InputCommand::Pause, {QKeySequence(Qt::Key_Space)});
  EXPECT_TRUE(SameSettings(read.settings, expected));
  EXPECT_EQ(read.problem.toStdString(),
            "The settings file \"" + path +
                "\" is damaged (lines that are not settings; unusable values: [Keys] Left); the "
                "defaults stand in for what could not be read");
}

// ---- Every field through the file ----

// Every field away from its default, with keys whose names need quoting or
// escaping in an INI file, a key by its code and a non-Latin name, keys Qt has
// no portable name for, an empty slot before a full one, a command without
// keys and one with a sequence of two chords.
Settings EveryFieldChanged() {
  Settings settings;
  settings.bell = BellSound::Off;
  settings.bellVolume = 0;
  settings.focusLoss = FocusLoss::RoundRunsOn;
  settings.screenMode = kv::ScreenMode::FullScreen;
  settings.windowScale = 3;
  settings.language = QStringLiteral("pt_BR");
  // A comma would make a list of it, and quotes end a quoted value.
  settings.hallOfFameName = QStringLiteral("Ōno, Ryō \"R\" = 1");
  KeyBindings& keys = settings.keys;
  keys.SetKey(Direction::Left, 0, PhysicalKey{38, Qt::Key_A});
  keys.SetKey(Direction::Left, 1, PhysicalKey{0, Qt::Key_Left});
  keys.SetKey(Direction::Up, 0, PhysicalKey{});
  keys.SetKey(Direction::Up, 1, PhysicalKey{25, Qt::Key_W});
  keys.SetKey(Direction::Right, 0, PhysicalKey{44, 0x0424});  // Ф, on a Russian layout
  keys.SetKey(Direction::Down, 0, PhysicalKey{34, Qt::Key_Dead_Circumflex});
  keys.SetKey(Direction::Down, 1, PhysicalKey{59, Qt::Key_Comma});
  keys.SetShortcuts(InputCommand::Pause, {QKeySequence(Qt::Key_Comma), QKeySequence(Qt::Key_At)});
  keys.SetShortcuts(InputCommand::NewGame,
                    {QKeySequence(Qt::CTRL | Qt::Key_Semicolon), QKeySequence(Qt::Key_QuoteDbl)});
  keys.SetShortcuts(InputCommand::Help,
                    {QKeySequence(Qt::Key_Backslash), QKeySequence(Qt::Key_Equal)});
  keys.SetShortcuts(InputCommand::About,
                    {QKeySequence(Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_F)});
  keys.SetShortcuts(InputCommand::HallOfFame, {QKeySequence(Qt::ALT | Qt::Key_Dead_Grave)});
  keys.SetShortcuts(InputCommand::FullScreen, {});
  keys.SetShortcuts(InputCommand::Mute, {QKeySequence(Qt::Key_Space)});
  return settings;
}

TEST(SettingsFileTest, EveryFieldComesBackAsItWasWritten) {
  const kv::test::TempFolder temp;
  const std::string path = SettingsFileIn(temp.Path());
  const Settings written = EveryFieldChanged();
  ASSERT_EQ(WriteThroughStore(ToQString(path), written).toStdString(), "");
  const SettingsRead read = ReadThroughStore(ToQString(path));
  EXPECT_TRUE(SameSettings(read.settings, written)) << kv::test::ReadWhole(path);
  EXPECT_EQ(read.problem.toStdString(), "");
}

// The file as a player reads it: every field but the keys, and of the keys
// only those that differ from the defaults.
TEST(SettingsFileTest, TheFileReadsAsThePlayerSetIt) {
  const kv::test::TempFolder temp;
  const std::string path = temp.File("kervandal.conf");
  Settings settings;
  settings.language = QStringLiteral("de");
  settings.bellVolume = 80;
  settings.keys.SetKey(Direction::Left, 0, PhysicalKey{38, Qt::Key_A});
  settings.keys.SetShortcuts(InputCommand::Pause, {QKeySequence(Qt::Key_P)});
  ASSERT_EQ(WriteThroughStore(ToQString(path), settings).toStdString(), "");
  EXPECT_EQ(kv::test::ReadWhole(path),
            "[General]\nLanguage=de\n\n"
            "[Display]\nFullScreen=false\nWindowScale=1\n\n"
            "[Keys]\nLeft=38:A\nPause=P\n\n"
            "[Play]\nPauseOnFocusLoss=true\n\n"
            "[Sound]\nBell=true\nVolume=80\n");
}

// ---- Writing only what changed ----

TEST(SettingsFileTest, NothingIsWrittenWhenNothingChanged) {
  const kv::test::TempFolder temp;
  const std::string path = SettingsFileIn(temp.Path());
  ASSERT_EQ(WriteThroughStore(ToQString(path), SomeChange()).toStdString(), "");
  SettingsStore store(ToQString(path));
  // A note the game never writes: any write of the file takes it away.
  const std::string noted = kv::test::ReadWhole(path) + "; the player's own note\n";
  kv::test::WriteWhole(path, noted);

  int announced = 0;
  QObject::connect(&store, &SettingsStore::Changed, [&announced] { ++announced; });
  store.Change(store.Current());
  store.Change(SomeChange());
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(kv::test::ReadWhole(path), noted);
  Settings louder = SomeChange();
  louder.bellVolume = 56;
  store.Change(louder);
  EXPECT_EQ(announced, 3);
  EXPECT_EQ(kv::test::ReadWhole(path).find("note"), std::string::npos);
  EXPECT_EQ(Said(store.TakeProblem()), "(nothing)");
}

TEST(SettingsFileTest, AnUnchangedDefaultRunLeavesNoFileBehind) {
  const kv::test::TempFolder temp;
  const std::string path = SettingsFileIn(temp.Path() / "config");
  {
    SettingsStore store(ToQString(path));
    EXPECT_EQ(Said(store.TakeProblem()), "(nothing)");
    store.Change(store.Current());
    store.Change(Settings{});
  }
  EXPECT_FALSE(fs::exists(temp.Path() / "config"));
}

TEST(SettingsFileTest, WithoutAPathTheChangeStillApplies) {
  SettingsStore store{QString()};
  int announced = 0;
  QObject::connect(&store, &SettingsStore::Changed, [&announced] { ++announced; });
  store.Change(SomeChange());
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(SameSettings(store.Current(), SomeChange()));
  EXPECT_EQ(Said(store.TakeProblem()), "(nothing)");
}

}  // namespace
