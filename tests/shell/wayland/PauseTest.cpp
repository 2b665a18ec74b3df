// SPDX-License-Identifier: GPL-3.0-or-later
// The pause and the window keys on a Wayland desktop, natively and under
// XWayland: the server-neutral steps of PauseSteps.h, with wtype typing
// through the compositor, the windows found in sway's tree and the screen
// taken by grim.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/shell/PauseSteps.h"
#include "tests/shell/wayland/GameUnderSway.h"
#include "tests/shell/wayland/SwaySupport.h"

namespace {

using kv::test::SwayWindow;

class SwayDesktop final : public kv::test::PauseDesktop {
 public:
  SwayDesktop(const kv::test::Sway& sway, kv::test::Platform platform)
      : sway_(sway), platform_(platform) {}

  QProcessEnvironment GameEnvironment() const override {
    return kv::test::GameEnvironment(sway_, platform_);
  }
  int GameWindows() const override { return static_cast<int>(Windows().size()); }
  bool GameFocused() const override {
    const std::vector<SwayWindow> windows = Windows();
    return std::any_of(windows.begin(), windows.end(),
                       [](const SwayWindow& window) { return window.focused; });
  }
  void Type(const QString& key, const QStringList& modifiers) override {
    QStringList arguments;
    for (const QString& modifier : modifiers) arguments << QStringLiteral("-M") << modifier;
    arguments << QStringLiteral("-k") << key;
    for (const QString& modifier : modifiers) arguments << QStringLiteral("-m") << modifier;
    EXPECT_TRUE(sway_.Type(arguments)) << arguments.join(' ').toStdString();
  }
  QImage Screenshot() const override { return sway_.Screenshot(); }

 private:
  std::vector<SwayWindow> Windows() const {
    std::vector<SwayWindow> windows;
    for (const QString& title : kv::test::kGameWindowTitles) {
      const std::vector<SwayWindow> titled = sway_.Windows(title);
      windows.insert(windows.end(), titled.begin(), titled.end());
    }
    return windows;
  }

  const kv::test::Sway& sway_;
  kv::test::Platform platform_;
};

class PauseUnderSwayTest : public kv::test::GameUnderSwayTest {};

TEST_P(PauseUnderSwayTest, PausedByKeyAndByAnotherProgramWindowsFromTheKeyboard) {
  SwayDesktop desktop(sway_, GetParam());
  kv::test::PausedByKeyAndByAnotherProgram(desktop);
}

INSTANTIATE_TEST_SUITE_P(Platforms, PauseUnderSwayTest,
                         ::testing::Values(kv::test::Platform::Wayland,
                                           kv::test::Platform::XWayland),
                         kv::test::PlatformTestName);

}  // namespace
