// SPDX-License-Identifier: GPL-3.0-or-later
// The game started as a player starts it, with something other than a file
// where its settings file belongs: a named pipe that nobody writes, or a
// folder. It reads neither, says so naming the file, shows its title screen
// with the defaults, ends normally on close and leaves what stood there as
// it was. What each place reads as is SettingsFileTest's table, offscreen.
// The same for the hall of fame beside the best score, and a damaged one,
// which is moved aside instead of being read or overwritten.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "tests/SpecialFiles.h"
#include "tests/TempFolder.h"
#include "tests/shell/GameCopy.h"
#include "tests/shell/x11/XServer.h"

namespace {

using kv::test::ShownWindow;
using kv::test::SpecialKind;

struct SettingsPlace {
  const char* name;
  SpecialKind kind;
  friend void PrintTo(const SettingsPlace& place, std::ostream* out) { *out << place.name; }
};

class SettingsFileGameTest : public ::testing::TestWithParam<SettingsPlace> {};

TEST_P(SettingsFileGameTest, GameStartsWithTheDefaultsAndEndsNormally) {
  kv::test::XServer server;
  ASSERT_TRUE(server.Started());
  const kv::test::TempFolder configHome;
  const std::filesystem::path folder = configHome.Path() / "kervandal";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  const std::string file = (folder / "kervandal.conf").string();
  ASSERT_TRUE(kv::test::MakeSpecial(GetParam().kind, file));
  const mode_t type = kv::test::TypeAt(file);

  QProcessEnvironment environment = server.GameEnvironment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                     QString::fromStdString(configHome.Path().string()));
  kv::test::GameCopy game(kv::test::ScoreFile::Writable);
  ASSERT_TRUE(game.Start({}, environment));
  const std::optional<ShownWindow> gameWindow = server.LeaveTitleScreen();
  ASSERT_TRUE(gameWindow.has_value()) << "no title screen, or GAME did not close it";
  EXPECT_TRUE(server.Close(*gameWindow));
  ASSERT_TRUE(game.AwaitExit());
  EXPECT_EQ(game.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.Process().exitCode(), 0);

  // The game read its settings, and said once what stood in their place.
  const QString said = QString::fromUtf8(game.Process().readAllStandardError());
  EXPECT_EQ(said.count(QString::fromStdString(file)), 1) << said.toStdString();
  EXPECT_EQ(kv::test::TypeAt(file), type);
}

INSTANTIATE_TEST_SUITE_P(Places, SettingsFileGameTest,
                         ::testing::Values(SettingsPlace{"NamedPipe", SpecialKind::NamedPipe},
                                           SettingsPlace{"Folder", SpecialKind::Folder}),
                         [](const ::testing::TestParamInfo<SettingsPlace>& named) {
                           return std::string(named.param.name);
                         });

struct HallOfFamePlace {
  const char* name;
  std::optional<SpecialKind> kind;  // none: a file of damaged text
  friend void PrintTo(const HallOfFamePlace& place, std::ostream* out) { *out << place.name; }
};

class HallOfFameFileGameTest : public ::testing::TestWithParam<HallOfFamePlace> {};

TEST_P(HallOfFameFileGameTest, GameStartsSaysSoOnceAndEndsNormally) {
  kv::test::XServer server;
  ASSERT_TRUE(server.Started());
  kv::test::GameCopy game(kv::test::ScoreFile::Writable);
  const std::string file = game.Path(QStringLiteral("kervandal.halloffame")).toStdString();
  if (GetParam().kind) {
    ASSERT_TRUE(kv::test::MakeSpecial(*GetParam().kind, file));
  } else {
    std::ofstream(file) << "kervandal hall of fame 1\nentry cut off here";
  }
  const mode_t type = kv::test::TypeAt(file);
  ASSERT_TRUE(game.Start({}, server.GameEnvironment()));
  const std::optional<ShownWindow> gameWindow = server.LeaveTitleScreen();
  ASSERT_TRUE(gameWindow.has_value()) << "no title screen, or GAME did not close it";
  EXPECT_TRUE(server.Close(*gameWindow));
  ASSERT_TRUE(game.AwaitExit());
  EXPECT_EQ(game.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.Process().exitCode(), 0);

  const QString said = QString::fromUtf8(game.Process().readAllStandardError());
  // Once, naming the file as it was; a damaged one also where it went.
  EXPECT_EQ(said.count(QString::fromStdString('"' + file + '"')), 1) << said.toStdString();
  if (GetParam().kind) {
    EXPECT_EQ(kv::test::TypeAt(file), type);
  } else {
    // Moved aside whole, where the player can still look at it.
    EXPECT_TRUE(std::filesystem::exists(file + ".damaged")) << said.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Places, HallOfFameFileGameTest,
                         ::testing::Values(HallOfFamePlace{"NamedPipe", SpecialKind::NamedPipe},
                                           HallOfFamePlace{"Folder", SpecialKind::Folder},
                                           HallOfFamePlace{"Damaged", std::nullopt}),
                         [](const ::testing::TestParamInfo<HallOfFamePlace>& named) {
                           return std::string(named.param.name);
                         });

}  // namespace
