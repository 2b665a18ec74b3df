// The title screen: its layout after creation, GAME and the close box ending
// its modal loop, HELP opening the help window in front of it any number of
// times, and keys doing nothing.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <array>
#include <functional>

#include "shell/SecondaryWindowsSupport.h"
#include "shell/Unit1.h"
#include "shell/Unit2.h"
#include "shell/Vud_10.h"

namespace {

using kv::test::ModalWatchdog;
using kv::test::WhenIdle;

// The palette checks and the pixel search in BoxOf compare these by equality, so a shade one step
// off counts as a different colour.
const QColor kOlive(0x80, 0x80, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kWhite(0xFF, 0xFF, 0xFF);

// Owns both dialogs and points the global HelpDlg at help_ for the length of one test, so that the
// help window opened from the title is one the test can inspect.
class TitleDlgTest : public ::testing::Test {
 protected:
  TitleDlgTest() { HelpDlg = &help_; }
  // A destructor's body runs before the members are destroyed, so the global is cleared while
  // help_ is still alive.
  ~TitleDlgTest() override { HelpDlg = nullptr; }

  // Opens the title screen modally, runs step inside its loop, and returns once
  // the loop has ended.
  void RunTitle(std::function<void()> step) {
    // The step has to be queued first, because exec() does not return until the dialog closes. The
    // step must therefore end the loop itself; otherwise the watchdog hides the window and the
    // check below fails.
    WhenIdle(std::move(step));
    title_.exec();
    EXPECT_FALSE(watchdog_.Fired()) << "a modal window had to be closed by force";
  }

  THelpDlg help_;
  TTitleDlg title_;
  // Starts counting when the fixture is built, so its 20 seconds cover the whole test and not each
  // RunTitle. Fired() stays true once set.
  ModalWatchdog watchdog_;
};

struct Placement {
  const char* name;
  QWidget* (*control)(TTitleDlg&);
  // As QWidget::geometry() gives it: relative to the parent widget, without a window frame.
  QRect geometry;
};

TEST_F(TitleDlgTest, ControlsLieWhereTheLayoutPutsThem) {
  // The lambdas spell out QWidget* because a function pointer's return type must match exactly; a
  // deduced label type would not convert.
  const std::array<Placement, 10> placements{{
      {"Label2", [](TTitleDlg& w) -> QWidget* { return w.Label2; }, {26, 232, 440, 80}},
      {"Label1", [](TTitleDlg& w) -> QWidget* { return w.Label1; }, {25, 228, 440, 80}},
      {"Label3", [](TTitleDlg& w) -> QWidget* { return w.Label3; }, {186, 327, 115, 12}},
      {"Label4", [](TTitleDlg& w) -> QWidget* { return w.Label4; }, {202, 347, 85, 12}},
      {"Label5", [](TTitleDlg& w) -> QWidget* { return w.Label5; }, {146, 371, 202, 12}},
      {"Panel2", [](TTitleDlg& w) -> QWidget* { return w.Panel2; }, {200, 72, 80, 80}},
      {"Image1", [](TTitleDlg& w) -> QWidget* { return w.Image1; }, {0, 0, 80, 80}},
      {"Panel1", [](TTitleDlg& w) -> QWidget* { return w.Panel1; }, {0, 425, 480, 30}},
      {"Label6", [](TTitleDlg& w) -> QWidget* { return w.Label6; }, {2, 2, 77, 25}},
      {"Label7", [](TTitleDlg& w) -> QWidget* { return w.Label7; }, {406, 2, 77, 25}},
  }};
  EXPECT_EQ(title_.size(), QSize(480, 455));
  // Equal minimum and maximum sizes are what keep the window from being resized.
  EXPECT_EQ(title_.minimumSize(), title_.maximumSize()) << "the frame must not be resizable";
  for (const Placement& placement : placements) {
    EXPECT_EQ(placement.control(title_)->geometry(), placement.geometry) << placement.name;
  }
}

struct LabelLook {
  const char* name;
  kv::DialogLabel* (*label)(TTitleDlg&);
  const char* text;
  QColor color;
  // The sign picks the measure: a negative value is the font's pixel size, a positive one the full
  // line height. So -12 expects pixelSize() 12, while 60 accepts a QFontMetrics height from 59 to
  // 61.
  int fontHeight;
  bool boldItalic;
  const char* hint;
};

TEST_F(TitleDlgTest, LabelsShowTheirTextsColoursFontsAndHints) {
  const std::array<LabelLook, 7> looks{{
      {"Label1", [](TTitleDlg& w) { return w.Label1; }, "Kervandal", kPurple, 60, true, ""},
      {"Label2", [](TTitleDlg& w) { return w.Label2; }, "Kervandal", kBlue, 60, true, ""},
      {"Label3", [](TTitleDlg& w) { return w.Label3; }, "冷酷な戦場においては", kWhite, -12, false,
       ""},
      {"Label4", [](TTitleDlg& w) { return w.Label4; }, "橋は格好の標的", kWhite, -12, false, ""},
      {"Label5", [](TTitleDlg& w) { return w.Label5; }, "戦車で駆け抜けろ、全速力で駆け抜けろ",
       kWhite, -12, false, ""},
      {"Label6", [](TTitleDlg& w) { return w.Label6; }, "GAME", kWhite, 24, true,
       "ゲーム画面に切り替えます"},
      {"Label7", [](TTitleDlg& w) { return w.Label7; }, "HELP", kWhite, 24, true,
       "ヘルプ画面を表示します"},
  }};
  for (const LabelLook& look : looks) {
    SCOPED_TRACE(look.name);
    const kv::DialogLabel& label = *look.label(title_);
    const QFont font = label.font();
    EXPECT_EQ(label.text(), QString::fromUtf8(look.text));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), look.color);
    EXPECT_EQ(font.bold(), look.boldItalic);
    EXPECT_EQ(font.italic(), look.boldItalic);
    if (look.fontHeight < 0) {
      EXPECT_EQ(font.pixelSize(), -look.fontHeight);
    } else {
      // Line height comes from the metrics of whichever face is in use, hence the pixel of leeway.
      EXPECT_NEAR(QFontMetrics(font).height(), look.fontHeight, 1);
    }
    EXPECT_EQ(label.toolTip(), QString::fromUtf8(look.hint));
    // With the substitute face the text must still fit: a clipped slogan would
    // lose its last character.
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(label.text()), label.width());
  }
  EXPECT_TRUE(title_.Label2->wordWrap());
  // Label1 covers nearly the same rectangle as Label2, so a filled background would paint over the
  // blue copy beneath it.
  EXPECT_FALSE(title_.Label1->autoFillBackground()) << "the title is drawn on the olive ground";
  for (const kv::DialogLabel* command : {title_.Label6, title_.Label7}) {
    EXPECT_TRUE(command->autoFillBackground());
    EXPECT_EQ(command->palette().color(QPalette::Window), kNavy);
  }
}

TEST_F(TitleDlgTest, WindowIsAFixedStayOnTopDialogWithOnlyACloseBox) {
  const Qt::WindowFlags flags = title_.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
  EXPECT_EQ(title_.windowTitle(), QStringLiteral("Kervandal"));
  EXPECT_EQ(title_.palette().color(QPalette::Window), kOlive);
  EXPECT_EQ(title_.Panel1->palette().color(QPalette::Window), kNavy);
  EXPECT_EQ(title_.Panel2->palette().color(QPalette::Window), kOlive);
}

// The bounding box of the pixels of exactly one colour inside area.
QRect BoxOf(const QImage& image, const QRect& area, const QColor& color) {
  // Starts as a null rectangle, which |= replaces with the first match; it stays empty when no
  // pixel has the colour. Blended pixels at smoothed glyph edges do not match and so do not widen
  // the box.
  QRect box;
  // QRect's bottom() and right() are the last row and column inside it, hence <=. For the area (0,
  // 200, 480, 120) the rows run from 200 to 319.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y) == color) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TEST_F(TitleDlgTest, TitleCastsABlueShadowOneRightFourDown) {
  const QImage picture = title_.grab().toImage();
  // Holds both title labels, rows 228 to 311, and stops short of the slogans, which begin at row
  // 327.
  const QRect area(0, 200, 480, 120);
  const QRect purple = BoxOf(picture, area, kPurple);
  const QRect blue = BoxOf(picture, area, kBlue);
  ASSERT_FALSE(purple.isEmpty());
  ASSERT_FALSE(blue.isEmpty());
  // The labels stand at (25, 228) and (26, 232), which gives the offset of 1 and 4. Right and
  // bottom edges are compared because there the shadow sticks out from under the purple text. The
  // tolerance allows for edge pixels that smoothing leaves out of a box.
  EXPECT_NEAR(blue.right() - purple.right(), 1, 1);
  EXPECT_NEAR(blue.bottom() - purple.bottom(), 4, 1);
}

struct Closing {
  const char* name;
  void (*close)(TTitleDlg&);
};

TEST_F(TitleDlgTest, GameAndTheCloseBoxEndTheModalLoopAndOpenNothing) {
  const std::array<Closing, 3> closings{{
      {"GAME", [](TTitleDlg& w) { QTest::mouseClick(w.Label6, Qt::LeftButton); }},
      {"close box", [](TTitleDlg& w) { kv::test::RequestClose(w); }},
      {"GAME handler", [](TTitleDlg& w) { w.Label6Click(); }},
  }};
  // The same title_ is opened again on each pass, so this also shows that it can be reopened after
  // each way of closing.
  for (const Closing& closing : closings) {
    SCOPED_TRACE(closing.name);
    bool wasOpen = false;
    RunTitle([&] {
      // Noted before closing, from inside the loop; it stays false if the step never ran.
      wasOpen = title_.isVisible() && QApplication::activeModalWidget() == &title_;
      closing.close(title_);
    });
    EXPECT_TRUE(wasOpen);
    EXPECT_FALSE(title_.isVisible());
    EXPECT_FALSE(help_.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST_F(TitleDlgTest, HelpOpensInFrontAnyNumberOfTimesAndReturnsToTheTitle) {
  constexpr int kShowings = 3;
  int helpInFront = 0;
  int titleBackInFront = 0;
  // Each run is one showing of the help, after which it queues itself again or ends the title's
  // loop. It is a named std::function so that the lambda can refer to itself, and the captures by
  // reference hold because RunTitle returns only after the loop has ended.
  std::function<void()> openHelp = [&] {
    // Queued before the click on Label7, since that click does not return while the help's own
    // modal loop runs. This step runs inside that loop and closes the help again.
    WhenIdle([&] {
      const QWindow* owner =
          help_.windowHandle() ? help_.windowHandle()->transientParent() : nullptr;
      if (QApplication::activeModalWidget() == &help_ && help_.isVisible() &&
          owner == title_.windowHandle()) {
        ++helpInFront;
      }
      QTest::mouseClick(help_.Label1, Qt::LeftButton);
    });
    QTest::mouseClick(title_.Label7, Qt::LeftButton);
    // Reached once the help's loop has ended, so the title must be the modal window again.
    if (QApplication::activeModalWidget() == &title_ && title_.isVisible() && !help_.isVisible()) {
      ++titleBackInFront;
    }
    // The counts 1 and 2 queue another showing; 3 closes the title. A showing that fails to count
    // is repeated, and the watchdog's flag is what stops that from going on for ever.
    if (titleBackInFront < kShowings && !watchdog_.Fired()) {
      // Queued instead of called, so that each showing starts from the title's loop and not nested
      // within the previous one.
      WhenIdle(openHelp);
    } else {
      title_.Label6Click();
    }
  };
  RunTitle(openHelp);
  EXPECT_EQ(helpInFront, kShowings);
  EXPECT_EQ(titleBackInFront, kShowings);
  EXPECT_EQ(help_.windowHandle()->transientParent(), nullptr)
      << "help opened later from the game window must not hang on the title screen";
}

TEST_F(TitleDlgTest, EnterAndEscapeDoNothing) {
  // QDialog by itself rejects on Escape and lets Enter press a default button, so the title has to
  // hold these keys off.
  const std::array<Qt::Key, 4> keys{Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
  int stillOpen = 0;
  RunTitle([&] {
    for (Qt::Key key : keys) {
      QTest::keyClick(&title_, key);
      // A key that closed the title would leave the later ones uncounted too, and the total would
      // fall below 4.
      if (title_.isVisible() && QApplication::activeModalWidget() == &title_) ++stillOpen;
    }
    title_.Label6Click();
  });
  EXPECT_EQ(stillOpen, static_cast<int>(keys.size()));
  EXPECT_FALSE(help_.isVisible());
}

}  // namespace

// The title screen as the game window opens it, on its first activation.
class TitleOverGameTest : public TitleDlgTest {
 protected:
  TitleOverGameTest() {
    files_.tileSheetDirectory = KV_BINARY_DIR;
    // Kept in a temporary folder, so the game's scores go there and vanish with the fixture.
    files_.scoreFile = folder_.filePath(QStringLiteral("score.ini")).toStdString();
    TitleDlg = &title_;
  }
  // Runs before the base fixture destroys title_, so the global does not outlive the dialog.
  ~TitleOverGameTest() override { TitleDlg = nullptr; }

  QTemporaryDir folder_;
  kv::GameFiles files_;
};

TEST_F(TitleOverGameTest, CoversTheGameWindowAndClosesIntoItWithoutStartingARound) {
  const std::array<Closing, 2> closings{{
      {"GAME", [](TTitleDlg& w) { QTest::mouseClick(w.Label6, Qt::LeftButton); }},
      {"close box", [](TTitleDlg& w) { kv::test::RequestClose(w); }},
  }};
  for (const Closing& closing : closings) {
    SCOPED_TRACE(closing.name);
    // A new game window for each way of closing, because the title opens on a window's first
    // activation.
    TDor50_10 game(files_);
    bool covered = false;
    bool closed = false;
    // Set up before the game is shown: the title is opened by the game's own handler, so the test
    // can act only from within the title's modal loop. WhenModal polls until title_ is in front.
    kv::test::WhenModal(title_, [&] {
      // Both rectangles are compared, with the frame and without it, and before closing, while the
      // title still lies over the game.
      covered =
          title_.frameGeometry() == game.frameGeometry() && title_.geometry() == game.geometry();
      closing.close(title_);
      closed = true;
    });
    game.show();
    game.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }));
    // closed is set while the title's loop is still finishing; these further turns of the event
    // loop let activation come back to the game before it is checked.
    QTest::qWait(20);
    EXPECT_TRUE(covered);
    EXPECT_FALSE(title_.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), &game);
    EXPECT_FALSE(game.State().playing);
    EXPECT_FALSE(game.State().actors[kv::kTankSlot].active);
  }
}
