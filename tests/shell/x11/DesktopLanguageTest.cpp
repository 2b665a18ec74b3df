// SPDX-License-Identifier: GPL-3.0-or-later
// The game follows the language the desktop passes on, as a player starts it:
// the preferred languages come from LANGUAGE before the locale variables, and
// the texts shown are the ones that list chooses, whatever the locale. Which
// entry of the list decides is TranslationsTest's table; here the About
// window's caption shows which texts the started program took.

#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QTest>
#include <array>
#include <utility>
#include <vector>

#include "tests/shell/x11/GameProcess.h"
#include "tests/shell/x11/XServerSupport.h"

namespace {

using kv::test::AwaitWindows;
using kv::test::SendCloseRequest;

struct Desktop {
  const char* name;
  std::vector<std::pair<const char*, const char*>> variables;
  const char* aboutCaption;
};

const char* const kJapanese = "ﾊﾞｰｼﾞｮﾝ情報";
const char* const kEnglish = "About Kervandal";

const std::array<Desktop, 4> kDesktops{{
    {"English desktop", {{"LANG", "en_US.UTF-8"}}, kEnglish},
    {"LANGUAGE=ja on an English desktop", {{"LANGUAGE", "ja"}, {"LANG", "en_US.UTF-8"}}, kJapanese},
    {"Japanese messages on an English desktop",
     {{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}},
     kJapanese},
    {"French first on a Japanese desktop",
     {{"LANGUAGE", "fr:ja"}, {"LANG", "ja_JP.UTF-8"}},
     kEnglish},
}};

TEST(DesktopLanguageTest, FirstPreferredLanguageChoosesTheTexts) {
  for (const Desktop& desktop : kDesktops) {
    SCOPED_TRACE(desktop.name);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      environment.remove(QString::fromLatin1(variable));
    }
    for (const auto& [variable, value] : desktop.variables) {
      environment.insert(QString::fromLatin1(variable), QString::fromLatin1(value));
    }
    kv::test::GameCopy game(kv::test::ScoreFile::Writable);
    ASSERT_TRUE(game.Start({}, environment));
    const QString gameWindow = kv::test::LeaveTitleScreen();
    ASSERT_FALSE(gameWindow.isEmpty());

    // A right-button press on "?" at the right end of the bottom bar.
    kv::test::ClickAt(gameWindow, {460, 440}, 3);
    const QStringList about = AwaitWindows(QString::fromUtf8(desktop.aboutCaption), 1);
    EXPECT_EQ(about.size(), 1) << "no About window captioned " << desktop.aboutCaption;

    for (const QString& window : about) SendCloseRequest(window);
    // The game window takes the close request once the About window is gone.
    ASSERT_TRUE(AwaitWindows(QString::fromUtf8(desktop.aboutCaption), 0).isEmpty());
    SendCloseRequest(gameWindow);
    ASSERT_TRUE(game.AwaitExit());
    EXPECT_EQ(game.Process().exitCode(), 0);
  }
}

}  // namespace
