// The About window: layout, texts and looks, the lowered bevel, and the ways
// OK closes it.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include <array>
#include <functional>

#include "shell/SecondaryWindowsSupport.h"
#include "shell/Unit3.h"

namespace {

using kv::test::ModalWatchdog;
using kv::test::WhenIdle;

// Checks a TAboutBox in three ways: by reading the properties of its public controls, by sampling
// pixels of a grabbed picture, and by running it modally and closing it. The fixture builds a new
// window and watchdog for each test. Tables of captureless lambdas pick the control or the closing
// action, so one loop covers several cases and names the failing one. The modal test has to queue
// its input before exec(), which returns only once the window has closed.
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);

class AboutBoxTest : public ::testing::Test {
 protected:
  TAboutBox about_;
  ModalWatchdog watchdog_;
};

// The control is reached through a plain function pointer, so its lambdas must capture nothing and
// return exactly QWidget*; hence the spelled-out return types in the table.
struct Placement {
  const char* name;
  QWidget* (*control)(TAboutBox&);
  QRect geometry;
};

// Positions are relative to each control's parent, which is why Panel1 and ProgramIcon can both
// lie at 8, 8. Equal minimum and maximum sizes mean that the window cannot be resized.
TEST_F(AboutBoxTest, ControlsLieWhereTheLayoutPutsThem) {
  const std::array<Placement, 4> placements{{
      {"Panel1", [](TAboutBox& w) -> QWidget* { return w.Panel1; }, {8, 8, 277, 158}},
      {"ProgramIcon", [](TAboutBox& w) -> QWidget* { return w.ProgramIcon; }, {8, 8, 64, 62}},
      {"Label1", [](TAboutBox& w) -> QWidget* { return w.Label1; }, {107, 11, 143, 20}},
      {"OKButton", [](TAboutBox& w) -> QWidget* { return w.OKButton; }, {118, 175, 64, 33}},
  }};
  EXPECT_EQ(about_.size(), QSize(294, 214));
  EXPECT_EQ(about_.minimumSize(), about_.maximumSize());
  EXPECT_EQ(about_.windowTitle(), QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報"));
  EXPECT_FALSE(about_.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(about_.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  for (const Placement& placement : placements) {
    EXPECT_EQ(placement.control(about_)->geometry(), placement.geometry) << placement.name;
  }
  EXPECT_EQ(about_.ProgramIcon->Picture().size(), QSize(32, 32));
}

struct TextLabel {
  const char* name;
  kv::DialogLabel* (*label)(TAboutBox&);
  QPoint topLeft;
  QColor color;
};

// Widths depend on the font in use, so only the left top corner is fixed; each label must be wide
// enough for its text and still lie inside the panel. The author's label starts at 142 in a panel
// 277 wide, which leaves it at most 135 pixels.
TEST_F(AboutBoxTest, DateMakerAndAuthorFitTheirTextsFromTheirLeftEdge) {
  const std::array<TextLabel, 3> labels{{
      {"date", [](TAboutBox& w) { return w.Label2; }, {142, 35}, kMaroon},
      {"maker", [](TAboutBox& w) { return w.Label3; }, {110, 77}, kBlack},
      {"author", [](TAboutBox& w) { return w.Label4; }, {142, 102}, kBlack},
  }};
  for (const TextLabel& entry : labels) {
    SCOPED_TRACE(entry.name);
    const kv::DialogLabel& label = *entry.label(about_);
    EXPECT_FALSE(label.text().isEmpty());
    EXPECT_EQ(label.geometry().topLeft(), entry.topLeft);
    EXPECT_EQ(label.font().pixelSize(), 12);
    EXPECT_FALSE(label.font().bold());
    EXPECT_EQ(label.palette().color(QPalette::WindowText), entry.color);
    EXPECT_GE(label.width(), QFontMetrics(label.font()).horizontalAdvance(label.text()));
    EXPECT_TRUE(about_.Panel1->contentsRect().contains(label.geometry()));
  }
  EXPECT_EQ(about_.Label2->text(), QStringLiteral("2026-12-16"));
  const QFont title = about_.Label1->font();
  EXPECT_EQ(about_.Label1->text(), QStringLiteral("Kervandal"));
  EXPECT_EQ(about_.Label1->palette().color(QPalette::WindowText), kMaroon);
  EXPECT_TRUE(title.bold() && title.italic());
  EXPECT_EQ(title.pixelSize(), 20);
  EXPECT_LE(QFontMetrics(title).horizontalAdvance(about_.Label1->text()), about_.Label1->width());
}

// A lowered bevel is dark along the top and left and light along the bottom and right. Samples are
// taken 40 pixels from a corner, where two edges cannot be confused. QRect's bottomRight() is the
// last pixel inside, here 284, 165, so no correction by one is needed.
TEST_F(AboutBoxTest, PanelHasAOnePixelLoweredBevel) {
  const QImage picture = about_.grab().toImage();
  const QRect panel = about_.Panel1->geometry();
  const QPalette& colors = about_.Panel1->palette();
  EXPECT_EQ(picture.pixel(panel.topLeft() + QPoint(40, 0)), colors.color(QPalette::Dark).rgb());
  EXPECT_EQ(picture.pixel(panel.topLeft() + QPoint(0, 40)), colors.color(QPalette::Dark).rgb());
  EXPECT_EQ(picture.pixel(panel.bottomRight() - QPoint(40, 0)),
            colors.color(QPalette::Light).rgb());
  EXPECT_EQ(picture.pixel(panel.bottomRight() - QPoint(0, 40)),
            colors.color(QPalette::Light).rgb());
  EXPECT_EQ(picture.pixel(panel.topLeft() + QPoint(1, 100)), colors.color(QPalette::Window).rgb())
      << "the bevel is one pixel wide";
}

struct Closing {
  const char* name;
  void (*close)(TAboutBox&);
  int result;
};

// Return and Enter go to the window and reach OK as its default button, while Space and the click
// go to the button itself. The same window is opened again for each closing, so it must also
// survive being closed and reused.
TEST_F(AboutBoxTest, OkByEnterSpaceOrClickAndTheCloseBoxCloseIt) {
  const std::array<Closing, 5> closings{{
      {"Return", [](TAboutBox& w) { QTest::keyClick(&w, Qt::Key_Return); }, QDialog::Accepted},
      {"Enter", [](TAboutBox& w) { QTest::keyClick(&w, Qt::Key_Enter); }, QDialog::Accepted},
      {"Space", [](TAboutBox& w) { QTest::keyClick(w.OKButton, Qt::Key_Space); },
       QDialog::Accepted},
      {"click", [](TAboutBox& w) { QTest::mouseClick(w.OKButton, Qt::LeftButton); },
       QDialog::Accepted},
      {"close box", [](TAboutBox& w) { kv::test::RequestClose(w); }, QDialog::Rejected},
  }};
  for (const Closing& closing : closings) {
    SCOPED_TRACE(closing.name);
    bool buttonHadFocus = false;
    bool stayedOpenOnEscape = false;
    // Focus, default button and visibility can be seen only while the window is open, so they are
    // stored in flags here and checked after exec() has returned.
    WhenIdle([&] {
      buttonHadFocus = about_.focusWidget() == about_.OKButton && about_.OKButton->isDefault();
      // OK is the default button, not a cancel button: Escape does nothing.
      QTest::keyClick(&about_, Qt::Key_Escape);
      stayedOpenOnEscape = about_.isVisible() && QApplication::activeModalWidget() == &about_;
      closing.close(about_);
    });
    EXPECT_EQ(about_.exec(), closing.result);
    EXPECT_TRUE(buttonHadFocus);
    EXPECT_TRUE(stayedOpenOnEscape);
    EXPECT_FALSE(about_.isVisible());
  }
  EXPECT_FALSE(watchdog_.Fired());
}

}  // namespace
