// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard alone begins the game on a Wayland desktop, natively and under
// XWayland: the steps are the server-neutral ones of KeyboardStartSteps.h,
// with wtype typing through the compositor and the windows found in sway's
// tree.
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "tests/shell/KeyboardStartSteps.h"
#include "tests/shell/wayland/GameUnderSway.h"
#include "tests/shell/wayland/SwaySupport.h"

namespace {

using kv::test::Keystroke;
using kv::test::kGameTitle;
using kv::test::SwayWindow;

// wtype's arguments for one press and release.
QStringList WtypeArguments(Keystroke key) {
  switch (key) {
    case Keystroke::Return:
      return {QStringLiteral("-k"), QStringLiteral("Return")};
    case Keystroke::Space:
      return {QStringLiteral("-k"), QStringLiteral("space")};
    case Keystroke::Up:
      return {QStringLiteral("-k"), QStringLiteral("Up")};
    case Keystroke::CtrlN:
      return {QStringLiteral("-M"), QStringLiteral("ctrl"), QStringLiteral("-k"),
              QStringLiteral("n"),  QStringLiteral("-m"),   QStringLiteral("ctrl")};
    case Keystroke::F2:
      return {QStringLiteral("-k"), QStringLiteral("F2")};
  }
  return {};
}

class SwayServer final : public kv::test::DisplayServer {
 public:
  SwayServer(const kv::test::Sway& sway, kv::test::Platform platform)
      : sway_(sway), platform_(platform) {}

  QProcessEnvironment GameEnvironment() const override {
    return kv::test::GameEnvironment(sway_, platform_);
  }
  bool AwaitTitleScreenFocused() override {
    return QTest::qWaitFor(
        [&] {
          const std::vector<SwayWindow> windows = sway_.Windows(kGameTitle);
          return windows.size() == 2 && (windows.front().focused || windows.back().focused);
        },
        kv::test::kSwayWaitLimitMs);
  }
  bool AwaitGameWindowAloneFocused() override {
    return QTest::qWaitFor(
        [&] {
          const std::vector<SwayWindow> windows = sway_.Windows(kGameTitle);
          if (windows.size() != 1 || !windows.front().focused) return false;
          gameWindow_ = windows.front();
          return true;
        },
        kv::test::kSwayWaitLimitMs);
  }
  void Type(const std::vector<Keystroke>& keys) override {
    QStringList arguments{QStringLiteral("-d"), QStringLiteral("40")};
    for (const Keystroke key : keys) arguments << WtypeArguments(key);
    EXPECT_TRUE(sway_.Type(arguments)) << arguments.join(' ').toStdString();
  }
  void CloseGameWindow() override { EXPECT_TRUE(sway_.Close(gameWindow_)); }

 private:
  const kv::test::Sway& sway_;
  kv::test::Platform platform_;
  SwayWindow gameWindow_;
};

class KeyboardStartUnderSwayTest : public kv::test::GameUnderSwayTest {};

TEST_P(KeyboardStartUnderSwayTest, ReturnChoosesGameCtrlNAndF2StartRounds) {
  SwayServer server(sway_, GetParam());
  kv::test::KeyboardAloneStartsRounds(server);
}

INSTANTIATE_TEST_SUITE_P(Platforms, KeyboardStartUnderSwayTest,
                         ::testing::Values(kv::test::Platform::Wayland,
                                           kv::test::Platform::XWayland),
                         kv::test::PlatformTestName);

}  // namespace
