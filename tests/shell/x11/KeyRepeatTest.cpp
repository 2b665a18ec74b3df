// SPDX-License-Identifier: GPL-3.0-or-later
// Arrow keys held and tapped on a real X server with the server's key
// auto-repeat on at a fast rate: the keys go through the server (xdotool's
// XTEST requests), not through synthetic events, and the tank's position is
// read back from the game window. Xvfb grants detectable auto-repeat, as Xorg
// and XWayland do, so the game runs here as on a player's X desktop.
#include <gtest/gtest.h>

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "platform/devices/DetectableAutoRepeat.h"
#include "tests/TempFolder.h"
#include "tests/shell/ChildProcesses.h"
#include "tests/shell/GameWindowProbe.h"

namespace {

constexpr int kRepeatWaitLimitMs = 10000;

// Tapped after each step. The game ignores it, and the server delivers events
// in order, so once its release is in, every release of the step is.
constexpr Qt::Key kEndMark = Qt::Key_F12;

// Counts what reaches the game window: presses of each key, and releases of
// the end mark.
class KeyCounter : public QObject {
 public:
  int Presses(Qt::Key key) const {
    return static_cast<int>(std::count(pressed_.begin(), pressed_.end(), key));
  }
  int EndMarks() const { return endMarks_; }
  void Clear() { pressed_.clear(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      pressed_.push_back(static_cast<Qt::Key>(static_cast<QKeyEvent*>(event)->key()));
    } else if (event->type() == QEvent::KeyRelease &&
               static_cast<QKeyEvent*>(event)->key() == kEndMark) {
      ++endMarks_;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::vector<Qt::Key> pressed_;
  int endMarks_ = 0;
};

struct KeyStep {
  const char* what;
  QStringList xdotool;  // the keys, as xdotool commands
  Qt::Key key;
  int dx;
  int dy;
  bool held;
  // When the program reads the events: as they come, or only once all of them
  // have come, as a program busy elsewhere does. Qt sees a release together
  // with the press after it only in the second case.
  enum class Reading { AsTheyCome, AllAtOnce } reading = Reading::AsTheyCome;
};

QStringList Held(const char* key) {
  return {QStringLiteral("keydown"), QString::fromLatin1(key), QStringLiteral("sleep"),
          QStringLiteral("1.2"),     QStringLiteral("keyup"),  QString::fromLatin1(key)};
}

// From the start position (224, 400), one after another.
const std::vector<KeyStep> kSteps{
    {"Up held", Held("Up"), Qt::Key_Up, 0, -16, true},
    {"Down held", Held("Down"), Qt::Key_Down, 0, 16, true},
    {"Left held", Held("Left"), Qt::Key_Left, -8, 0, true},
    {"Right held", Held("Right"), Qt::Key_Right, 8, 0, true},
    {"Up tapped", {QStringLiteral("key"), QStringLiteral("Up")}, Qt::Key_Up, 0, -16, false},
    {"Left tapped twice",
     {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80"),
      QStringLiteral("Left"), QStringLiteral("Left")},
     Qt::Key_Left,
     -16,
     0,
     false},
};

QStringList NoGap(const char* key) {
  return {QStringLiteral("key"),    QStringLiteral("--delay"), QStringLiteral("0"),
          QString::fromLatin1(key), QString::fromLatin1(key),  QString::fromLatin1(key)};
}

// Each release comes in the same millisecond as the next press of the key,
// as scripted input and input remappers send them; a held key's repeat looked
// the same before the server's flag was on.
std::vector<KeyStep> Steps() {
  std::vector<KeyStep> steps = kSteps;
  for (KeyStep::Reading reading : {KeyStep::Reading::AsTheyCome, KeyStep::Reading::AllAtOnce}) {
    steps.push_back({"Up thrice with no gap", NoGap("Up"), Qt::Key_Up, 0, -48, false, reading});
    steps.push_back(
        {"Down thrice with no gap", NoGap("Down"), Qt::Key_Down, 0, 48, false, reading});
  }
  return steps;
}

class KeyRepeatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server's repeat: first after 250 ms, then 30 times a second.
    ASSERT_TRUE(
        kv::test::RunClient(QStringLiteral("xset"), {QStringLiteral("r"), QStringLiteral("on")}));
    ASSERT_TRUE(
        kv::test::RunClient(QStringLiteral("xset"), {QStringLiteral("r"), QStringLiteral("rate"),
                                                     QStringLiteral("250"), QStringLiteral("30")}));
    autoRepeat_ = std::make_unique<kv::DetectableAutoRepeat>();

    window_ = std::make_unique<kv::test::GameWindowProbe>(kv::test::SetupIn(folder_), bell_);
    ASSERT_EQ(window_->ExitStatus(), EXIT_SUCCESS);
    window_->installEventFilter(&counter_);
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    window_->ClickStart();
    // No shells: only the keys move the tank.
    window_->TickTimer()->stop();
  }

  void TearDown() override {
    window_.reset();
    autoRepeat_.reset();
  }

  const kv::Actor& Tank() { return window_->State().actors[kv::kTankSlot]; }

  // Sends the step's keys, then the end mark, and waits until the mark is in.
  void Play(const KeyStep& step) {
    const int marks = counter_.EndMarks();
    QStringList commands = step.xdotool;
    commands << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("key")
             << QStringLiteral("F12");
    if (step.reading == KeyStep::Reading::AllAtOnce) {
      // No event is read while xdotool runs; they all wait in Qt's queue.
      ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), commands), 0);
    } else {
      ASSERT_TRUE(kv::test::RunClient(QStringLiteral("xdotool"), commands));
    }
    ASSERT_TRUE(kv::test::RunEventLoopUntil([&] { return counter_.EndMarks() > marks; },
                                            kRepeatWaitLimitMs));
  }

  std::unique_ptr<kv::DetectableAutoRepeat> autoRepeat_;
  KeyCounter counter_;
  kv::test::TempFolder folder_;
  kv::test::CountingBell bell_;
  std::unique_ptr<kv::test::GameWindowProbe> window_;
};

TEST_F(KeyRepeatTest, EachReleaseMovesTheTankOnceHeldOrTapped) {
  ASSERT_EQ(Tank().x, 224);
  ASSERT_EQ(Tank().y, 400);
  for (const KeyStep& step : Steps()) {
    SCOPED_TRACE(step.what);
    const int x = Tank().x;
    const int y = Tank().y;
    counter_.Clear();
    Play(step);
    if (step.held) {
      // The server did repeat the key: presses kept coming while it was down.
      EXPECT_GE(counter_.Presses(step.key), 10);
    }
    EXPECT_EQ(Tank().x - x, step.dx);
    EXPECT_EQ(Tank().y - y, step.dy);
  }
}

}  // namespace
