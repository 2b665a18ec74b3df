// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard alone begins the game on a real X server, under a window
// manager: the steps are the server-neutral ones of KeyboardStartSteps.h,
// with xdotool typing and the windows found through xcb.
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "tests/shell/KeyboardStartSteps.h"
#include "tests/shell/x11/GameProcess.h"
#include "tests/shell/x11/XServerSupport.h"

namespace {

using kv::test::Keystroke;

const QString kTitle = QStringLiteral("Kervandal");

QString XdotoolName(Keystroke key) {
  switch (key) {
    case Keystroke::Return:
      return QStringLiteral("Return");
    case Keystroke::Space:
      return QStringLiteral("space");
    case Keystroke::Up:
      return QStringLiteral("Up");
    case Keystroke::CtrlN:
      return QStringLiteral("ctrl+n");
    case Keystroke::F2:
      return QStringLiteral("F2");
  }
  return {};
}

class XServer final : public kv::test::DisplayServer {
 public:
  bool AwaitTitleScreenFocused() override {
    const QStringList windows = kv::test::AwaitWindows(kTitle, 2);
    if (windows.size() != 2) return false;
    const QString title = kv::test::IsDialog(windows.first()) ? windows.first() : windows.last();
    gameWindow_ = title == windows.first() ? windows.last() : windows.first();
    return AwaitFocus(title);
  }
  bool AwaitGameWindowAloneFocused() override {
    return QTest::qWaitFor(
               [&] { return kv::test::VisibleWindows(kTitle) == QStringList{gameWindow_}; },
               kv::test::kGameWaitLimitMs) &&
           AwaitFocus(gameWindow_);
  }
  void Type(const std::vector<Keystroke>& keys) override {
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")};
    for (const Keystroke key : keys) arguments << XdotoolName(key);
    kv::test::RunTool(QStringLiteral("xdotool"), arguments);
  }
  void CloseGameWindow() override {
    kv::test::RunTool(QStringLiteral("wmctrl"),
                      {QStringLiteral("-i"), QStringLiteral("-c"), gameWindow_});
  }

 private:
  static bool AwaitFocus(const QString& window) {
    return QTest::qWaitFor([&] { return kv::test::FocusedWindow() == window; },
                           kv::test::kGameWaitLimitMs);
  }

  QString gameWindow_;
};

TEST(KeyboardStartUnderXTest, ReturnChoosesGameCtrlNAndF2StartRounds) {
  kv::test::Companion openbox(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  ASSERT_TRUE(openbox.Started());
  ASSERT_TRUE(QTest::qWaitFor(kv::test::WindowManagerRuns, kv::test::kGameWaitLimitMs));
  XServer server;
  kv::test::KeyboardAloneStartsRounds(server);
}

}  // namespace
