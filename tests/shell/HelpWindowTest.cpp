// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: layout and looks, the help text, OK and the close box, and
// what survives between showings (edits, scroll position, window position).
// The About window's placement, and the round going on behind all three of
// these windows, are checked here too, by tables over the windows.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <array>
#include <functional>
#include <utility>

#include "shell/AboutWindow.h"
#include "shell/GameWindow.h"
#include "shell/HelpText.h"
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

// Shared by the two labels: the ink of OK and the fill behind the white title.
const QColor kTeal(0x00, 0x80, 0x80);

// Opens window modally, runs step inside its loop, returns when it has closed.
int RunModal(QDialog& window, std::function<void()> step) {
  // The step has to be queued first, because exec() does not return until the window closes. For
  // the same reason the step must close the window or arrange for something else to.
  WhenIdle(std::move(step));
  return window.exec();
}

// gtest builds a new fixture for each test, so text typed or a position scrolled to in one test
// never reaches the next.
class HelpWindowTest : public ::testing::Test {
 protected:
  kv::HelpWindow help_;
  // Tests that run the window's loop end by checking that this has not fired.
  ModalWatchdog watchdog_;
};

TEST_F(HelpWindowTest, ControlsLieWhereTheLayoutPutsThem) {
  const std::array<Placement, 3> placements{{
      {"Memo1", {8, 8, 410, 221}},     // the help text
      {"Label1", {346, 240, 71, 29}},  // OK
      {"Label4", {40, 238, 180, 24}},  // the title
  }};
  EXPECT_EQ(help_.size(), QSize(427, 273));
  // Equal minimum and maximum sizes keep the player from resizing the window, so the fixed
  // coordinates above stay right.
  EXPECT_EQ(help_.minimumSize(), help_.maximumSize());
  kv::test::ExpectPlacements(help_, placements);
  EXPECT_EQ(help_.windowTitle(), QStringLiteral("Kervandal"));
  EXPECT_TRUE(help_.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(help_.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(help_.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(help_.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(HelpWindowTest, MemoIsABorderlessEditableWrappedBoxWithAScrollBar) {
  const QPlainTextEdit& memo = *FindControl<kv::HelpTextBox>(help_, "Memo1");
  EXPECT_EQ(memo.frameShape(), QFrame::NoFrame);
  EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_FALSE(memo.isReadOnly());
  EXPECT_EQ(memo.font().pixelSize(), 12);
  // The box keeps the application's own background for text instead of a colour of its own.
  EXPECT_EQ(memo.palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));

  EXPECT_EQ(FindControl<kv::DialogLabel>(help_, "Label1")->text(), QStringLiteral("OK"));
  EXPECT_EQ(FindControl<kv::DialogLabel>(help_, "Label1")->palette().color(QPalette::WindowText),
            kTeal);
  EXPECT_FALSE(FindControl<kv::DialogLabel>(help_, "Label1")->autoFillBackground());
  // The height is ascent plus descent and so depends on the face found; 23 to 25 pixels pass. The
  // title is checked by its pixel size instead.
  EXPECT_NEAR(QFontMetrics(FindControl<kv::DialogLabel>(help_, "Label1")->font()).height(), 24, 1);
  EXPECT_EQ(FindControl<kv::DialogLabel>(help_, "Label4")->text(), QStringLiteral("Kervandal"));
  EXPECT_EQ(FindControl<kv::DialogLabel>(help_, "Label4")->palette().color(QPalette::WindowText),
            QColor(Qt::white));
  // Without this flag Qt would not paint the label's Window colour, and the white title would
  // stand on the dialog's own background.
  EXPECT_TRUE(FindControl<kv::DialogLabel>(help_, "Label4")->autoFillBackground());
  EXPECT_EQ(FindControl<kv::DialogLabel>(help_, "Label4")->palette().color(QPalette::Window),
            kTeal);
  EXPECT_EQ(FindControl<kv::DialogLabel>(help_, "Label4")->font().pixelSize(), 24);
  for (const kv::DialogLabel* label : {FindControl<kv::DialogLabel>(help_, "Label1"),
                                       FindControl<kv::DialogLabel>(help_, "Label4")}) {
    EXPECT_TRUE(label->font().bold() && label->font().italic()) << label->text().toStdString();
    EXPECT_TRUE(label->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_TRUE(label->toolTip().isEmpty()) << "hints belong to the title screen's commands only";
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
  }
}

TEST_F(HelpWindowTest, HelpTextHasThirteenParagraphsTheKeysThenEmptyLinesAllInTheFont) {
  const QString text = FindControl<kv::HelpTextBox>(help_, "Memo1")->toPlainText();
  EXPECT_EQ(text, kv::HelpText());
  // split() keeps empty parts by default, so the empty lines at the end of the text can be counted
  // below.
  const QStringList lines = text.split(QLatin1Char('\n'));
  int paragraphs = 0;
  while (paragraphs < lines.size() && !lines[paragraphs].isEmpty()) ++paragraphs;
  EXPECT_EQ(paragraphs, 13);
  // An empty line, then the keys, below the game's own text.
  ASSERT_GT(lines.size(), paragraphs + 2);
  EXPECT_TRUE(lines[paragraphs + 1].contains(QStringLiteral("F1")));
  const int keysEnd = paragraphs + 2;
  EXPECT_GE(lines.size() - keysEnd, 3) << "the text ends with a few empty lines";
  for (int i = keysEnd; i < lines.size(); ++i) EXPECT_TRUE(lines[i].isEmpty());

  // Every character must have a glyph in the face the box shows, or the player
  // would read empty boxes.
  const QFontMetrics metrics(FindControl<kv::HelpTextBox>(help_, "Memo1")->font());
  // Going by UCS-4 makes a character outside the basic plane one code to look up, not two
  // surrogate halves that no font holds.
  for (const uint character : text.toUcs4()) {
    // A line break only separates paragraphs and needs no glyph.
    if (character == '\n') continue;
    EXPECT_TRUE(metrics.inFontUcs4(character)) << "U+" << std::hex << character;
  }
}

TEST_F(HelpWindowTest, OkTheCloseBoxAndEscapeCloseIt) {
  const std::array<Closing, 3> closings{{
      {"OK",
       [](QDialog& w) { QTest::mouseClick(FindControl<QWidget>(w, "Label1"), Qt::LeftButton); }},
      {"close box", [](QDialog& w) { kv::test::RequestClose(w); }},
      {"Escape in the text",
       [](QDialog& w) {
         // The key goes to the text box, which has the focus, so this also shows that the box does
         // not keep Escape to itself.
         QTest::keyClick(FindControl<kv::HelpTextBox>(w, "Memo1"), Qt::Key_Escape);
       }},
  }};
  // All three closings use the same window, so it must also open again after it has been closed.
  kv::test::ExpectEachClosingCloses(help_, closings, [&] {
    EXPECT_EQ(help_.focusWidget(), FindControl<kv::HelpTextBox>(help_, "Memo1"));
    // Return belongs to the text, which the player may edit.
    QTest::keyClick(FindControl<kv::HelpTextBox>(help_, "Memo1"), Qt::Key_Return);
    EXPECT_TRUE(help_.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &help_);
  });
  EXPECT_FALSE(watchdog_.Fired());
}

// Preferences opens in front of help from its label, from Ctrl+, and from a
// pad's Back; help stays open behind it. Without Preferences there is no
// label to click.
TEST_F(HelpWindowTest, PreferencesOpenInFrontFromTheLabelTheKeyAndThePad) {
  QWidget* label = FindControl<QWidget>(help_, "PreferencesLabel");
  // isHidden() tells whether the label itself was hidden. isVisible() would be false both before
  // and after the call below, as the help window is not showing yet.
  EXPECT_TRUE(label->isHidden());
  // A second help window plays the part of Preferences; the test only needs a dialog it can
  // recognise and close.
  kv::HelpWindow preferences;
  help_.SetPreferencesWindow(&preferences);
  EXPECT_FALSE(label->isHidden());
  // The label fits between its neighbours with 6 pixels on either side: the title ends at 40 + 180
  // = 220, and this one ends at 226 + 114 = 340, before OK at 346.
  EXPECT_EQ(label->geometry(), QRect(226, 240, 114, 26));
  const std::array<std::pair<const char*, std::function<void()>>, 3> openings{{
      {"the label", [&] { QTest::mouseClick(label, Qt::LeftButton); }},
      {"Ctrl+,", [&] { QTest::keyClick(&help_, Qt::Key_Comma, Qt::ControlModifier); }},
      {"Back", [&] { help_.OnCommand({kv::InputCommand::Preferences}); }},
  }};
  for (const auto& [name, open] : openings) {
    SCOPED_TRACE(name);
    // Reset for each opening, so one that never brings Preferences up fails instead of passing on
    // the last result.
    bool inFront = false;
    kv::test::WhenModal(
        [&](QDialog& dialog) {
          // Help's state is noted while Preferences is still open. Closing help is then queued,
          // not done here, so that the inner window goes first and RunModal can return.
          inFront = help_.isVisible();
          dialog.close();
          WhenIdle([&] { help_.close(); });
        },
        &preferences);
    RunModal(help_, open);
    EXPECT_TRUE(inFront);
  }
  EXPECT_FALSE(watchdog_.Fired());
}

TEST_F(HelpWindowTest, EditsAndScrollPositionSurviveTheNextShowing) {
  const QString typed = QStringLiteral("memo ");
  int scrolledTo = -1;
  RunModal(help_, [&] {
    QTest::keyClicks(FindControl<kv::HelpTextBox>(help_, "Memo1"), typed);
    QScrollBar& bar = *FindControl<kv::HelpTextBox>(help_, "Memo1")->verticalScrollBar();
    ASSERT_GT(bar.maximum(), 0) << "the help text is longer than the box";
    // Halfway down differs from both the top and the end, so a box that jumps to either is caught.
    // The value is read back from the bar because that is what the next showing must match.
    bar.setValue(bar.maximum() / 2);
    scrolledTo = bar.value();
    QTest::mouseClick(FindControl<kv::DialogLabel>(help_, "Label1"), Qt::LeftButton);
  });
  // An ASSERT inside the step leaves only the step, so the test itself stops here, with scrolledTo
  // still -1. Zero is ruled out too, since a box reset to the top would then pass.
  ASSERT_GT(scrolledTo, 0);

  QString textAgain;
  int scrollAgain = -1;
  bool focusAgain = false;
  RunModal(help_, [&] {
    textAgain = FindControl<kv::HelpTextBox>(help_, "Memo1")->toPlainText();
    scrollAgain = FindControl<kv::HelpTextBox>(help_, "Memo1")->verticalScrollBar()->value();
    focusAgain = help_.focusWidget() == FindControl<kv::HelpTextBox>(help_, "Memo1");
    QTest::mouseClick(FindControl<kv::DialogLabel>(help_, "Label1"), Qt::LeftButton);
  });
  EXPECT_TRUE(textAgain.startsWith(typed));
  // The text may grow by exactly the five characters typed: it is neither reset nor filled in a
  // second time.
  EXPECT_EQ(textAgain.size(), typed.size() + kv::HelpText().size());
  EXPECT_EQ(scrollAgain, scrolledTo);
  EXPECT_TRUE(focusAgain);
  EXPECT_EQ(FindControl<kv::HelpTextBox>(help_, "Memo1")->horizontalScrollBar()->maximum(), 0)
      << "lines wrap at the box";
  EXPECT_FALSE(watchdog_.Fired());
}

struct SecondaryWindow {
  const char* name;
  // Builds the window within its own turn of the loop, so the first showing measured really is its
  // first.
  std::function<std::unique_ptr<QDialog>()> make;
};

TEST(SecondaryWindowsTest, CentredAtFirstShowingThenKeepTheirLastPosition) {
  const std::array<SecondaryWindow, 2> windows{{
      {"help", [] { return std::make_unique<kv::HelpWindow>(); }},
      {"About", [] { return std::make_unique<kv::AboutWindow>(); }},
  }};
  ModalWatchdog watchdog;
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  for (const SecondaryWindow& secondary : windows) {
    SCOPED_TRACE(secondary.name);
    const std::unique_ptr<QDialog> window = secondary.make();
    QPoint first;
    // Far more than the 8 pixels allowed for centring, and different on each axis, so a window
    // centred again cannot pass for one that kept its place.
    const QPoint offset(37, -21);
    RunModal(*window, [&] {
      first = window->geometry().center();
      // pos() and move() count the frame while geometry() leaves it out, but a shift by offset
      // moves both alike, so the centres can be compared exactly later.
      window->move(window->pos() + offset);
      window->close();
    });
    // Centred up to the frame's few pixels.
    EXPECT_LE((first - free.center()).manhattanLength(), 8);
    // The third showing catches a window that drifts a little each time it is restored.
    for (int showing = 2; showing <= 3; ++showing) {
      QPoint again;
      RunModal(*window, [&] {
        again = window->geometry().center();
        window->close();
      });
      EXPECT_EQ(again, first + offset) << "showing " << showing;
    }
  }
  EXPECT_FALSE(watchdog.Fired());
}

}  // namespace

// A round goes on behind each of these windows: the tick keeps coming and the
// shells keep flying while the window's own loop runs.
class WindowsDuringARoundTest : public ::testing::Test {
 public:
  WindowsDuringARoundTest() { title.SetHelpWindow(&help); }

  // From inside target's loop: waits for a few ticks of game, notes what it
  // saw, and closes target.
  void WatchTicksThenClose(kv::test::GameWindowProbe& game, QDialog& target) {
    // Must be called before target opens, as the call that opens it returns only once it has
    // closed.
    kv::test::WatchTicksThenClose(game, kTicks, seen, &target);
  }

  static constexpr int kTicks = 5;
  kv::test::TempFolder folder;
  kv::SessionSetup files = kv::test::SetupIn(folder);
  kv::test::CountingBell bell;
  kv::TitleScreen title;
  kv::HelpWindow help;
  kv::AboutWindow about;
  ModalWatchdog watchdog;
  kv::test::BehindTheWindow seen;
};

struct Opening {
  const char* name;
  // A plain function pointer is enough, since the cases capture nothing and get the fixture and
  // the game as arguments. That is why the fixture's members are public.
  void (*open)(WindowsDuringARoundTest&, kv::test::GameWindowProbe&);
};

TEST_F(WindowsDuringARoundTest, TicksGoOnWhileEachWindowIsOpen) {
  const std::array<Opening, 4> openings{{
      {"title screen",
       [](WindowsDuringARoundTest& t, kv::test::GameWindowProbe& game) {
         t.WatchTicksThenClose(game, t.title);
         t.title.exec();
       }},
      {"help from ?",
       [](WindowsDuringARoundTest& t, kv::test::GameWindowProbe& game) {
         t.WatchTicksThenClose(game, t.help);
         game.ClickHelpButton(Qt::LeftButton);
       }},
      {"About from ?",
       [](WindowsDuringARoundTest& t, kv::test::GameWindowProbe& game) {
         t.WatchTicksThenClose(game, t.about);
         game.ClickHelpButton(Qt::RightButton);
       }},
      {"help from HELP",
       [](WindowsDuringARoundTest& t, kv::test::GameWindowProbe& game) {
         t.WatchTicksThenClose(game, t.help);
         WhenIdle([&t] {
           // This click opens help and returns only when the watch above has closed it; the next
           // click then ends the title screen, so that exec() returns.
           QTest::mouseClick(FindControl<kv::DialogLabel>(t.title, "Label7"), Qt::LeftButton);
           QTest::mouseClick(FindControl<kv::DialogLabel>(t.title, "Label6"), Qt::LeftButton);
         });
         t.title.exec();
       }},
  }};
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.name);
    // A new game for each opening, while the windows are shared and so are opened again in later
    // cases.
    kv::test::GameWindowProbe game(files, bell);
    game.SetSecondaryWindows({&title, &help, &about});
    game.ClickStart();
    ASSERT_TRUE(game.State().playing);
    // Ticks counted for the opening before would otherwise satisfy the checks below.
    seen = {};
    opening.open(*this, game);
    EXPECT_GE(seen.ticks, kTicks);
    EXPECT_TRUE(seen.shellMoved);
    // Neither the target nor a title screen beneath it may be left open for the next case.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  EXPECT_FALSE(watchdog.Fired());
}
