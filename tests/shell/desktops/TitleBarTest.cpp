// SPDX-License-Identifier: GPL-3.0-or-later
// The game under GNOME's and KDE's compositors, natively and under XWayland:
// the title bar's maximise, minimise and close on each window, and the
// compositor's own requests, never end the game nor lose its best score.
//
// Where the compositor leaves the title bar to the program (mutter, for
// Wayland clients), Qt draws it, with all three buttons on every window, and
// the test clicks them. KWin draws the title bars itself, and so does mutter
// for X clients; there the test asks for what the buttons do through the
// compositor's own means (a KWin script; the requests mutter's title bar
// makes for X clients), which reach the game as the buttons' clicks would.
// Help and About open from a click on the game window's HELP, wherever the
// compositor has put the game window. The error box of a failed save at
// close, sized by its text and the fonts, is found by its caption, or where
// Qt draws its frame, by what it changed on the screen.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTest>
#include <optional>
#include <tuple>

#include "tests/shell/DisplayServer.h"
#include "tests/shell/GameCopy.h"
#include "tests/shell/desktops/HeadlessDesktop.h"

namespace {

using kv::test::Desktop;
using kv::test::HeadlessDesktop;

// The windows' client areas; each opens in the middle of the screen.
using kv::test::kGameSize;
constexpr QSize kHelpSize(427, 273);
constexpr QSize kAboutSize(294, 214);
// Qt's title bar and frame around a window where it draws them.
constexpr QMargins kQtFrame(3, 30, 3, 3);
// Where the game window's HELP lies; a right click on it opens About.
constexpr QPoint kHelpButton(460, 441);
using kv::test::kSettleMs;
const QByteArray kBestScore = "[Score]\nHiscore=49\n";

enum class TitleButton { Minimise, Maximise, Close };

QRect Centred(QSize size, QMargins frame) {
  const QSize outer = size.grownBy(frame);
  return {QPoint((kv::test::kScreenWidth - outer.width()) / 2,
                 (kv::test::kScreenHeight - outer.height()) / 2),
          outer};
}

// The middle of a button of Qt's title bar, counted from the frame's right:
// close, maximise and minimise, 18 pixels wide and 5 apart, 8 from the edge.
QPoint QtTitleButton(QRect frame, TitleButton button) {
  const int place = button == TitleButton::Close ? 0 : button == TitleButton::Maximise ? 1 : 2;
  return {frame.right() + 1 - 8 - 9 - place * 23, frame.top() + 15};
}

QPoint QtTitleButton(QSize client, TitleButton button) {
  return QtTitleButton(Centred(client, kQtFrame), button);
}

const char* ActionName(TitleButton button) {
  return button == TitleButton::Close      ? "close"
         : button == TitleButton::Maximise ? "maximise"
                                           : "minimise";
}

// What a window in front of the game window changed on the screen: the
// bounds of the pixels that differ, leaving out the game window's own frame,
// whose colours follow whether it is the active window. None when nothing
// else changed.
std::optional<QRect> ChangedBeyondGameFrame(const QImage& before, const QImage& after) {
  if (before.isNull() || after.isNull() || before.size() != after.size()) return std::nullopt;
  const QRect gameFrame = Centred(kGameSize, kQtFrame);
  const QRect gameClient = gameFrame.marginsRemoved(kQtFrame);
  QRect changed;
  for (int y = 0; y < after.height(); ++y) {
    const auto* old = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    const auto* now = reinterpret_cast<const QRgb*>(after.constScanLine(y));
    for (int x = 0; x < after.width(); ++x) {
      const QPoint point(x, y);
      if (old[x] == now[x] || (gameFrame.contains(point) && !gameClient.contains(point))) continue;
      changed |= QRect(point, QSize(1, 1));
    }
  }
  if (changed.isEmpty()) return std::nullopt;
  return changed;
}

class TitleBarTest : public ::testing::TestWithParam<kv::test::DesktopCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(desktop_.Started()) << "the compositor did not start";
    QFile score(game_.Path(QStringLiteral("kervandal.ini")));
    ASSERT_TRUE(score.open(QIODevice::WriteOnly));
    score.write(kBestScore);
    score.close();
    ASSERT_TRUE(game_.Start({}, desktop_.GameEnvironment(Native())));
    QTest::qWait(kSettleMs);
    ASSERT_TRUE(game_.Running()) << "the game did not start";
  }

  bool Native() const { return std::get<1>(GetParam()); }

  // What the button does, to the window of that size in the middle of the
  // screen; false when it could not be done.
  bool Press(QSize client, TitleButton button) {
    if (desktop_.Kind() == Desktop::Gnome && Native()) {
      return desktop_.PointAt(QtTitleButton(client, button), HeadlessDesktop::Button::Left);
    }
    return desktop_.WindowAction(client, ActionName(button));
  }

  bool QtDrawsTitleBars() const { return desktop_.Kind() == Desktop::Gnome && Native(); }

  // The error box's frame where Qt draws it: what changed on the screen since
  // the picture taken before the game window was closed.
  std::optional<QRect> BoxFrame() const {
    return ChangedBeyondGameFrame(beforeBox_, desktop_.Screenshot());
  }

  bool BoxShown() {
    if (QtDrawsTitleBars()) return BoxFrame().has_value();
    return desktop_.CaptionCount(kv::test::kErrorBoxTitle) == 1;
  }

  bool PressOnBox(TitleButton button) {
    if (QtDrawsTitleBars()) {
      const std::optional<QRect> frame = BoxFrame();
      return frame.has_value() &&
             desktop_.PointAt(QtTitleButton(*frame, button), HeadlessDesktop::Button::Left);
    }
    return desktop_.CaptionAction(kv::test::kErrorBoxTitle, ActionName(button));
  }

  // Presses the box's button and waits; the game must still be waiting for
  // OK, its box up.
  void PressOnBoxAndCheck(TitleButton button) {
    SCOPED_TRACE(ActionName(button));
    EXPECT_TRUE(PressOnBox(button));
    QTest::qWait(kSettleMs);
    EXPECT_TRUE(game_.Running()) << "the game ended without OK";
    EXPECT_TRUE(BoxShown()) << "the box went away without OK";
  }

  // Presses the button and waits; the game must be running still.
  void PressAndCheck(QSize client, TitleButton button, const char* window) {
    SCOPED_TRACE(window);
    EXPECT_TRUE(Press(client, button));
    QTest::qWait(kSettleMs);
    EXPECT_TRUE(game_.Running()) << "the game ended; it said: "
                                 << game_.Process().readAllStandardError().toStdString();
  }

  // The game window's client area on the screen: inside Qt's frame in the
  // middle where Qt draws it, elsewhere where the compositor says.
  std::optional<QPoint> GameWindowPlace() {
    if (desktop_.Kind() == Desktop::Gnome && Native()) {
      return Centred(kGameSize, kQtFrame).topLeft() + QPoint(kQtFrame.left(), kQtFrame.top());
    }
    return desktop_.ClientPlace(kGameSize);
  }

  // The window opened, where the compositor can say so (its title bar's
  // buttons, asked for through the compositor, would otherwise find nothing).
  void ExpectShown(QSize client, const char* window) {
    if (desktop_.Kind() == Desktop::Gnome && Native()) return;
    EXPECT_TRUE(desktop_.ClientPlace(client).has_value()) << window << " is not shown";
  }

  // Return on the title screen is GAME.
  bool LeaveTitleScreen() {
    const bool typed = desktop_.Keys({QStringLiteral("ff0d")}, {QStringLiteral("28")});
    QTest::qWait(kSettleMs);
    return typed;
  }

  void ExpectBestKept() {
    QFile score(game_.Path(QStringLiteral("kervandal.ini")));
    ASSERT_TRUE(score.open(QIODevice::ReadOnly));
    EXPECT_TRUE(score.readAll().contains("Hiscore=49"));
  }

  HeadlessDesktop desktop_{std::get<0>(GetParam())};
  QImage beforeBox_;
  kv::test::GameCopy game_{kv::test::ScoreFile::Writable};
};

TEST_P(TitleBarTest, MaximiseOnEveryWindowThenCloseKeepTheGameAndItsBest) {
  PressAndCheck(kGameSize, TitleButton::Maximise, "title screen");
  ASSERT_TRUE(LeaveTitleScreen());
  PressAndCheck(kGameSize, TitleButton::Maximise, "game window");

  // The help and About windows open from the game window's HELP, found
  // where the game window lies.
  const std::optional<QPoint> game = GameWindowPlace();
  ASSERT_TRUE(game.has_value()) << "the compositor did not say where the game window is";
  const QPoint help = *game + kHelpButton;
  ASSERT_TRUE(desktop_.PointAt(help, HeadlessDesktop::Button::Left));
  QTest::qWait(kSettleMs);
  ExpectShown(kHelpSize, "help");
  PressAndCheck(kHelpSize, TitleButton::Maximise, "help");
  PressAndCheck(kHelpSize, TitleButton::Close, "help");
  ASSERT_TRUE(desktop_.PointAt(help, HeadlessDesktop::Button::Right));
  QTest::qWait(kSettleMs);
  ExpectShown(kAboutSize, "About");
  PressAndCheck(kAboutSize, TitleButton::Maximise, "About");
  PressAndCheck(kAboutSize, TitleButton::Close, "About");

  ASSERT_TRUE(Press(kGameSize, TitleButton::Close));
  ASSERT_TRUE(game_.AwaitExit());
  EXPECT_EQ(game_.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game_.Process().exitCode(), 0);
  ExpectBestKept();
}

TEST_P(TitleBarTest, MinimiseKeepsTheGameAndItsBest) {
  ASSERT_TRUE(LeaveTitleScreen());
  PressAndCheck(kGameSize, TitleButton::Minimise, "game window");
  game_.Process().terminate();
  ASSERT_TRUE(game_.AwaitExit());
  ExpectBestKept();
}

TEST_P(TitleBarTest, FailedSaveAtCloseKeepsTheBoxThroughItsTitleBarUntilOk) {
  // No write bit on the score file: the save at close fails, for root too,
  // and the file keeps the best it holds.
  ASSERT_TRUE(QFile::setPermissions(
      game_.Path(QStringLiteral("kervandal.ini")),
      QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
  ASSERT_TRUE(LeaveTitleScreen());
  if (QtDrawsTitleBars()) {
    beforeBox_ = desktop_.Screenshot();
    ASSERT_FALSE(beforeBox_.isNull()) << "mutter gave no screenshot";
  }
  ASSERT_TRUE(Press(kGameSize, TitleButton::Close));
  ASSERT_TRUE(QTest::qWaitFor([&] { return BoxShown(); }, kv::test::kDesktopWaitLimitMs))
      << "no error box";
  EXPECT_TRUE(game_.Running());

  // mutter's title bar offers an X client's modal box neither maximise nor
  // close; the requests still reach it, as a pager's or a tool's would.
  PressOnBoxAndCheck(TitleButton::Maximise);
  // The box's close means the same as Escape: neither is OK.
  PressOnBoxAndCheck(TitleButton::Close);
  EXPECT_TRUE(desktop_.Keys({QStringLiteral("ff1b")}, {QStringLiteral("1")}));
  QTest::qWait(kSettleMs);
  EXPECT_TRUE(game_.Running()) << "Escape ended the game";
  // KWin also minimises the box, and gives it back. mutter allows the box,
  // a modal dialog, no minimising for X clients, and where Qt draws the
  // title bar nothing would restore it.
  if (desktop_.Kind() == Desktop::Kde) {
    EXPECT_TRUE(desktop_.CaptionAction(kv::test::kErrorBoxTitle, QStringLiteral("minimise")));
    QTest::qWait(kSettleMs);
    EXPECT_TRUE(game_.Running()) << "minimising the box ended the game";
    EXPECT_EQ(desktop_.CaptionCount(kv::test::kErrorBoxTitle), 0) << "the box was not minimised";
    EXPECT_TRUE(desktop_.CaptionAction(kv::test::kErrorBoxTitle, QStringLiteral("restore")));
    QTest::qWait(kSettleMs);
    EXPECT_TRUE(BoxShown()) << "the box did not come back";
  }

  // OK is the box's default button.
  EXPECT_TRUE(desktop_.Keys({QStringLiteral("ff0d")}, {QStringLiteral("28")}));
  ASSERT_TRUE(game_.AwaitExit());
  EXPECT_EQ(game_.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game_.Process().exitCode(), 1);
  ExpectBestKept();
}

INSTANTIATE_TEST_SUITE_P(Desktops, TitleBarTest,
                         ::testing::Combine(::testing::Values(Desktop::Gnome, Desktop::Kde),
                                            ::testing::Bool()),
                         kv::test::DesktopCaseName);

}  // namespace
