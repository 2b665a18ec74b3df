// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: layout, texts and looks, the lowered bevel, and the ways
// OK closes it.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <array>
#include <functional>

#include "shell/AboutWindow.h"
#include "shell/DialogControls.h"
#include "shell/ResourcePicture.h"
#include "tests/shell/DialogCases.h"
#include "tests/shell/FindControl.h"
#include "tests/shell/ModalWindows.h"

namespace {

using kv::test::Closing;
using kv::test::FindControl;
using kv::test::ModalWatchdog;
using kv::test::Placement;

// Checks the About window through its controls' object names, by sampling grabbed pictures, and by
// closing it in several ways. FindControl turns a name and a type into the control, so renaming an
// object in the window breaks these tests even if nothing looks different. Placement and closing
// checks are handed to shared dialog helpers, while the tests here supply the tables. Each test
// gets its own window and watchdog from the fixture.
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);

class AboutWindowTest : public ::testing::Test {
 protected:
  kv::AboutWindow about_;
  ModalWatchdog watchdog_;
};

TEST_F(AboutWindowTest, ControlsLieWhereTheLayoutPutsThem) {
  // Positions are relative to the parent, so the frame and the icon inside it can both have 8, 8.
  const std::array<Placement, 4> placements{{
      {"Panel1", {8, 8, 277, 158}},      // the frame
      {"ProgramIcon", {8, 8, 64, 62}},   // in the frame
      {"Label1", {107, 11, 143, 20}},    // the title, in the frame
      {"OKButton", {118, 175, 64, 33}},  // OK
  }};
  EXPECT_EQ(about_.size(), QSize(294, 214));
  // Equal limits fix the size, so the user cannot stretch the window away from the layout.
  EXPECT_EQ(about_.minimumSize(), about_.maximumSize());
  EXPECT_EQ(about_.windowTitle(), QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報"));
  EXPECT_FALSE(about_.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(about_.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  kv::test::ExpectPlacements(about_, placements);
}

// The program's picture is 32 pixels square, stretched to its control with
// hard pixel edges.
TEST_F(AboutWindowTest, ProgramIconShowsThePictureStretchedWithoutSmoothing) {
  const QImage picture = kv::ResourcePicture(QStringLiteral(":/pictures/tank_about.bmp"));
  // The pixel loop below relies on both sizes: its divisors come from 32, 64 and 62, and a smaller
  // picture would be read outside its bounds.
  ASSERT_EQ(picture.size(), QSize(32, 32));
  auto* icon = FindControl<kv::DialogPicture>(about_, "ProgramIcon");
  // Brought to RGB32 so that pixel() returns opaque colours, since the comparison below covers the
  // alpha byte as well.
  const QImage shown = icon->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(64, 62));
  // Each shown pixel is one of the picture's: the one under its corner or
  // under its centre (rows are stretched by a fraction, and rounding may take
  // either). A smoothed stretch would mix neighbours into new colours.
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb corner = picture.pixel(x / 2, y * 32 / 62);
      // The centre of row y is y + 1/2, written as (2y + 1) / 2 to stay in whole numbers. Row 29
      // shows why both are needed: its corner falls in picture row 928 / 62 = 14, its centre in
      // row 1888 / 124 = 15. The last row, 61, gives 31, still inside the picture. Across, the
      // factor is exactly 2, so x / 2 serves for both.
      const QRgb centre = picture.pixel(x / 2, (2 * y + 1) * 32 / (2 * 62));
      ASSERT_TRUE(shown.pixel(x, y) == corner || shown.pixel(x, y) == centre) << x << "," << y;
    }
  }
}

struct TextLabel {
  const char* name;
  const char* objectName;
  QPoint topLeft;
  QColor color;
};

// Only the left top corner is fixed, because the width follows the font; the text must fit its
// label and the label the panel. Label geometry and the panel's contentsRect are both in panel
// coordinates, so they compare directly. QStringLiteral needs a literal, so KV_TEST_RELEASE_DATE
// has to expand to one.
TEST_F(AboutWindowTest, DateMakerAndAuthorFitTheirTextsFromTheirLeftEdge) {
  const std::array<TextLabel, 3> labels{{
      {"date", "Label2", {142, 35}, kMaroon},
      {"maker", "Label3", {110, 77}, kBlack},
      {"author", "Label4", {142, 102}, kBlack},
  }};
  for (const TextLabel& entry : labels) {
    SCOPED_TRACE(entry.name);
    const kv::DialogLabel& label = *FindControl<kv::DialogLabel>(about_, entry.objectName);
    EXPECT_FALSE(label.text().isEmpty());
    EXPECT_EQ(label.geometry().topLeft(), entry.topLeft);
    EXPECT_EQ(label.font().pixelSize(), 12);
    EXPECT_FALSE(label.font().bold());
    EXPECT_EQ(label.palette().color(QPalette::WindowText), entry.color);
    EXPECT_GE(label.width(), QFontMetrics(label.font()).horizontalAdvance(label.text()));
    EXPECT_TRUE(
        FindControl<kv::DialogPanel>(about_, "Panel1")->contentsRect().contains(label.geometry()));
  }
  // The release the build names everywhere, and the holder the licence names.
  EXPECT_EQ(FindControl<kv::DialogLabel>(about_, "Label2")->text(),
            QStringLiteral(KV_TEST_RELEASE_DATE));
  EXPECT_EQ(FindControl<kv::DialogLabel>(about_, "Label3")->text(),
            QStringLiteral("The Kervandal developers"));
  const QFont title = FindControl<kv::DialogLabel>(about_, "Label1")->font();
  EXPECT_EQ(FindControl<kv::DialogLabel>(about_, "Label1")->text(), QStringLiteral("Kervandal"));
  EXPECT_EQ(FindControl<kv::DialogLabel>(about_, "Label1")->palette().color(QPalette::WindowText),
            kMaroon);
  EXPECT_TRUE(title.bold() && title.italic());
  EXPECT_EQ(title.pixelSize(), 20);
  // The title's label has a set width of 143 pixels, so the larger bold italic font must fit into
  // it.
  EXPECT_LE(
      QFontMetrics(title).horizontalAdvance(FindControl<kv::DialogLabel>(about_, "Label1")->text()),
      FindControl<kv::DialogLabel>(about_, "Label1")->width());
}

// The panel's geometry is used directly as picture coordinates. With the panel at 8, 8 the dark
// samples are 48, 8 on the top edge and 8, 48 on the left, and the light ones 244, 165 on the
// bottom and 284, 125 on the right. The last sample, 9, 108, is one pixel in from the left edge
// and clear of the icon, so a thicker bevel would show there.
TEST_F(AboutWindowTest, PanelHasAOnePixelLoweredBevel) {
  const QImage picture = about_.grab().toImage();
  const QRect panel = FindControl<kv::DialogPanel>(about_, "Panel1")->geometry();
  const QPalette& colors = FindControl<kv::DialogPanel>(about_, "Panel1")->palette();
  EXPECT_EQ(picture.pixel(panel.topLeft() + QPoint(40, 0)), colors.color(QPalette::Dark).rgb());
  EXPECT_EQ(picture.pixel(panel.topLeft() + QPoint(0, 40)), colors.color(QPalette::Dark).rgb());
  EXPECT_EQ(picture.pixel(panel.bottomRight() - QPoint(40, 0)),
            colors.color(QPalette::Light).rgb());
  EXPECT_EQ(picture.pixel(panel.bottomRight() - QPoint(0, 40)),
            colors.color(QPalette::Light).rgb());
  EXPECT_EQ(picture.pixel(panel.topLeft() + QPoint(1, 100)), colors.color(QPalette::Window).rgb())
      << "the bevel is one pixel wide";
}

TEST_F(AboutWindowTest, OkByEnterSpaceOrClickAndTheCloseBoxCloseIt) {
  // Return and Enter are sent to the window and rely on OK being the default button; Space and the
  // click go to the button. The last two entries give no result, so they take the one Closing has
  // by default.
  const std::array<Closing, 6> closings{{
      {"Return", [](QDialog& w) { QTest::keyClick(&w, Qt::Key_Return); }, QDialog::Accepted},
      {"Enter", [](QDialog& w) { QTest::keyClick(&w, Qt::Key_Enter); }, QDialog::Accepted},
      {"Space",
       [](QDialog& w) { QTest::keyClick(FindControl<QWidget>(w, "OKButton"), Qt::Key_Space); },
       QDialog::Accepted},
      {"click",
       [](QDialog& w) { QTest::mouseClick(FindControl<QWidget>(w, "OKButton"), Qt::LeftButton); },
       QDialog::Accepted},
      {"close box", [](QDialog& w) { kv::test::RequestClose(w); }},
      {"Escape", [](QDialog& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
  }};
  // The callback's checks hold only while the dialog is open: once it has closed it is no longer
  // the active modal widget.
  kv::test::ExpectEachClosingCloses(about_, closings, [&] {
    EXPECT_EQ(about_.focusWidget(), FindControl<QPushButton>(about_, "OKButton"));
    EXPECT_TRUE(FindControl<QPushButton>(about_, "OKButton")->isDefault());
    EXPECT_EQ(QApplication::activeModalWidget(), &about_);
  });
  EXPECT_FALSE(watchdog_.Fired());
}

}  // namespace
