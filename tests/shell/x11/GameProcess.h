// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game itself (tests/shell/GameCopy.h) on the test's X server, and the
// steps every such test takes with it: finding its windows by title and
// leaving the title screen the way a player does.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>
#include <utility>

#include "tests/shell/GameCopy.h"
#include "tests/shell/x11/XServerSupport.h"

namespace kv::test {

// Waits until exactly `count` visible windows carry title; returns them.
inline QStringList AwaitWindows(const QString& title, int count) {
  QStringList windows;
  static_cast<void>(QTest::qWaitFor(
      [&] {
        windows = VisibleWindows(title);
        return windows.size() == count;
      },
      kGameWaitLimitMs));
  return windows;
}

// Clicks at a point of a window given in its own coordinates.
inline void ClickAt(const QString& window, QPoint point, int button = 1) {
  const QPoint origin = WindowOrigin(window);
  ASSERT_GE(origin.x(), 0);
  RunTool(
      QStringLiteral("xdotool"),
      {QStringLiteral("mousemove"), QString::number(origin.x() + point.x()),
       QString::number(origin.y() + point.y()), QStringLiteral("click"), QString::number(button)});
}

// Waits until a window has stayed where it is for a moment: a window manager
// frames and places a new window, and the game then centres it again once it
// knows the frame's size, so a click aimed before that can miss.
inline void AwaitSettled(const QString& window) {
  QPoint last = WindowOrigin(window);
  static_cast<void>(QTest::qWaitFor(
      [&] {
        QTest::qWait(300);
        const QPoint now = WindowOrigin(window);
        return std::exchange(last, now) == now;
      },
      kGameWaitLimitMs));
}

// Waits for the game window and the title screen over it, clicks GAME, and
// returns the game window once it is the only one left. The two share their
// caption; the title screen is the dialog.
inline QString LeaveTitleScreen() {
  const QStringList windows = AwaitWindows(QStringLiteral("Kervandal"), 2);
  if (windows.size() != 2) return {};
  const bool firstIsTitle = IsDialog(windows.first());
  const QString titleScreen = firstIsTitle ? windows.first() : windows.last();
  const QString gameWindow = firstIsTitle ? windows.last() : windows.first();
  // Belonging to the game window keeps it above that window on every desktop,
  // Wayland's included, where no window can ask to stay on top.
  EXPECT_EQ(TransientFor(titleScreen), gameWindow);
  // Once more should the first click have come while the window still moved.
  for (int attempt = 0; attempt < 3; ++attempt) {
    AwaitSettled(titleScreen);
    // GAME sits at the left end of the bar along the title screen's bottom edge.
    ClickAt(titleScreen, {30, 440});
    if (QTest::qWaitFor(
            [&] { return VisibleWindows(QStringLiteral("Kervandal")) == QStringList{gameWindow}; },
            kGameWaitLimitMs / 3)) {
      return gameWindow;
    }
  }
  return {};
}

// True once a window manager that follows the desktop conventions runs.
inline bool WindowManagerRuns() {
  QProcess query;
  query.setStandardOutputFile(QProcess::nullDevice());
  query.setStandardErrorFile(QProcess::nullDevice());
  query.start(QStringLiteral("wmctrl"), {QStringLiteral("-m")});
  return query.waitForFinished(kGameWaitLimitMs) && query.exitCode() == 0;
}

}  // namespace kv::test
