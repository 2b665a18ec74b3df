// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keys on the keyboard layouts players type on, on a real X
// server: the layout set by setxkbmap, the first one active, and every key
// sent by its keycode, as the keyboard sends it (xdotool with a number of two
// digits or more sends that keycode, whatever the layout names it). With a Latin layout beside
// the active one the commands are found as the desktop's shortcuts find
// them; with a non-Latin one alone, by the keys' places. No command reaches
// the rules, and a direction the player moved to another key steers from
// that key's place on every layout.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <QTest>
#include <cstdint>
#include <ostream>
#include <string>

#include "shell/KeyBindings.h"
#include "shell/Settings.h"
#include "tests/shell/GameCopy.h"
#include "tests/shell/PauseSteps.h"
#include "tests/shell/RecordingCheck.h"
#include "tests/shell/x11/XServer.h"

namespace {

using kv::test::AwaitGameWindows;
using kv::test::GameCopy;
using kv::test::kGameWaitLimitMs;
using kv::test::ReadText;

// The keycodes of a PC keyboard's keys, by what a US layout prints on them.
const QString kReturn = QStringLiteral("36");
// Escape by its name: xdotool takes a lone digit for the digit's key, and
// Escape lies at the same place on every layout.
const QString kEscape = QStringLiteral("Escape");
const QString kUp = QStringLiteral("111");
const QString kKeyP = QStringLiteral("33");
const QString kCtrlN = QStringLiteral("ctrl+57");
constexpr std::uint32_t kKeycodeOfA = 38;

// A layout, and the places of the keys marked Q and "," on its keyboards: on
// AZERTY those are where a US keyboard has A and M, elsewhere where it has
// them itself.
struct Layout {
  const char* name;
  const char* layouts;
  const char* ctrlQ = "ctrl+24";
  const char* ctrlComma = "ctrl+59";
  friend void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }
};
const Layout kAzerty{"Azerty", "fr", "ctrl+38", "ctrl+58"};

bool SetLayouts(const char* layouts) {
  return QProcess::execute(QStringLiteral("setxkbmap"),
                           {QStringLiteral("-layout"), QString::fromLatin1(layouts)}) == 0;
}

bool AwaitRecorded(const QString& path, const QString& text) {
  return QTest::qWaitFor([&] { return ReadText(path).contains(text); }, kGameWaitLimitMs);
}

class KeyboardLayoutTest : public ::testing::TestWithParam<Layout> {};

TEST_P(KeyboardLayoutTest, WindowKeysWorkAndNeverReachTheRules) {
  kv::test::XServer server(kv::test::WindowManager::Openbox);
  ASSERT_TRUE(server.Started());
  ASSERT_TRUE(SetLayouts(GetParam().layouts));
  GameCopy game(kv::test::ScoreFile::Writable);
  const QString path = game.Path(QStringLiteral("session.sim"));
  ASSERT_TRUE(game.Start({QStringLiteral("--record"), path}, server.GameEnvironment()));

  ASSERT_TRUE(AwaitGameWindows(server, 2)) << "no title screen";
  EXPECT_TRUE(server.Type({kReturn}));
  ASSERT_TRUE(AwaitGameWindows(server, 1)) << "Return did not choose GAME";
  EXPECT_TRUE(server.Type({kCtrlN}));
  ASSERT_TRUE(AwaitRecorded(path, QStringLiteral("start"))) << "Ctrl+N began no round";
  EXPECT_TRUE(server.Type({kUp}));
  ASSERT_TRUE(kv::test::TicksGoOn(path));

  EXPECT_TRUE(server.Type({kKeyP}));
  EXPECT_TRUE(kv::test::AwaitTicksStopped(path)) << "P did not pause";
  EXPECT_TRUE(server.Type({kKeyP}));
  EXPECT_TRUE(kv::test::TicksGoOn(path)) << "P did not resume";

  EXPECT_TRUE(server.Type({QString::fromLatin1(GetParam().ctrlComma)}));
  ASSERT_TRUE(AwaitGameWindows(server, 2)) << "Ctrl+, did not open Preferences";
  EXPECT_TRUE(server.Type({kEscape}));
  ASSERT_TRUE(AwaitGameWindows(server, 1)) << "Escape did not close Preferences";

  EXPECT_TRUE(server.Type({QString::fromLatin1(GetParam().ctrlQ)}));
  ASSERT_TRUE(game.AwaitExit()) << "Ctrl+Q did not end the game";
  EXPECT_EQ(game.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.Process().exitCode(), 0);

  // The rules heard the Up release, and the releases of Ctrl+N, which every
  // new round's tank hears at the near bank (N is any key where the layout
  // names it otherwise); none of the commands' keys.
  QStringList keys = kv::test::RecordedKeys(ReadText(path));
  for (const char* heard : {"38", "17"}) EXPECT_TRUE(keys.removeOne(QString::fromLatin1(heard)));
  EXPECT_TRUE(keys.removeOne(QStringLiteral("78")) || keys.removeOne(QStringLiteral("255")));
  EXPECT_TRUE(keys.isEmpty()) << keys.join(' ').toStdString();
  kv::test::ExpectRecordingChecksOut(path);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, KeyboardLayoutTest,
    ::testing::Values(Layout{"RussianBesideUs", "ru,us"}, Layout{"GreekBesideUs", "gr,us"},
                      Layout{"HebrewBesideUs", "il,us"}, Layout{"RussianAlone", "ru"}, kAzerty),
    [](const ::testing::TestParamInfo<Layout>& named) { return std::string(named.param.name); });

// The key at A's place (Q on AZERTY, Ф on a Russian layout) given to Left
// steers left from that place, recorded as the Left arrow's code; the arrow
// itself is then any key.
class MovedDirectionTest : public ::testing::TestWithParam<Layout> {};

TEST_P(MovedDirectionTest, TheChosenPlaceSteersAsTheArrow) {
  kv::test::XServer server(kv::test::WindowManager::Openbox);
  ASSERT_TRUE(server.Started());
  ASSERT_TRUE(SetLayouts(GetParam().layouts));
  GameCopy game(kv::test::ScoreFile::Writable);
  kv::Settings settings;
  settings.keys.SetKey(kv::Direction::Left, 0, {kKeycodeOfA, Qt::Key_A});
  ASSERT_EQ(game.KeepSettings(settings), QString());
  const QString path = game.Path(QStringLiteral("session.sim"));
  ASSERT_TRUE(game.Start({QStringLiteral("--record"), path}, server.GameEnvironment()));
  ASSERT_TRUE(AwaitGameWindows(server, 2)) << "no title screen";
  EXPECT_TRUE(server.Type({kReturn}));
  ASSERT_TRUE(AwaitGameWindows(server, 1));
  EXPECT_TRUE(server.Type({kCtrlN}));
  ASSERT_TRUE(AwaitRecorded(path, QStringLiteral("start")));
  EXPECT_TRUE(server.Type({QString::number(kKeycodeOfA), QStringLiteral("113")}));
  EXPECT_TRUE(server.Type({QString::fromLatin1(GetParam().ctrlQ)}));
  ASSERT_TRUE(game.AwaitExit());
  EXPECT_EQ(game.Process().exitCode(), 0);
  const QStringList keys = kv::test::RecordedKeys(ReadText(path));
  const qsizetype left = keys.indexOf(QStringLiteral("37"));
  EXPECT_GE(left, 0) << keys.join(' ').toStdString();
  EXPECT_GT(keys.indexOf(QStringLiteral("255"), left), left) << keys.join(' ').toStdString();
  kv::test::ExpectRecordingChecksOut(path);
}

INSTANTIATE_TEST_SUITE_P(Layouts, MovedDirectionTest,
                         ::testing::Values(Layout{"Qwerty", "us"}, kAzerty,
                                           Layout{"RussianBesideUs", "ru,us"}),
                         [](const ::testing::TestParamInfo<Layout>& named) {
                           return std::string(named.param.name);
                         });

}  // namespace
