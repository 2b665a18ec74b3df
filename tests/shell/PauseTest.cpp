// SPDX-License-Identifier: GPL-3.0-or-later
// A round that waits for its player, on Qt's offscreen platform: the pause
// keys, what a paused round hears and shows, what pauses it by itself, and
// the window keys of a player without a mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "shell/AboutWindow.h"
#include "shell/HelpWindow.h"
#include "tests/MemorySink.h"
#include "tests/shell/GameWindowProbe.h"
#include "tests/shell/ModalWindows.h"

namespace {

using kv::test::GameWindowProbe;

class PauseTest : public ::testing::Test {
 protected:
  // A window whose ticks the test gives by hand, recording into recording_.
  std::unique_ptr<GameWindowProbe> MakeWindow() {
    auto window = std::make_unique<GameWindowProbe>(kv::test::SetupIn(folder_), bell_);
    window->TickTimer()->stop();
    window->Session().Record(std::make_unique<kv::test::MemorySink>(recording_));
    return window;
  }

  static void Ticks(GameWindowProbe& window, int count) {
    for (int i = 0; i < count; ++i) window.Tick();
  }
  static QWidget* Overlay(const GameWindowProbe& window) {
    return window.findChild<QWidget*>(QStringLiteral("PauseOverlay"));
  }
  static bool Paused(const GameWindowProbe& window) { return !Overlay(window)->isHidden(); }

  // A round played for a while, with pause() in its middle; what it recorded.
  std::string PlayedWith(const std::function<void(GameWindowProbe&)>& pause) {
    recording_ = {};
    {
      const auto window = MakeWindow();
      window->show();
      Ticks(*window, 2);
      QTest::mouseClick(window->StartButton(), Qt::LeftButton);
      Ticks(*window, 30);
      QTest::keyClick(window.get(), Qt::Key_Up);
      pause(*window);
      Ticks(*window, 30);
      QTest::keyClick(window.get(), Qt::Key_Left);
      Ticks(*window, 5);
      window->close();
    }
    return recording_.written;
  }

  kv::test::TempFolder folder_;
  kv::test::CountingBell bell_;
  kv::test::MemoryRecording recording_;
};

// However it is paused, a paused round hears and shows nothing new, and the
// recording is the one of a round never paused: the rules see no pause.
TEST_F(PauseTest, APausedRoundStandsStillAndLeavesNoTraceInTheRecording) {
  const std::string unpaused = PlayedWith([](GameWindowProbe&) {});
  const struct {
    const char* name;
    std::function<void(GameWindowProbe&)> pause;
    std::function<void(GameWindowProbe&)> resume;
  } cases[] = {
      {"P", [](GameWindowProbe& w) { QTest::keyClick(&w, Qt::Key_P); },
       [](GameWindowProbe& w) { QTest::keyClick(&w, Qt::Key_P); }},
      {"Pause key", [](GameWindowProbe& w) { QTest::keyClick(&w, Qt::Key_Pause); },
       [](GameWindowProbe& w) { QTest::keyClick(&w, Qt::Key_Pause); }},
      {"minimised", [](GameWindowProbe& w) { w.showMinimized(); },
       [](GameWindowProbe& w) {
         w.showNormal();
         QTest::keyClick(&w, Qt::Key_P);
       }},
      {"hidden", [](GameWindowProbe& w) { w.hide(); },
       [](GameWindowProbe& w) {
         w.show();
         QTest::keyClick(&w, Qt::Key_Pause);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string paused = PlayedWith([&](GameWindowProbe& window) {
      c.pause(window);
      ASSERT_TRUE(Paused(window));
      const kv::GameState before = window.State();
      const kv::Image frame = window.SurfacePicture();
      const int rings = bell_.Rings();
      for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Return}) {
        QTest::keyClick(&window, key);
        Ticks(window, 25);
      }
      EXPECT_EQ(window.State().actors[kv::kTankSlot].y, before.actors[kv::kTankSlot].y);
      EXPECT_EQ(window.State().actors[kv::kTankSlot].x, before.actors[kv::kTankSlot].x);
      EXPECT_EQ(window.State().score, before.score);
      EXPECT_TRUE(window.SurfacePicture() == frame) << "the frame moved while paused";
      EXPECT_EQ(bell_.Rings(), rings);
      // Coming back alone does not resume; only the player does.
      if (window.isHidden()) window.show();
      EXPECT_TRUE(Paused(window));
      c.resume(window);
      EXPECT_FALSE(Paused(window));
    });
    EXPECT_EQ(paused, unpaused);
  }
}

// Outside a round there is nothing to pause; START over a paused round begins
// a new one, running.
TEST_F(PauseTest, OnlyARoundInPlayPausesAndStartBeginsARunningOne) {
  const auto window = MakeWindow();
  Ticks(*window, 1);
  QTest::keyClick(window.get(), Qt::Key_P);
  EXPECT_FALSE(Paused(*window));
  QTest::keyClick(window.get(), Qt::Key_F2);
  QTest::keyClick(window.get(), Qt::Key_P);
  ASSERT_TRUE(Paused(*window));
  QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_FALSE(Paused(*window));
  Ticks(*window, 1);
  window->State().score = -100;
  Ticks(*window, 2);
  ASSERT_FALSE(window->State().playing) << "the round should be over";
  QTest::keyClick(window.get(), Qt::Key_Pause);
  EXPECT_FALSE(Paused(*window));
}

// From the keyboard alone: F1 opens help and Shift+F1 About, Escape closes
// them, Ctrl+Q closes the game as its close box does; none of these keys is
// a key release of the round.
TEST_F(PauseTest, WindowKeysOpenAndCloseTheWindowsAndNeverReachTheRules) {
  kv::HelpWindow help;
  kv::AboutWindow about;
  const auto window = MakeWindow();
  window->SetSecondaryWindows({nullptr, &help, &about});
  window->show();
  Ticks(*window, 1);
  QTest::mouseClick(window->StartButton(), Qt::LeftButton);
  const struct {
    Qt::KeyboardModifiers modifiers;
    QDialog* expected;
  } cases[] = {{Qt::NoModifier, &help}, {Qt::ShiftModifier, &about}};
  for (const auto& c : cases) {
    kv::test::ModalWatchdog watchdog;
    QDialog* opened = nullptr;
    kv::test::WhenModal([&](QDialog& dialog) {
      opened = &dialog;
      QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QTest::keyClick(window.get(), Qt::Key_F1, c.modifiers);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened != nullptr && !opened->isVisible(); },
                                kv::test::kWaitLimitMs));
    EXPECT_EQ(opened, c.expected);
    EXPECT_FALSE(watchdog.Fired()) << "Escape did not close it";
    // The help and About windows are the game's own: the round runs on.
    EXPECT_FALSE(Paused(*window));
  }
  QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->Session().Closed(); }, kv::test::kWaitLimitMs));
  const std::string& recorded = recording_.written;
  EXPECT_EQ(recorded.find("\nkey "), std::string::npos) << recorded.substr(0, 200);
}

}  // namespace
