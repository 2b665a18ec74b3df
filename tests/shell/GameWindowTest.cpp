// SPDX-License-Identifier: GPL-3.0-or-later
// The game window on Qt's offscreen platform: its layout, its handlers and
// what reaches the error box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "game/Terrain.h"
#include "platform/Bmp.h"
#include "render/TileSheet.h"
#include "session/StateJson.h"
#include "shell/AboutWindow.h"
#include "shell/GameWindow.h"
#include "shell/HelpWindow.h"
#include "shell/ResourcePicture.h"
#include "shell/TitleScreen.h"
#include "tests/shell/GameWindowProbe.h"
#include "tests/shell/ModalWindows.h"
#include "tests/sim/SimProcess.h"

namespace {

using kv::test::GameWindowProbe;

using kv::test::kWaitLimitMs;
using kv::test::ModalCloser;
using kv::test::WhenModal;

// Tests the game window together with its session in one process, reaching both through
// GameWindowProbe: a test prepares files_, makes the window, drives it by clicks, key events and
// ticks, and compares labels, state, painted regions or pixels. Paths and score file have to be
// ready before the window is made, since it gets a copy of files_ and loads the best score while
// it is built. Tests that depend on single ticks stop the timer first, so that Tick() alone
// advances the game. Folder, setup and bell belong to the fixture and outlive a window made in a
// test body.
class GameWindowTest : public ::testing::Test {
 protected:
  void WriteScoreFile(const std::string& text) const {
    kv::test::WriteWhole(*files_.scoreFile, text);
  }
  std::string ReadScoreFile() const { return kv::test::ReadWhole(*files_.scoreFile); }

  std::unique_ptr<GameWindowProbe> MakeWindow() {
    // The setup is copied but the bell is passed by reference, so a test reads the rings of this
    // window from bell_ itself.
    return std::make_unique<GameWindowProbe>(files_, bell_);
  }

  // A window whose ticks the test gives by hand, with a round started.
  std::unique_ptr<GameWindowProbe> MakeRunningGame() {
    auto window = MakeWindow();
    // Stopped before the click, so that no timer tick can slip in between the start of the round
    // and the first Tick() of the test.
    window->TickTimer()->stop();
    QTest::mouseClick(window->StartButton(), Qt::LeftButton);
    return window;
  }

  kv::test::TempFolder folder_;
  // Built from folder_, so it has to stay declared after it: members are initialised in the order
  // of their declaration.
  kv::SessionSetup files_ = kv::test::SetupIn(folder_);
  kv::test::CountingBell bell_;
};

struct ControlCase {
  const char* name;
  // A plain function pointer, which lambdas without captures convert to; QWidget* is the common
  // type for controls of different classes.
  QWidget* (*control)(const GameWindowProbe&);
  QRect bounds;
  QString text;
  QColor color;
  int pixelHeight;  // 0: a cell height, left to the font's proportions
  bool bold;
  bool italic;
  QString hint;
};

// A control that is no QLabel yields an empty string instead of a null dereference.
QString TextOf(QWidget* control) {
  auto* label = qobject_cast<QLabel*>(control);
  return label != nullptr ? label->text() : QString();
}

TEST_F(GameWindowTest, ControlsTakeTheirPlacesTextsColoursFontsAndHints) {
  const auto window = MakeWindow();
  // A window whose pictures failed to load reports EXIT_FAILURE, and its layout would then not be
  // worth comparing.
  ASSERT_EQ(window->ExitStatus(), EXIT_SUCCESS);
  const QColor red(255, 0, 0), yellow(255, 255, 0), aqua(0, 255, 255), white(255, 255, 255);
  const ControlCase cases[] = {
      {"Panel6", [](const GameWindowProbe& w) -> QWidget* { return w.GameOverBanner(); },
       QRect(121, 104, 238, 41), "Game Over", white, 0, true, true, ""},
      {"Panel2", [](const GameWindowProbe& w) -> QWidget* { return w.StageIndicator(); },
       QRect(448, -1, 32, 32), "1", red, 16, true, false, ""},
      {"Label1", [](const GameWindowProbe& w) -> QWidget* { return w.HelpButton(); },
       QRect(442, 2, 36, 26), "?", yellow, 0, true, false,
       QStringLiteral("左：ヘルプ、右：バージョン情報")},
      {"Label2", [](const GameWindowProbe& w) -> QWidget* { return w.StartButton(); },
       QRect(3, 2, 83, 26), "START", white, 0, true, true, QStringLiteral("ゲームを始めます")},
      {"Label3", [](const GameWindowProbe& w) -> QWidget* { return w.ScoreLabel(); },
       QRect(352, 10, 42, 12), "Score=", yellow, 12, true, false, ""},
      {"Label4", [](const GameWindowProbe& w) -> QWidget* { return w.ScoreValue(); },
       QRect(393, 9, 6, 12), "", yellow, 12, true, false, ""},
      {"Label5", [](const GameWindowProbe& w) -> QWidget* { return w.HiscoreLabel(); },
       QRect(241, 11, 54, 12), "Hiscore=", aqua, 12, true, false, ""},
      {"Label6", [](const GameWindowProbe& w) -> QWidget* { return w.HiscoreValue(); },
       QRect(298, 11, 6, 12), "", aqua, 12, true, false, ""},
  };
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* control = c.control(*window);
    // geometry() counts from the corner of the control's parent, so the bounds in the table are
    // not all window coordinates.
    EXPECT_EQ(control->geometry(), c.bounds);
    EXPECT_EQ(TextOf(control), c.text);
    EXPECT_EQ(control->palette().color(QPalette::WindowText), c.color);
    if (c.pixelHeight != 0) {
      EXPECT_EQ(control->font().pixelSize(), c.pixelHeight);
    }
    EXPECT_EQ(control->font().bold(), c.bold);
    EXPECT_EQ(control->font().italic(), c.italic);
    EXPECT_EQ(control->toolTip(), c.hint);
  }
}

TEST_F(GameWindowTest, WindowHasFixedClientAreaBottomBarAndHiddenOverlay) {
  // The window is not shown here, so the checks rest on what its construction set up.
  const auto window = MakeWindow();
  EXPECT_EQ(window->windowTitle(), "Kervandal");
  EXPECT_EQ(window->size(), QSize(480, 455));
  // Equal minimum and maximum are what keep the player from resizing the window.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

  EXPECT_EQ(window->BottomBar()->geometry(), QRect(0, 425, 480, 30));
  EXPECT_EQ(window->BottomBar()->palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_EQ(window->StageIndicator()->palette().color(QPalette::Window), QColor(0, 128, 0));
  // isHidden() asks whether the banner itself was hidden; isVisible() would be false for a child
  // of a window not yet shown and so prove nothing.
  EXPECT_TRUE(window->GameOverBanner()->isHidden());
  // The play area fills the whole client area, and the bottom bar lies over its last 30 rows, 425
  // to 454.
  EXPECT_EQ(window->PlayArea()->geometry(), QRect(0, 0, 480, 455));
  EXPECT_EQ(window->PlayArea()->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(window->BottomBar()->cursor().shape(), Qt::ArrowCursor);
  // 20 ms gives 50 ticks a second; Qt's coarse timers may stray by 5 percent, which the precise
  // type checked next avoids.
  EXPECT_EQ(window->TickTimer()->interval(), 20);
  EXPECT_EQ(window->TickTimer()->timerType(), Qt::PreciseTimer);
  EXPECT_TRUE(window->TickTimer()->isActive());
  EXPECT_TRUE(window->Pictures().TileSheet() && window->Pictures().TileMask() &&
              window->Pictures().FrameImage());
}

// Qt's own window decorations on Wayland show a maximise button whatever the
// flags say; the fixed-size windows leave the maximised state at once.
TEST_F(GameWindowTest, FixedSizeWindowsLeaveTheMaximisedStateAtOnce) {
  const auto window = MakeWindow();
  kv::TitleScreen title;
  kv::HelpWindow help;
  kv::AboutWindow about;
  for (QWidget* shown : std::initializer_list<QWidget*>{window.get(), &title, &help, &about}) {
    SCOPED_TRACE(shown->objectName().toStdString());
    const QSize size = shown->size();
    shown->show();
    // Adds the maximised flag to the state as a decoration's button would. The window answers
    // through events, so the test polls for the change and then checks that the old size came
    // back.
    shown->setWindowState(shown->windowState() | Qt::WindowMaximized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown->isMaximized(); }, kWaitLimitMs));
    EXPECT_EQ(shown->size(), size);
    shown->hide();
  }
}

TEST_F(GameWindowTest, DisplaysStayEmptyUntilTheFirstTickThenShowScoreAndLoadedBest) {
  // Written before the window exists, because the best score is loaded during construction: the
  // state holds 350 at once, while the label waits for a tick.
  WriteScoreFile("[Score]\nHiscore=350\n");
  const auto window = MakeWindow();
  window->TickTimer()->stop();
  EXPECT_EQ(window->State().hiscore, 350);
  EXPECT_EQ(window->ScoreValue()->text(), "");
  EXPECT_EQ(window->HiscoreValue()->text(), "");
  window->Tick();
  EXPECT_EQ(window->ScoreValue()->text(), "0");
  EXPECT_EQ(window->HiscoreValue()->text(), "350");
}

TEST_F(GameWindowTest, ValueLabelsFitTheirTextAndKeepTheirLeftEdge) {
  const auto window = MakeWindow();
  // The captions go in through the session and have to reach the labels from there. A long and a
  // short text show that the width follows the text while the left edges stay at 393 and 298.
  window->Session().SetScoreCaption("-1234567");
  window->Session().SetHiscoreCaption("7");
  EXPECT_EQ(window->ScoreValue()->x(), 393);
  EXPECT_EQ(window->ScoreValue()->y(), 9);
  EXPECT_EQ(window->ScoreValue()->size(), window->ScoreValue()->sizeHint());
  EXPECT_GT(window->ScoreValue()->width(), window->HiscoreValue()->width());
  EXPECT_EQ(window->HiscoreValue()->x(), 298);
  EXPECT_EQ(window->HiscoreValue()->size(), window->HiscoreValue()->sizeHint());
}

TEST_F(GameWindowTest, TitleScreenOpensOnFirstActivationOnly) {
  // Declared before the window, which is given pointers to them, so that they are destroyed after
  // it.
  kv::TitleScreen title;
  kv::HelpWindow help;
  kv::AboutWindow about;
  const auto window = MakeWindow();
  window->SetSecondaryWindows({&title, &help, &about});
  // Closes each modal window that opens and notes it in order; without it the first one would hold
  // up the test in its own event loop.
  ModalCloser closer(*window);
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return closer.Opened().size() == 1; }, kWaitLimitMs));
  EXPECT_EQ(closer.Opened()[0], &title);

  // Closing the help and About windows hands the activation back to the game
  // window, and so does coming back from another window; the title screen
  // must not come back with it.
  QTest::mousePress(window->HelpButton(), Qt::LeftButton);
  QTest::mouseRelease(window->HelpButton(), Qt::LeftButton);
  QTest::mousePress(window->HelpButton(), Qt::RightButton);
  QTest::mouseRelease(window->HelpButton(), Qt::RightButton);
  // Takes the activation away, so that the game window is activated a second time when it comes
  // back.
  QWidget other;
  other.show();
  other.activateWindow();
  // A window that should stay closed gives no condition to wait for, so a fixed time is allowed
  // for it to appear; the list compared below would then hold the title screen twice.
  QTest::qWait(50);
  window->activateWindow();
  QTest::qWait(50);
  const std::vector<QDialog*> expected{&title, &help, &about};
  EXPECT_EQ(closer.Opened(), expected);
}

TEST_F(GameWindowTest, MiddleButtonOnQuestionMarkOpensNothing) {
  kv::HelpWindow help;
  kv::AboutWindow about;
  const auto window = MakeWindow();
  window->SetSecondaryWindows({nullptr, &help, &about});
  // "?" acts on the press, so the windows are checked before the button is released.
  QTest::mousePress(window->HelpButton(), Qt::MiddleButton);
  QTest::qWait(20);
  EXPECT_FALSE(help.isVisible());
  EXPECT_FALSE(about.isVisible());
  QTest::mouseRelease(window->HelpButton(), Qt::MiddleButton);
}

TEST_F(GameWindowTest, MissingTileSheetShowsTheErrorBoxWhileTicksGoOnThenFails) {
  const kv::test::TempFolder empty;
  // The folder exists but is empty, so the load fails at opening the file. The path has to change
  // before MakeWindow copies the setup.
  files_.tileSheet = empty.Path().string() + "/Dax_K.bmp";
  WriteScoreFile("[Score]\nHiscore=77\n");
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool tickedDuringBox = false;
  // Arranged before the window is made: the box opens inside the constructor, which does not
  // return until the box is closed.
  WhenModal([&](QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    ASSERT_NE(box, nullptr);
    caption = box->windowTitle();
    text = box->text();
    icon = box->icon();
    // The half-made window is the only game window there is; its first
    // tick writes the score display.
    tickedDuringBox = QTest::qWaitFor(
        [] {
          // The constructor is still running, so the test has no pointer to the window and looks
          // for it among the top-level widgets. The cast is tested before score is read, because
          // other top-level widgets, such as the box, have no such label and leave score null.
          for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* score = top->findChild<QLabel*>(QStringLiteral("Label4"));
            if (qobject_cast<kv::GameWindow*>(top) != nullptr && score->text() == "0") return true;
          }
          return false;
        },
        kWaitLimitMs);
    // Ends the box's event loop and lets the constructor finish.
    dialog.done(0);
  });
  auto window = MakeWindow();
  EXPECT_EQ(caption, "Dax_K");
  EXPECT_TRUE(text.startsWith("Cannot open file")) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromStdString(empty.Path().string()))) << text.toStdString();
  EXPECT_TRUE(text.endsWith('.'));
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_TRUE(tickedDuringBox);
  EXPECT_EQ(window->ExitStatus(), EXIT_FAILURE);
  // The steps after the load did not run, and nothing drew into a picture
  // that does not exist.
  EXPECT_FALSE(window->Pictures().TileSheet().has_value());
  EXPECT_FALSE(window->Pictures().FrameImage().has_value());
  // The best score is loaded even though the pictures are not.
  EXPECT_EQ(window->State().hiscore, 77);
  // The file is read after the window is gone, so that a write made during destruction would show
  // up as well.
  window.reset();
  EXPECT_EQ(ReadScoreFile(), "[Score]\nHiscore=77\n");
}

TEST_F(GameWindowTest, CloseStopsTheTicksAndAFailedWriteReachesTheErrorBoxAndTheLoopGoesOn) {
  // The parent folder does not exist, so the score file cannot be created when the window closes.
  const std::string unwritable = folder_.File("missing/folder/score.ini");
  files_.scoreFile = unwritable;
  const auto window = MakeWindow();
  window->show();
  QString text;
  // Has to be in place before close(), which returns after the error box has been dealt with; text
  // is therefore filled when the next lines read it.
  WhenModal([&](QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) text = box->text();
    dialog.done(0);
  });
  window->close();
  EXPECT_TRUE(text.contains(QString::fromStdString(unwritable))) << text.toStdString();
  EXPECT_TRUE(text.endsWith('.'));
  EXPECT_EQ(window->ExitStatus(), EXIT_FAILURE);
  EXPECT_FALSE(window->isVisible());
  // Nothing of the game runs after its close, whatever the write did.
  EXPECT_FALSE(window->TickTimer()->isActive());
  // The event loop still serves events after the box.
  bool served = false;
  // A zero timer fires on the next pass of the event loop, so served turns true if the loop still
  // runs.
  QTimer::singleShot(0, [&] { served = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return served; }, kWaitLimitMs));
}

TEST_F(GameWindowTest, StartTurnsTheLabelYellowAndArrowReleasesSteerTheTank) {
  const auto window = MakeRunningGame();
  EXPECT_TRUE(window->State().playing);
  EXPECT_EQ(window->StartButton()->palette().color(QPalette::WindowText), QColor(255, 255, 0));
  struct Step {
    Qt::Key key;
    int dx;
    int dy;
  };
  // The four arrows cancel out, (0, -16) + (8, 0) + (-8, 0) + (0, 16), so the tank ends where it
  // began; Space and A must leave it there. No tick is given in between: the release itself moves
  // the tank.
  const Step steps[] = {{Qt::Key_Up, 0, -16},  {Qt::Key_Right, 8, 0}, {Qt::Key_Left, -8, 0},
                        {Qt::Key_Down, 0, 16}, {Qt::Key_Space, 0, 0}, {Qt::Key_A, 0, 0}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.key);
    // A copy, because the release changes the actor in place; after may be a reference, as it is
    // read once the move is done.
    const kv::Actor before = window->State().actors[kv::kTankSlot];
    QTest::keyRelease(window.get(), step.key);
    const kv::Actor& after = window->State().actors[kv::kTankSlot];
    EXPECT_EQ(after.x, before.x + step.dx);
    EXPECT_EQ(after.y, before.y + step.dy);
  }
}

TEST_F(GameWindowTest, AutoRepeatedReleasesAreIgnored) {
  const auto window = MakeRunningGame();
  const kv::Actor before = window->State().actors[kv::kTankSlot];
  for (Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Right}) {
    // Built by hand to set the auto-repeat flag, which marks the releases that a held key
    // produces.
    QKeyEvent repeat(QEvent::KeyRelease, key, Qt::NoModifier, QString(), /*autorep=*/true);
    QApplication::sendEvent(window.get(), &repeat);
  }
  EXPECT_EQ(window->State().actors[kv::kTankSlot], before);
  // The same key without the flag moves the tank by one step of 16, which shows that the flag made
  // the difference and not the way the event was sent.
  QKeyEvent real(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), false);
  QApplication::sendEvent(window.get(), &real);
  EXPECT_EQ(window->State().actors[kv::kTankSlot].y, before.y - 16);
}

// A key event as the desktop sends it, with the code of the key itself; xkb's
// codes here (111 is Up on a PC keyboard).
void SendKey(QWidget& window, QEvent::Type type, Qt::Key key, quint32 scanCode,
             bool autoRepeat = false) {
  // The scan code identifies the physical key, whatever name the keymap gives it. The two zeros
  // after it are the native virtual key and modifiers, which these tests leave unset.
  QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0, QString(), autoRepeat);
  QApplication::sendEvent(&window, &event);
}

TEST_F(GameWindowTest, AReleaseIsTheKeyThatWasPressedWhateverANewKeymapNamesIt) {
  // A keymap handed over while a key is down (another keyboard, a switched
  // layout, a typing tool) names the same key otherwise at its release.
  struct Case {
    const char* what;
    Qt::Key pressed;  // Qt::Key_unknown: no press reached the window
    Qt::Key releasedAs;
    quint32 scanCode;
    int dx;
    int dy;
  };
  // In the first case code 111 goes down as Up and comes up as Escape, and the tank still moves 16
  // up. In the last case no press is known for the code, so the name at the release counts.
  const Case cases[] = {
      {"Up released as Escape", Qt::Key_Up, Qt::Key_Escape, 111, 0, -16},
      {"Left released as Right", Qt::Key_Left, Qt::Key_Right, 113, -8, 0},
      {"Right released as a letter", Qt::Key_Right, Qt::Key_A, 114, 8, 0},
      {"a release whose press went elsewhere", Qt::Key_unknown, Qt::Key_Up, 111, 0, -16},
  };
  const auto window = MakeRunningGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const kv::Actor before = window->State().actors[kv::kTankSlot];
    // The case without a press sends the release alone, as when the key went down in another
    // window.
    if (c.pressed != Qt::Key_unknown) SendKey(*window, QEvent::KeyPress, c.pressed, c.scanCode);
    SendKey(*window, QEvent::KeyRelease, c.releasedAs, c.scanCode);
    const kv::Actor& after = window->State().actors[kv::kTankSlot];
    EXPECT_EQ(after.x, before.x + c.dx);
    EXPECT_EQ(after.y, before.y + c.dy);
  }
  // The pause key renamed at its release still parks no tank, and a held
  // key's repeats still move nothing; its real release moves once.
  const kv::Actor before = window->State().actors[kv::kTankSlot];
  // Code 33 ties the release to the press of P. Taken by its name at the release it would be Up
  // and lift the tank by 16.
  SendKey(*window, QEvent::KeyPress, Qt::Key_P, 33);
  SendKey(*window, QEvent::KeyRelease, Qt::Key_Up, 33);
  SendKey(*window, QEvent::KeyPress, Qt::Key_P, 33);
  SendKey(*window, QEvent::KeyRelease, Qt::Key_Up, 33);
  EXPECT_EQ(window->State().actors[kv::kTankSlot], before);
  SendKey(*window, QEvent::KeyPress, Qt::Key_Up, 111);
  SendKey(*window, QEvent::KeyRelease, Qt::Key_Escape, 111, /*autoRepeat=*/true);
  // A repeated press under the new name must not replace the remembered Up: the real release below
  // is named Escape too and still has to move the tank.
  SendKey(*window, QEvent::KeyPress, Qt::Key_Escape, 111, /*autoRepeat=*/true);
  EXPECT_EQ(window->State().actors[kv::kTankSlot], before);
  SendKey(*window, QEvent::KeyRelease, Qt::Key_Escape, 111);
  EXPECT_EQ(window->State().actors[kv::kTankSlot].y, before.y - 16);
}

TEST_F(GameWindowTest, FallBeepsAndTheDisplaysChangeOnTheNextTick) {
  const auto window = MakeRunningGame();
  window->Tick();
  ASSERT_EQ(window->ScoreValue()->text(), "0");
  // The first column over water on the row below the lowest shell lane.
  kv::Actor& tank = window->State().actors[kv::kTankSlot];
  // Sets the tank down by hand, then goes right in steps of 8, the width of a sideways move, until
  // water lies under it. The assertion ends the search at the right edge, 480, if the row has
  // none.
  tank.y = 368;
  tank.x = 0;
  while (!kv::IsWaterTile(kv::TileUnderTank(window->State().grid, tank.x, tank.y))) {
    tank.x += 8;
    ASSERT_LT(tank.x, 480) << "no water on the river's lowest row";
  }
  // Compared as a difference, so that rings from before the fall do not count.
  const int beeps = bell_.Rings();
  window->Tick();
  EXPECT_EQ(bell_.Rings(), beeps + 1);
  EXPECT_EQ(window->State().score, -5);
  // The fall puts the tank back at (224, 400) within the same tick.
  EXPECT_EQ(tank.x, 224);
  EXPECT_EQ(tank.y, 400);
  // The label lags one tick behind the state: the score is already -5 here, but it is shown by the
  // next tick.
  EXPECT_EQ(window->ScoreValue()->text(), "0");
  window->Tick();
  EXPECT_EQ(window->ScoreValue()->text(), "-5");
}

TEST_F(GameWindowTest, GameOverShowsTheOverlayAndStartHidesIt) {
  const auto window = MakeRunningGame();
  // A score set this low by hand ends the game at the next tick, without playing through falls.
  window->State().score = -6;
  window->Tick();
  EXPECT_FALSE(window->GameOverBanner()->isHidden());
  EXPECT_FALSE(window->State().playing);
  // A caption other than the first stage's, so that the "1" below can only come from START and not
  // from the layout.
  window->Session().SetStageCaption("3");
  QTest::mouseClick(window->StartButton(), Qt::LeftButton);
  EXPECT_TRUE(window->GameOverBanner()->isHidden());
  EXPECT_EQ(window->StageIndicator()->text(), "1");
  EXPECT_TRUE(window->State().playing);
}

// Records the regions that a widget is asked to paint.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
  const QRegion& Painted() const { return painted_; }
  void Clear() { painted_ = QRegion(); }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // Adds up the regions, since one tick may be painted in several events, in the widget's own
    // coordinates. Returning false lets the widget go on and paint.
    if (event->type() == QEvent::Paint) painted_ += static_cast<QPaintEvent*>(event)->region();
    return false;
  }

 private:
  QRegion painted_;
};

// After the round's first tick, which shows the whole play area, a tick
// repaints only the places that the actors left and took.
TEST_F(GameWindowTest, TicksRepaintOnlyWhereActorsMoved) {
  const auto window = MakeRunningGame();
  window->show();
  // Qt paints nothing in a window that is not exposed, so the recorder would stay empty without
  // this wait.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  PaintRecorder recorder(window->PlayArea());
  const auto tickAndPaint = [&] {
    // Cleared before the tick, so that the region holds what this tick caused. The result is false
    // when nothing is painted in time.
    recorder.Clear();
    window->Tick();
    return QTest::qWaitFor([&] { return !recorder.Painted().isEmpty(); }, kWaitLimitMs);
  };
  ASSERT_TRUE(tickAndPaint());
  // The frame is 432 rows high, but the bar covers it from row 425 and the stage indicator takes
  // the top right corner, 32 x 31 pixels of it. The play area lies at (0, 0), so window and play
  // area coordinates agree.
  QRegion uncovered(0, 0, 480, 432);
  uncovered -= window->BottomBar()->geometry();
  uncovered -= window->StageIndicator()->geometry();
  EXPECT_EQ(recorder.Painted(), uncovered);

  for (int tick = 0; tick < 3; ++tick) {
    // A copy of the table, as the tick overwrites the actors in place.
    const kv::ActorTable before = window->State().actors;
    ASSERT_TRUE(tickAndPaint());
    QRegion moved;
    for (std::size_t slot = 0; slot < before.size(); ++slot) {
      // Looks at the old and the new place of a slot: an actor going from x 8 to x 16 adds both 32
      // x 32 squares. An inactive entry adds nothing, so one that has just appeared or vanished
      // counts with a single square.
      for (const kv::Actor& a : {before[slot], window->State().actors[slot]}) {
        if (a.active == 1 && !(before[slot] == window->State().actors[slot])) {
          moved += QRect(a.x, a.y, 32, 32);
        }
      }
    }
    // Asks that nothing outside those squares was painted; squares that were left unpainted do not
    // fail it.
    EXPECT_TRUE((recorder.Painted() - moved).isEmpty()) << "tick " << tick;
  }
}

TEST_F(GameWindowTest, TickShowsTheComposedFrameInThePlayArea) {
  const auto window = MakeRunningGame();
  window->Tick();
  const kv::Image& frame = *window->Pictures().FrameImage();
  const kv::Image surface = window->SurfacePicture();
  for (int y = 0; y < 432; y += 7) {
    for (int x = 0; x < 480; x += 5) {
      // The frame has a margin of 16 pixels at the left and top that the surface leaves out, so
      // surface (0, 0) is frame (16, 16). Steps of 5 and 7 sample the picture instead of reading
      // it whole.
      ASSERT_EQ(surface.Pixel(x, y), frame.Pixel(x + 16, y + 16)) << x << "," << y;
    }
  }
}

// Counts the pixels whose top byte is not 0xFF, read from the stored words:
// a Wayland compositor takes that byte for the pixel's opacity and blends the
// desktop into anything lower, while QImage::pixel() of RGB32 would hide it.
int SeeThroughPixels(const kv::Image& picture) {
  int count = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    const kv::Rgb* row = picture.Row(y);
    // The word 0xFFFF0000 is opaque red and not counted; 0x00FF0000 is the same red with a zero
    // top byte and is.
    for (int x = 0; x < picture.Width(); ++x) count += (row[x] >> 24) != 0xFF ? 1 : 0;
  }
  return count;
}

int SeeThroughPixels(const QImage& picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    // Reading the rows as 32-bit words needs an image with 32 bits a pixel, which the caller
    // checks through the format.
    const auto* row = reinterpret_cast<const quint32*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x) count += (row[x] >> 24) != 0xFF ? 1 : 0;
  }
  return count;
}

// After a round with moves, shells and a fall (whose burst the pen draws into
// the strip below the play area), every picture the windows paint from is
// opaque: the frame the play area shows, the strip, and the title screen's
// and About window's pictures as the program reads them.
TEST_F(GameWindowTest, EveryPictureTheWindowsShowIsOpaqueAfterAPlayedRound) {
  const auto window = MakeRunningGame();
  window->Tick();
  kv::Actor& tank = window->State().actors[kv::kTankSlot];
  tank.y = 368;
  tank.x = 0;
  while (!kv::IsWaterTile(kv::TileUnderTank(window->State().grid, tank.x, tank.y))) tank.x += 8;
  const int beeps = bell_.Rings();
  window->Tick();
  ASSERT_EQ(bell_.Rings(), beeps + 1) << "the tank fell";
  for (int tick = 0; tick < 60; ++tick) {
    // Ticks 0, 20 and 40 follow an Up, ticks 10, 30 and 50 a Left, so the round goes on with moves
    // after the fall.
    if (tick % 10 == 0) QTest::keyRelease(window.get(), tick % 20 == 0 ? Qt::Key_Up : Qt::Key_Left);
    window->Tick();
  }

  // Makes sure that the surface takes its picture from the frame, since the next line examines the
  // frame itself.
  ASSERT_TRUE(window->Session().Surface().ShowsFrame());
  EXPECT_EQ(SeeThroughPixels(*window->Pictures().FrameImage()), 0);
  EXPECT_EQ(SeeThroughPixels(window->Session().Surface().Strip()), 0);
  for (const char* path : {":/pictures/tank_title.bmp", ":/pictures/tank_about.bmp"}) {
    const QImage picture = kv::ResourcePicture(QString::fromLatin1(path));
    ASSERT_FALSE(picture.isNull()) << path;
    EXPECT_EQ(picture.format(), QImage::Format_RGB32) << path;
    EXPECT_EQ(SeeThroughPixels(picture), 0) << path;
  }
}

// The window and kervandal-sim drive the same session: after the first tick,
// and after the first tick of a round, both have the same state and show the
// same frame.
TEST_F(GameWindowTest, TicksMatchTheRunnersTicks) {
  // The window and the runner read the same file, so both begin with a best score of 350; the
  // window stays open until the end.
  WriteScoreFile("[Score]\nHiscore=350\n");
  const auto window = MakeWindow();
  window->TickTimer()->stop();
  std::string states;
  window->Tick();
  states += kv::StateJson(window->Session()) + "\n";
  // Kept as a picture of its own before START, because the second tick changes what the surface
  // shows.
  const kv::Image idle = window->SurfacePicture();
  QTest::mouseClick(window->StartButton(), Qt::LeftButton);
  window->Tick();
  states += kv::StateJson(window->Session()) + "\n";
  const kv::Image round = window->SurfacePicture();

  const kv::test::TempFolder work;
  // The script repeats the steps made above in the same order: a tick, state and frame before
  // START, then the same after it. The runner prints one line for a state, which is why states
  // gets a newline after each.
  const auto result = kv::sim::test::RunSimProgram(
      {"--sheet", files_.tileSheet, "--score-file", *files_.scoreFile}, work.Path(),
      "tick\nstate\nframe idle.bmp\nstart\ntick\nstate\nframe round.bmp\n");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, states);
  const struct {
    const char* file;
    const kv::Image& surface;
  } frames[] = {{"idle.bmp", idle}, {"round.bmp", round}};
  for (const auto& frame : frames) {
    SCOPED_TRACE(frame.file);
    const kv::Image shown = kv::LoadBmp((work.Path() / frame.file).string());
    // The size is checked before the pixels, so that the loops below cannot read outside a smaller
    // picture.
    ASSERT_EQ(shown.Width(), 480);
    ASSERT_EQ(shown.Height(), 432);
    for (int y = 0; y < 432; ++y) {
      for (int x = 0; x < 480; ++x) {
        ASSERT_EQ(frame.surface.Pixel(x, y), shown.Pixel(x, y)) << x << "," << y;
      }
    }
  }
}

}  // namespace
