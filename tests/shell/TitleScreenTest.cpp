// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen: its layout after creation, GAME and the close box ending
// its modal loop, HELP opening the help window in front of it any number of
// times, and keys doing nothing.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <QWindow>
#include <array>
#include <functional>

#include "shell/GameWindow.h"
#include "shell/HelpWindow.h"
#include "shell/TitleScreen.h"
#include "tests/shell/FindControl.h"
#include "tests/shell/GameWindowProbe.h"
#include "tests/shell/ModalWindows.h"

namespace {

using kv::test::FindControl;

using kv::test::ModalWatchdog;
using kv::test::WhenIdle;

const QColor kOlive(0x80, 0x80, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kWhite(0xFF, 0xFF, 0xFF);

class TitleScreenTest : public ::testing::Test {
 protected:
  TitleScreenTest() { title_.SetHelpWindow(&help_); }

  // Opens the title screen modally, runs step inside its loop, and returns once
  // the loop has ended.
  void RunTitle(std::function<void()> step) {
    WhenIdle(std::move(step));
    title_.exec();
    EXPECT_FALSE(watchdog_.Fired()) << "a modal window had to be closed by force";
  }

  kv::HelpWindow help_;
  kv::TitleScreen title_;
  ModalWatchdog watchdog_;
};

struct Placement {
  const char* name;
  QWidget* (*control)(kv::TitleScreen&);
  QRect geometry;
  // How far the control may grow downwards to show its whole text in the
  // face that stands in for the game's own.
  int growth = 0;
};

TEST_F(TitleScreenTest, ControlsLieWhereTheLayoutPutsThem) {
  const std::array<Placement, 10> placements{{
      {"titleShadow",
       [](kv::TitleScreen& w) -> QWidget* { return FindControl<kv::DialogLabel>(w, "Label2"); },
       {26, 232, 440, 80}},
      {"title",
       [](kv::TitleScreen& w) -> QWidget* { return FindControl<kv::DialogLabel>(w, "Label1"); },
       {25, 228, 440, 80}},
      {"sloganTop",
       [](kv::TitleScreen& w) -> QWidget* { return FindControl<kv::DialogLabel>(w, "Label3"); },
       {186, 327, 115, 12},
       2},
      {"sloganMiddle",
       [](kv::TitleScreen& w) -> QWidget* { return FindControl<kv::DialogLabel>(w, "Label4"); },
       {202, 347, 85, 12},
       2},
      {"sloganBottom",
       [](kv::TitleScreen& w) -> QWidget* { return FindControl<kv::DialogLabel>(w, "Label5"); },
       {146, 371, 202, 12},
       2},
      {"tankPanel",
       [](kv::TitleScreen& w) -> QWidget* { return FindControl<kv::DialogPanel>(w, "Panel2"); },
       {200, 72, 80, 80}},
      {"tankPicture",
       [](kv::TitleScreen& w) -> QWidget* { return FindControl<kv::DialogPicture>(w, "Image1"); },
       {0, 0, 80, 80}},
      {"commandBar",
       [](kv::TitleScreen& w) -> QWidget* { return FindControl<kv::DialogPanel>(w, "Panel1"); },
       {0, 425, 480, 30}},
      {"gameButton",
       [](kv::TitleScreen& w) -> QWidget* { return FindControl<kv::DialogLabel>(w, "Label6"); },
       {2, 2, 77, 25}},
      {"helpButton",
       [](kv::TitleScreen& w) -> QWidget* { return FindControl<kv::DialogLabel>(w, "Label7"); },
       {406, 2, 77, 25}},
  }};
  EXPECT_EQ(title_.size(), QSize(480, 455));
  EXPECT_EQ(title_.minimumSize(), title_.maximumSize()) << "the frame must not be resizable";
  for (const Placement& placement : placements) {
    SCOPED_TRACE(placement.name);
    const QRect actual = placement.control(title_)->geometry();
    EXPECT_EQ(actual.topLeft(), placement.geometry.topLeft());
    EXPECT_EQ(actual.width(), placement.geometry.width());
    EXPECT_GE(actual.height(), placement.geometry.height());
    EXPECT_LE(actual.height(), placement.geometry.height() + placement.growth);
  }
}

struct LabelLook {
  const char* name;
  kv::DialogLabel* (*label)(kv::TitleScreen&);
  const char* text;
  QColor color;
  int fontHeight;
  bool boldItalic;
  const char* hint;
};

TEST_F(TitleScreenTest, LabelsShowTheirTextsColoursFontsAndHints) {
  const std::array<LabelLook, 7> looks{{
      {"title", [](kv::TitleScreen& w) { return FindControl<kv::DialogLabel>(w, "Label1"); },
       "Kervandal", kPurple, 60, true, ""},
      {"titleShadow", [](kv::TitleScreen& w) { return FindControl<kv::DialogLabel>(w, "Label2"); },
       "Kervandal", kBlue, 60, true, ""},
      {"sloganTop", [](kv::TitleScreen& w) { return FindControl<kv::DialogLabel>(w, "Label3"); },
       "冷酷な戦場においては", kWhite, -12, false, ""},
      {"sloganMiddle", [](kv::TitleScreen& w) { return FindControl<kv::DialogLabel>(w, "Label4"); },
       "橋は格好の標的", kWhite, -12, false, ""},
      {"sloganBottom", [](kv::TitleScreen& w) { return FindControl<kv::DialogLabel>(w, "Label5"); },
       "戦車で駆け抜けろ、全速力で駆け抜けろ", kWhite, -12, false, ""},
      {"gameButton", [](kv::TitleScreen& w) { return FindControl<kv::DialogLabel>(w, "Label6"); },
       "GAME", kWhite, 24, true, "ゲーム画面に切り替えます"},
      {"helpButton", [](kv::TitleScreen& w) { return FindControl<kv::DialogLabel>(w, "Label7"); },
       "HELP", kWhite, 24, true, "ヘルプ画面を表示します"},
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
      EXPECT_NEAR(QFontMetrics(font).height(), look.fontHeight, 1);
    }
    EXPECT_EQ(label.toolTip(), QString::fromUtf8(look.hint));
    // With the substitute face the text must still fit: a clipped slogan would
    // lose its last character.
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(label.text()), label.width());
  }
  EXPECT_TRUE(FindControl<kv::DialogLabel>(title_, "Label2")->wordWrap());
  EXPECT_FALSE(FindControl<kv::DialogLabel>(title_, "Label1")->autoFillBackground())
      << "the title is drawn on the olive ground";
  for (const kv::DialogLabel* command : {FindControl<kv::DialogLabel>(title_, "Label6"),
                                         FindControl<kv::DialogLabel>(title_, "Label7")}) {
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
  const QRect area(0, 200, 480, 120);
  const QRect purple = BoxOf(picture, area, kPurple);
  const QRect blue = BoxOf(picture, area, kBlue);
  ASSERT_FALSE(purple.isEmpty());
  ASSERT_FALSE(blue.isEmpty());
  EXPECT_NEAR(blue.right() - purple.right(), 1, 1);
  EXPECT_NEAR(blue.bottom() - purple.bottom(), 4, 1);
}

struct Closing {
  const char* name;
  void (*close)(kv::TitleScreen&);
};

TEST_F(TitleScreenTest, GameAndTheCloseBoxEndTheModalLoopAndOpenNothing) {
  const std::array<Closing, 2> closings{{
      {"GAME",
       [](kv::TitleScreen& w) {
         QTest::mouseClick(FindControl<kv::DialogLabel>(w, "Label6"), Qt::LeftButton);
       }},
      {"close box", [](kv::TitleScreen& w) { kv::test::RequestClose(w); }},
  }};
  for (const Closing& closing : closings) {
    SCOPED_TRACE(closing.name);
    bool wasOpen = false;
    RunTitle([&] {
      wasOpen = title_.isVisible() && QApplication::activeModalWidget() == &title_;
      closing.close(title_);
    });
    EXPECT_TRUE(wasOpen);
    EXPECT_FALSE(title_.isVisible());
    EXPECT_FALSE(help_.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST_F(TitleScreenTest, HelpOpensInFrontAnyNumberOfTimesAndReturnsToTheTitle) {
  constexpr int kShowings = 3;
  int helpInFront = 0;
  int titleBackInFront = 0;
  std::function<void()> openHelp = [&] {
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

TEST_F(TitleScreenTest, EnterAndEscapeDoNothing) {
  const std::array<Qt::Key, 4> keys{Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
  int stillOpen = 0;
  RunTitle([&] {
    for (Qt::Key key : keys) {
      QTest::keyClick(&title_, key);
      if (title_.isVisible() && QApplication::activeModalWidget() == &title_) ++stillOpen;
    }
    QTest::mouseClick(FindControl<kv::DialogLabel>(title_, "Label6"), Qt::LeftButton);
  });
  EXPECT_EQ(stillOpen, static_cast<int>(keys.size()));
  EXPECT_FALSE(help_.isVisible());
}

}  // namespace

// The title screen as the game window opens it, on its first activation.
class TitleOverGameTest : public TitleScreenTest {
 protected:
  kv::test::TempFolder folder_;
  kv::SessionSetup files_ = kv::test::SetupIn(folder_);
  kv::test::CountingBell bell_;
};

TEST_F(TitleOverGameTest, CoversTheGameWindowAndClosesIntoItWithoutStartingARound) {
  const std::array<Closing, 2> closings{{
      {"GAME",
       [](kv::TitleScreen& w) {
         QTest::mouseClick(FindControl<kv::DialogLabel>(w, "Label6"), Qt::LeftButton);
       }},
      {"close box", [](kv::TitleScreen& w) { kv::test::RequestClose(w); }},
  }};
  for (const Closing& closing : closings) {
    SCOPED_TRACE(closing.name);
    kv::test::GameWindowProbe game(files_, bell_);
    game.SetSecondaryWindows({&title_, &help_, nullptr});
    bool covered = false;
    bool closed = false;
    kv::test::WhenModal(
        [&](QDialog&) {
          covered = title_.frameGeometry() == game.frameGeometry() &&
                    title_.geometry() == game.geometry();
          closing.close(title_);
          closed = true;
        },
        &title_);
    game.show();
    game.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }));
    QTest::qWait(20);
    EXPECT_TRUE(covered);
    EXPECT_FALSE(title_.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), &game);
    EXPECT_FALSE(game.State().playing);
    EXPECT_FALSE(game.State().actors[kv::kTankSlot].active);
  }
}
