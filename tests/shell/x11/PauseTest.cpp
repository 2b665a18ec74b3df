// SPDX-License-Identifier: GPL-3.0-or-later
// The pause and the window keys on a real X server under a window manager:
// the server-neutral steps of PauseSteps.h, with xdotool typing, the windows
// found through xcb and the screen taken through the server.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include "tests/shell/PauseSteps.h"
#include "tests/shell/x11/GameProcess.h"
#include "tests/shell/x11/XServerSupport.h"

namespace {

QStringList GameWindowList() {
  QStringList windows;
  for (const QString& title : kv::test::kGameWindowTitles) {
    windows << kv::test::VisibleWindows(title);
  }
  return windows;
}

class XDesktop final : public kv::test::PauseDesktop {
 public:
  QProcessEnvironment GameEnvironment() const override {
    return QProcessEnvironment::systemEnvironment();
  }
  int GameWindows() const override { return static_cast<int>(GameWindowList().size()); }
  bool GameFocused() const override { return GameWindowList().contains(kv::test::FocusedWindow()); }
  void Type(const QString& key, const QStringList& modifiers) override {
    const QString chord = modifiers.isEmpty() ? key : modifiers.join('+') + '+' + key;
    kv::test::RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), chord});
  }
  QImage Screenshot() const override {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  }
};

TEST(PauseUnderXTest, PausedByKeyAndByAnotherProgramWindowsFromTheKeyboard) {
  kv::test::Companion openbox(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  ASSERT_TRUE(openbox.Started());
  ASSERT_TRUE(QTest::qWaitFor(kv::test::WindowManagerRuns, kv::test::kGameWaitLimitMs));
  XDesktop desktop;
  kv::test::PausedByKeyAndByAnotherProgram(desktop);
}

}  // namespace
