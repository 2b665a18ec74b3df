// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables the dialog tests share: where a window's controls lie, and the
// ways of closing a modal window. Controls are found by their object names,
// the game's original names of them, as a player's tools would see them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <span>

#include "tests/shell/FindControl.h"
#include "tests/shell/ModalWindows.h"

namespace kv::test {

// Where the layout puts a control.
struct Placement {
  const char* objectName;
  QRect geometry;
  // How far the control may grow downwards to show its whole text in the
  // face that stands in for the game's own.
  int growth = 0;
};

inline void ExpectPlacements(const QWidget& window, std::span<const Placement> placements) {
  for (const Placement& placement : placements) {
    SCOPED_TRACE(placement.objectName);
    const QWidget* control = FindControl<QWidget>(window, placement.objectName);
    const QRect actual = control->geometry();
    EXPECT_EQ(actual.topLeft(), placement.geometry.topLeft());
    EXPECT_EQ(actual.width(), placement.geometry.width());
    EXPECT_GE(actual.height(), placement.geometry.height());
    EXPECT_LE(actual.height(), placement.geometry.height() + placement.growth);
  }
}

// One way of closing a modal window, and what its loop then returns.
struct Closing {
  const char* name;
  void (*close)(QDialog&);
  int result = QDialog::Rejected;
};

// Opens window modally once for each closing: inside its loop whileOpen checks
// the window as it stands open, then the closing closes it. The loop must end
// with the closing's result, the window hidden and no modal window left.
inline void ExpectEachClosingCloses(QDialog& window, std::span<const Closing> closings,
                                    const std::function<void()>& whileOpen) {
  for (const Closing& closing : closings) {
    SCOPED_TRACE(closing.name);
    WhenIdle([&] {
      whileOpen();
      closing.close(window);
    });
    EXPECT_EQ(window.exec(), closing.result);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

}  // namespace kv::test
