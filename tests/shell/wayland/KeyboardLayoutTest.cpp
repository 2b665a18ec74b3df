// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keys on the keyboard layouts players type on, natively under
// sway, where a layout is the keymap the keyboard hands over: every key comes
// from kv-virtual-keyboard with that layout's keymap, the first layout
// active, and is named by its place on a US keyboard, so the same physical
// keys are pressed whatever the layout calls them. With a Latin layout beside
// the active one the commands are found as the desktop's shortcuts find them;
// with a non-Latin one alone, by the keys' places. No command reaches the
// rules.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <ostream>
#include <string>

#include "tests/shell/GameCopy.h"
#include "tests/shell/PauseSteps.h"
#include "tests/shell/RecordingCheck.h"
#include "tests/shell/wayland/Sway.h"

namespace {

using kv::test::AwaitGameWindows;
using kv::test::GameCopy;
using kv::test::kGameWaitLimitMs;
using kv::test::ReadText;

// A layout, and the code the rules hear for the release of N in Ctrl+N: N
// itself where a Latin layout beside the active one names the key with Ctrl
// held, as the desktop's shortcuts find it, and any key (255) where the
// layout alone names it Т.
struct Layout {
  const char* name;
  const char* layouts;
  const char* nReleased;
  friend void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }
};

class KeyboardLayoutUnderSwayTest : public ::testing::TestWithParam<Layout> {
 protected:
  void SetUp() override { ASSERT_TRUE(sway_.Started()) << "sway did not start"; }

  // The key at the place a US keyboard names so ("p", "ctrl+q"), on the
  // layouts of the case.
  bool Press(const char* key) const {
    return sway_.KeysOnLayouts(QString::fromLatin1(GetParam().layouts), {QString::fromLatin1(key)});
  }

  kv::test::Sway sway_{kv::test::Platform::Wayland};
};

TEST_P(KeyboardLayoutUnderSwayTest, WindowKeysWorkAndNeverReachTheRules) {
  GameCopy game(kv::test::ScoreFile::Writable);
  const QString path = game.Path(QStringLiteral("session.sim"));
  ASSERT_TRUE(game.Start({QStringLiteral("--record"), path}, sway_.GameEnvironment()));

  ASSERT_TRUE(AwaitGameWindows(sway_, 2)) << "no title screen";
  EXPECT_TRUE(Press("Return"));
  ASSERT_TRUE(AwaitGameWindows(sway_, 1)) << "Return did not choose GAME";
  EXPECT_TRUE(Press("ctrl+n"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return ReadText(path).contains(QStringLiteral("start")); },
                              kGameWaitLimitMs))
      << "Ctrl+N began no round";
  EXPECT_TRUE(Press("Up"));
  ASSERT_TRUE(kv::test::TicksGoOn(path));

  EXPECT_TRUE(Press("p"));
  EXPECT_TRUE(kv::test::AwaitTicksStopped(path)) << "P did not pause";
  EXPECT_TRUE(Press("p"));
  EXPECT_TRUE(kv::test::TicksGoOn(path)) << "P did not resume";

  EXPECT_TRUE(Press("ctrl+comma"));
  ASSERT_TRUE(AwaitGameWindows(sway_, 2)) << "Ctrl+, did not open Preferences";
  EXPECT_TRUE(Press("Escape"));
  ASSERT_TRUE(AwaitGameWindows(sway_, 1)) << "Escape did not close Preferences";

  EXPECT_TRUE(Press("ctrl+q"));
  ASSERT_TRUE(game.AwaitExit()) << "Ctrl+Q did not end the game";
  EXPECT_EQ(game.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.Process().exitCode(), 0);

  // The rules heard the Up release, and the releases of Ctrl+N, which every
  // new round's tank hears at the near bank; none of the commands' keys.
  QStringList keys = kv::test::RecordedKeys(ReadText(path));
  for (const char* heard : {"38", "17", GetParam().nReleased}) {
    EXPECT_TRUE(keys.removeOne(QString::fromLatin1(heard))) << heard;
  }
  EXPECT_TRUE(keys.isEmpty()) << keys.join(' ').toStdString();
  kv::test::ExpectRecordingChecksOut(path);
}

INSTANTIATE_TEST_SUITE_P(Layouts, KeyboardLayoutUnderSwayTest,
                         ::testing::Values(Layout{"RussianAlone", "ru", "255"},
                                           Layout{"RussianBesideUs", "ru,us", "78"},
                                           Layout{"GreekBesideUs", "gr,us", "78"}),
                         [](const ::testing::TestParamInfo<Layout>& named) {
                           return std::string(named.param.name);
                         });

}  // namespace
