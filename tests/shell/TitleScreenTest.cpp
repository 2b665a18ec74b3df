// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen: its layout after creation, HELP opening the help window
// in front of it any number of times, the keys that choose GAME, and GAME and
// the close box ending its modal loop as the game window opens it.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QKeySequence>
#include <QTest>
#include <QWindow>
#include <array>
#include <functional>

#include "shell/GameWindow.h"
#include "shell/HelpWindow.h"
#include "shell/TitleScreen.h"
#include "tests/shell/DialogCases.h"
#include "tests/shell/FindControl.h"
#include "tests/shell/GameWindowProbe.h"
#include "tests/shell/ModalWindows.h"

namespace {

using kv::test::Closing;
using kv::test::FindControl;
using kv::test::ModalWatchdog;
using kv::test::Placement;
using kv::test::WhenIdle;

// Builds a real title screen and help window and checks them in two ways. The layout, label, flag
// and shadow tests read the widgets or a grabbed picture and never enter the modal loop. The key
// and help tests queue a step, enter exec(), and let that step click or type until the loop ends.
// The last test lets a game window open the title instead. The fixture's watchdog, checked after
// each modal run, tells a proper close from a forced one.
const QColor kOlive(0x80, 0x80, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kWhite(0xFF, 0xFF, 0xFF);

// The title screen is handed the address of help_, so help_ is declared first: it is built before
// title_ and destroyed after it.
class TitleScreenTest : public ::testing::Test {
 protected:
  TitleScreenTest() { title_.SetHelpWindow(&help_); }

  // Opens the title screen modally, runs step inside its loop, and returns once
  // the loop has ended.
  void RunTitle(std::function<void()> step) {
    // Queued before exec(), which blocks until the title closes. A step must therefore end by
    // closing the title, or only the watchdog can bring exec() back.
    WhenIdle(std::move(step));
    title_.exec();
    EXPECT_FALSE(watchdog_.Fired()) << "a modal window had to be closed by force";
  }

  kv::HelpWindow help_;
  kv::TitleScreen title_;
  ModalWatchdog watchdog_;
};

TEST_F(TitleScreenTest, ControlsLieWhereTheLayoutPutsThem) {
  // Positions are relative to each control's parent, which is why Image1 sits at 0, 0 inside
  // Panel2. Panel1 starts at 425 and is 30 high, so it ends at 455, the height of the window.
  const std::array<Placement, 10> placements{{
      {"Label2", {26, 232, 440, 80}},      // the title's shadow
      {"Label1", {25, 228, 440, 80}},      // the title
      {"Label3", {186, 327, 115, 12}, 2},  // the slogans, top to bottom
      {"Label4", {202, 347, 85, 12}, 2},
      {"Label5", {146, 371, 202, 12}, 2},
      {"Panel2", {200, 72, 80, 80}},  // the tank's panel
      {"Image1", {0, 0, 80, 80}},     // the tank, in its panel
      {"Panel1", {0, 425, 480, 30}},  // the command bar
      {"Label6", {2, 2, 77, 25}},     // GAME, in the bar
      {"Label7", {406, 2, 77, 25}},   // HELP, in the bar
  }};
  EXPECT_EQ(title_.size(), QSize(480, 455));
  EXPECT_EQ(title_.minimumSize(), title_.maximumSize()) << "the frame must not be resizable";
  kv::test::ExpectPlacements(title_, placements);
}

struct LabelLook {
  // Used only in failure traces; the control is looked up by objectName.
  const char* name;
  const char* objectName;
  const char* text;
  QColor color;
  // The sign picks the measure: -12 asks for a pixel size of 12, while 60 asks for a line height
  // of 60 as the font metrics give it, with 59 and 61 accepted.
  int fontHeight;
  // One flag for both styles: a label is expected to be bold and italic, or neither.
  bool boldItalic;
  const char* hint;
};

TEST_F(TitleScreenTest, LabelsShowTheirTextsColoursFontsAndHints) {
  const std::array<LabelLook, 7> looks{{
      {"title", "Label1", "Kervandal", kPurple, 60, true, ""},
      {"titleShadow", "Label2", "Kervandal", kBlue, 60, true, ""},
      {"sloganTop", "Label3", "冷酷な戦場においては", kWhite, -12, false, ""},
      {"sloganMiddle", "Label4", "橋は格好の標的", kWhite, -12, false, ""},
      {"sloganBottom", "Label5", "戦車で駆け抜けろ、全速力で駆け抜けろ", kWhite, -12, false, ""},
      {"gameButton", "Label6", "GAME", kWhite, 24, true, "ゲーム画面に切り替えます"},
      {"helpButton", "Label7", "HELP", kWhite, 24, true, "ヘルプ画面を表示します"},
  }};
  for (const LabelLook& look : looks) {
    SCOPED_TRACE(look.name);
    const kv::DialogLabel& label = *FindControl<kv::DialogLabel>(title_, look.objectName);
    const QFont font = label.font();
    EXPECT_EQ(label.text(), QString::fromUtf8(look.text));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), look.color);
    EXPECT_EQ(font.bold(), look.boldItalic);
    EXPECT_EQ(font.italic(), look.boldItalic);
    if (look.fontHeight < 0) {
      EXPECT_EQ(font.pixelSize(), -look.fontHeight);
    } else {
      EXPECT_NEAR(QFontMetrics(font).height(), look.fontHeight, 1);
    }
    EXPECT_EQ(label.toolTip(), QString::fromUtf8(look.hint));
  }
  EXPECT_TRUE(FindControl<kv::DialogLabel>(title_, "Label2")->wordWrap());
  // Label1 overlaps nearly all of Label2, so a filled background would hide most of the shadow
  // behind it.
  EXPECT_FALSE(FindControl<kv::DialogLabel>(title_, "Label1")->autoFillBackground())
      << "the title is drawn on the olive ground";
  for (const kv::DialogLabel* command : {FindControl<kv::DialogLabel>(title_, "Label6"),
                                         FindControl<kv::DialogLabel>(title_, "Label7")}) {
    // The palette's Window colour is painted only when the label fills its background, so the fill
    // and the colour are checked together.
    EXPECT_TRUE(command->autoFillBackground());
    EXPECT_EQ(command->palette().color(QPalette::Window), kNavy);
  }
}

TEST_F(TitleScreenTest, WindowIsAFixedStayOnTopDialogWithOnlyACloseBox) {
  const Qt::WindowFlags flags = title_.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
  EXPECT_EQ(title_.windowTitle(), QStringLiteral("Kervandal"));
  EXPECT_EQ(title_.palette().color(QPalette::Window), kOlive);
  EXPECT_EQ(FindControl<kv::DialogPanel>(title_, "Panel1")->palette().color(QPalette::Window),
            kNavy);
  EXPECT_EQ(FindControl<kv::DialogPanel>(title_, "Panel2")->palette().color(QPalette::Window),
            kOlive);
}

// The bounding box of the pixels of exactly one colour inside area.
QRect BoxOf(const QImage& image, const QRect& area, const QColor& color) {
  // Starts null, and uniting a null rectangle with a pixel gives that pixel, so the result stays
  // empty when nothing matches. Blended edge pixels of antialiased text differ in colour and are
  // left out.
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y) == color) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TEST_F(TitleScreenTest, TitleCastsABlueShadowOneRightFourDown) {
  const QImage picture = title_.grab().toImage();
  // Rows 200 to 319 take in both title labels, which span 228 to 311, and leave out the tank's
  // panel above and the slogans from 327 down.
  const QRect area(0, 200, 480, 120);
  const QRect purple = BoxOf(picture, area, kPurple);
  const QRect blue = BoxOf(picture, area, kBlue);
  ASSERT_FALSE(purple.isEmpty());
  ASSERT_FALSE(blue.isEmpty());
  // Compares the right and bottom edges, where the shadow sticks out from under the title. The
  // labels are offset by 1 and 4 pixels; the tolerance allows for the rounding of glyph edges.
  EXPECT_NEAR(blue.right() - purple.right(), 1, 1);
  EXPECT_NEAR(blue.bottom() - purple.bottom(), 4, 1);
}

// The ways out of the title screen into the game window.
const std::array<Closing, 2> kIntoTheGame{{
    {"GAME",
     [](QDialog& w) { QTest::mouseClick(FindControl<QWidget>(w, "Label6"), Qt::LeftButton); }},
    {"close box", [](QDialog& w) { kv::test::RequestClose(w); }},
}};

TEST_F(TitleScreenTest, HelpOpensInFrontAnyNumberOfTimesAndReturnsToTheTitle) {
  constexpr int kShowings = 3;
  int helpInFront = 0;
  int titleBackInFront = 0;
  // A named std::function, so that it can queue itself again. It captures locals by reference,
  // which holds because RunTitle returns only after the loop has ended.
  std::function<void()> openHelp = [&] {
    // Queued before HELP is clicked, because that click does not return until the help window has
    // closed, and this inner step is what closes it.
    WhenIdle([&] {
      const QWindow* owner =
          help_.windowHandle() ? help_.windowHandle()->transientParent() : nullptr;
      if (QApplication::activeModalWidget() == &help_ && help_.isVisible() &&
          owner == title_.windowHandle()) {
        ++helpInFront;
      }
      QTest::mouseClick(FindControl<kv::DialogLabel>(help_, "Label1"), Qt::LeftButton);
    });
    QTest::mouseClick(FindControl<kv::DialogLabel>(title_, "Label7"), Qt::LeftButton);
    if (QApplication::activeModalWidget() == &title_ && title_.isVisible() && !help_.isVisible()) {
      ++titleBackInFront;
    }
    // Only a proper return to the title counts, so the watchdog check keeps a failing run from
    // queueing itself for ever. When all goes well the third return clicks GAME.
    if (titleBackInFront < kShowings && !watchdog_.Fired()) {
      WhenIdle(openHelp);
    } else {
      QTest::mouseClick(FindControl<kv::DialogLabel>(title_, "Label6"), Qt::LeftButton);
    }
  };
  RunTitle(openHelp);
  EXPECT_EQ(helpInFront, kShowings);
  EXPECT_EQ(titleBackInFront, kShowings);
  EXPECT_EQ(help_.windowHandle()->transientParent(), nullptr)
      << "help opened later from the game window must not hang on the title screen";
}

// Return and Space are GAME for a player without a mouse; Escape does
// nothing, since the game has not yet begun.
TEST_F(TitleScreenTest, ReturnAndSpaceChooseGameEscapeDoesNothing) {
  struct KeyCase {
    Qt::Key key;
    bool closes;
  };
  // Return is the main keyboard's key and Enter the number pad's. Escape needs its own case
  // because a plain QDialog closes on it.
  const std::array<KeyCase, 4> cases{{{Qt::Key_Escape, false},
                                      {Qt::Key_Return, true},
                                      {Qt::Key_Enter, true},
                                      {Qt::Key_Space, true}}};
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
    bool closedByKey = false;
    RunTitle([&] {
      QTest::keyClick(&title_, c.key);
      // Recorded before the fallback click, so that GAME, needed to end the loop after Escape, is
      // not mistaken for the key's work.
      closedByKey = !title_.isVisible();
      if (!closedByKey)
        QTest::mouseClick(FindControl<kv::DialogLabel>(title_, "Label6"), Qt::LeftButton);
    });
    EXPECT_EQ(closedByKey, c.closes);
  }
  EXPECT_FALSE(help_.isVisible());
}

}  // namespace

// The title screen as the game window opens it, on its first activation:
// GAME and the close box end its modal loop into the game window and open
// nothing else.
class TitleOverGameTest : public TitleScreenTest {
 protected:
  // Declared before files_, whose initialiser uses it.
  kv::test::TempFolder folder_;
  kv::SessionSetup files_ = kv::test::SetupIn(folder_);
  kv::test::CountingBell bell_;
};

TEST_F(TitleOverGameTest, CoversTheGameWindowAndClosesIntoItWithoutStartingARound) {
  for (const Closing& closing : kIntoTheGame) {
    SCOPED_TRACE(closing.name);
    // A fresh game window each time, since the title opens on a window's first activation; the
    // title and help windows are reused.
    kv::test::GameWindowProbe game(files_, bell_);
    game.SetSecondaryWindows({&title_, &help_, nullptr});
    bool covered = false;
    bool closed = false;
    // Set up before the game is shown, because activating it is what brings up the title's modal
    // loop.
    kv::test::WhenModal(
        [&](QDialog&) {
          // Comparing the outer frame as well as the client area shows that the two windows'
          // borders match too.
          covered = title_.frameGeometry() == game.frameGeometry() &&
                    title_.geometry() == game.geometry();
          closing.close(title_);
          closed = true;
        },
        &title_);
    game.show();
    game.activateWindow();
    // Runs the event loop while waiting, so the activation and the title's modal loop can take
    // place, and gives up after a time limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }));
    // The flag is set while still inside the modal step; this lets the loop unwind and the
    // activation return to the game before the state is read.
    QTest::qWait(20);
    EXPECT_TRUE(covered);
    EXPECT_FALSE(title_.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), &game);
    EXPECT_FALSE(help_.isVisible());
    EXPECT_FALSE(game.State().playing);
    EXPECT_FALSE(game.State().actors[kv::kTankSlot].active);
  }
  // This test does not go through RunTitle, so it checks the watchdog itself.
  EXPECT_FALSE(watchdog_.Fired()) << "a modal window had to be closed by force";
}
