// SPDX-License-Identifier: GPL-3.0-or-later
// A window's size kept to its contents: fixed, or grown with the controls
// placed by hand unscaled in its middle; the error box, whose controls a
// layout places, grown as it is told, and as the platform has it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <array>

#include "shell/ContentSize.h"
#include "shell/ErrorBox.h"
#include "shell/ErrorBoxWindow.h"
#include "tests/shell/ModalWindows.h"

namespace {

constexpr QSize kContent(200, 100);
constexpr QRect kControl(10, 20, 30, 15);

struct Growth {
  const char* name;
  QSize window;
  QPoint control;
};

// A window that grows keeps its control where it was in the contents, and the
// contents in the middle; one larger by an odd amount leaves the odd pixel on
// the right and bottom; back at the contents' size, the control is back.
TEST(ContentSizeTest, GrownWindowKeepsHandPlacedControlsInTheMiddle) {
  QWidget window;
  auto* control = new QWidget(&window);
  control->setGeometry(kControl);
  kv::KeepContentSize(window, kContent, kv::SizePolicy::GrowCentred);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.size(), kContent);
  EXPECT_EQ(window.minimumSize(), kContent);
  EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  const std::array<Growth, 4> growths{{
      {"maximised", QSize(1280, 1000), QPoint(550, 470)},
      {"odd sizes", QSize(401, 301), QPoint(110, 120)},
      {"wider only", QSize(300, 100), QPoint(60, 20)},
      {"back", kContent, kControl.topLeft()},
  }};
  for (const Growth& growth : growths) {
    SCOPED_TRACE(growth.name);
    window.resize(growth.window);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(control->geometry(), QRect(growth.control, kControl.size()));
  }
}

TEST(ContentSizeTest, FixedWindowTakesNoOtherSize) {
  QWidget window;
  auto* control = new QWidget(&window);
  control->setGeometry(kControl);
  kv::KeepContentSize(window, kContent, kv::SizePolicy::Fixed);
  EXPECT_EQ(window.size(), kContent);
  EXPECT_EQ(window.minimumSize(), kContent);
  EXPECT_EQ(window.maximumSize(), kContent);
  window.resize(QSize(1280, 1000));
  EXPECT_EQ(window.size(), kContent);
  EXPECT_EQ(control->geometry(), kControl);
}

// Not on Wayland, every window is fixed.
TEST(ContentSizeTest, OffWaylandThePolicyIsFixed) {
  ASSERT_FALSE(kv::OnWayland());
  EXPECT_EQ(kv::WindowSizePolicy(), kv::SizePolicy::Fixed);
}

// The error box, whose text and button a layout places, grown keeps the size
// it was given, its layout spreading them over it with OK in reach; a message
// box fixes its size again at every layout request, which it must not undo.
TEST(ContentSizeTest, GrownErrorBoxTakesTheSizeItIsGiven) {
  kv::ErrorBoxWindow box(QStringLiteral("A message of some length."), kv::SizePolicy::GrowCentred);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  const QSize content = box.size();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(box.minimumSize(), content);
  EXPECT_EQ(box.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  QAbstractButton* ok = box.button(QMessageBox::Ok);
  for (const QSize grown : {QSize(1280, 1000), content + QSize(301, 201), content}) {
    SCOPED_TRACE(grown.width());
    box.resize(grown);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(box.size(), grown);
    const QRect okInBox(ok->mapTo(&box, QPoint(0, 0)), ok->size());
    EXPECT_TRUE(box.rect().contains(okInBox));
    EXPECT_EQ(ok->size(), ok->sizeHint());
  }
}

// The error box takes the platform's policy once shown: here, fixed at the
// size of its message.
TEST(ContentSizeTest, ErrorBoxKeepsItsShownSize) {
  QSize minimum;
  QSize maximum;
  QSize shown;
  kv::test::WhenModal([&](QDialog& box) {
    shown = box.size();
    minimum = box.minimumSize();
    maximum = box.maximumSize();
    box.findChild<QAbstractButton*>()->click();
  });
  kv::ShowErrorBox("The score file could not be written");
  EXPECT_FALSE(shown.isEmpty());
  EXPECT_EQ(minimum, shown);
  EXPECT_EQ(maximum, shown);
}

}  // namespace
