// SPDX-License-Identifier: GPL-3.0-or-later
// The game follows the language the desktop passes on, as a player starts it:
// the preferred languages come from LANGUAGE before the locale variables, and
// the texts shown are those of the first language in that list the game
// speaks, whatever the locale. Which entry of the list decides is
// TranslationsTest's table; here the About window's caption shows which texts
// the started program took. A language chosen in Preferences goes before the
// desktop's.

#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "shell/Settings.h"
#include "tests/shell/GameCopy.h"
#include "tests/shell/x11/XServer.h"

namespace {

using kv::test::ShownWindow;

struct Desktop {
  const char* name;
  std::vector<std::pair<const char*, const char*>> variables;
  const char* aboutCaption;
  // The language chosen in Preferences, if any.
  const char* chosen = "";
  friend void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.name; }
};

const char* const kJapanese = "ﾊﾞｰｼﾞｮﾝ情報";
const char* const kEnglish = "About Kervandal";
const char* const kFrench = "À propos de Kervandal";
const char* const kRussian = "Об игре Kervandal";

class DesktopLanguageTest : public ::testing::TestWithParam<Desktop> {};

TEST_P(DesktopLanguageTest, FirstPreferredLanguageChoosesTheTexts) {
  const Desktop& desktop = GetParam();
  kv::test::XServer server;
  ASSERT_TRUE(server.Started());
  QProcessEnvironment environment = server.GameEnvironment();
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    environment.remove(QString::fromLatin1(variable));
  }
  for (const auto& [variable, value] : desktop.variables) {
    environment.insert(QString::fromLatin1(variable), QString::fromLatin1(value));
  }
  kv::test::GameCopy game(kv::test::ScoreFile::Writable);
  kv::Settings settings;
  settings.language = QString::fromLatin1(desktop.chosen);
  ASSERT_EQ(game.KeepSettings(settings), QString());
  ASSERT_TRUE(game.Start({}, environment));
  const std::optional<ShownWindow> gameWindow = server.LeaveTitleScreen();
  ASSERT_TRUE(gameWindow.has_value()) << "GAME did not close the title screen";

  // A right-button press on "?" at the right end of the bottom bar.
  EXPECT_TRUE(server.ClickAt(*gameWindow, kv::test::kHelpButton, kv::test::PointerButton::Right));
  const QString caption = QString::fromUtf8(desktop.aboutCaption);
  const std::vector<ShownWindow> about = server.AwaitWindows(caption, 1);
  EXPECT_EQ(about.size(), 1u) << "no About window captioned " << desktop.aboutCaption;

  for (const ShownWindow& window : about) EXPECT_TRUE(server.Close(window));
  // The game window takes the close request once the About window is gone.
  ASSERT_TRUE(server.AwaitWindows(caption, 0).empty());
  EXPECT_TRUE(server.Close(*gameWindow));
  ASSERT_TRUE(game.AwaitExit());
  EXPECT_EQ(game.Process().exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, DesktopLanguageTest,
    ::testing::Values(Desktop{"EnglishDesktop", {{"LANG", "en_US.UTF-8"}}, kEnglish},
                      Desktop{"LanguageJaOnAnEnglishDesktop",
                              {{"LANGUAGE", "ja"}, {"LANG", "en_US.UTF-8"}},
                              kJapanese},
                      Desktop{"JapaneseMessagesOnAnEnglishDesktop",
                              {{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}},
                              kJapanese},
                      Desktop{"FrenchFirstOnAJapaneseDesktop",
                              {{"LANGUAGE", "fr:ja"}, {"LANG", "ja_JP.UTF-8"}},
                              kFrench},
                      // Portuguese, which the game lacks, gives way to the
                      // next language.
                      Desktop{"PortugueseThenRussianOnAnEnglishDesktop",
                              {{"LANGUAGE", "pt:ru"}, {"LANG", "en_US.UTF-8"}},
                              kRussian},
                      Desktop{"FrenchChosenOnAJapaneseDesktop",
                              {{"LANGUAGE", "ja"}, {"LANG", "ja_JP.UTF-8"}},
                              kFrench,
                              "fr"}),
    [](const ::testing::TestParamInfo<Desktop>& named) { return std::string(named.param.name); });

}  // namespace
