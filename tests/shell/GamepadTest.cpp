// SPDX-License-Identifier: GPL-3.0-or-later
// The game played with gamepads, on Qt's offscreen platform with SDL's
// virtual controllers: the D-pad and the stick record as the arrow keys,
// holding moves once, Start starts, a face button docks, pads come and go
// mid-round, the windows in front answer the buttons, and the keyboard alone
// starts a round. SDL starts only where a pad may be there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "platform/devices/Gamepads.h"
#include "platform/devices/InputDeviceWatch.h"
#include "shell/AboutWindow.h"
#include "shell/ErrorBox.h"
#include "shell/HallOfFameWindow.h"
#include "shell/HelpWindow.h"
#include "shell/RoundWatching.h"
#include "shell/TitleScreen.h"
#include "tests/MemorySink.h"
#include "tests/ScopedVariable.h"
#include "tests/TempFolder.h"
#include "tests/shell/GameWindowProbe.h"
#include "tests/shell/ModalWindows.h"
#include "tests/shell/VirtualPad.h"

namespace {

using kv::test::GameWindowProbe;
using kv::test::VirtualPad;

constexpr int kTicksBetween = 5;
constexpr std::int32_t kTankStartX = 224;
constexpr std::int32_t kTankStartY = 400;

class GamepadTest : public ::testing::Test {
 protected:
  // A window whose ticks the test gives by hand and which reads the pads;
  // without a score file, so that every window starts from the same best.
  std::unique_ptr<GameWindowProbe> MakeWindow() {
    kv::SessionSetup setup = kv::test::SetupIn(folder_);
    setup.scoreFile.reset();
    auto window = std::make_unique<GameWindowProbe>(setup, bell_);
    window->TickTimer()->stop();
    window->UseGamepads(gamepads_);
    return window;
  }

  // What a window recorded while play drove it, up to its close.
  std::string Recorded(const std::function<void(GameWindowProbe&)>& play) {
    kv::test::MemoryRecording recording;
    {
      const auto window = MakeWindow();
      window->Session().Record(std::make_unique<kv::test::MemorySink>(recording));
      play(*window);
      window->close();
    }
    return recording.written;
  }

  static void Ticks(GameWindowProbe& window, int count) {
    for (int i = 0; i < count; ++i) window.Tick();
  }

  // A round begun by the pad's Start, between the window's first two ticks.
  static void StartWithPad(GameWindowProbe& window, VirtualPad& pad) {
    Ticks(window, 1);
    pad.Click(SDL_CONTROLLER_BUTTON_START);
    Ticks(window, 1);
  }

  static const kv::Actor& Tank(GameWindowProbe& window) {
    return window.State().actors[kv::kTankSlot];
  }

  kv::test::TempFolder folder_;
  kv::test::CountingBell bell_;
  kv::test::JoystickDeviceNamed sdlDevice_;
  kv::Gamepads gamepads_{kv::kInputDevices};
};

// The same steps, as the keys, the D-pad and the stick give them.
struct Step {
  Qt::Key key;
  SDL_GameControllerButton dpad;
  SDL_GameControllerAxis axis;
  Sint16 tilt;
};

constexpr std::array<Step, 7> kSteps{{
    {Qt::Key_Up, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_AXIS_LEFTY, -32768},
    {Qt::Key_Up, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_AXIS_LEFTY, -20000},
    {Qt::Key_Left, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_AXIS_LEFTX, -32768},
    {Qt::Key_Right, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_AXIS_LEFTX, 32767},
    {Qt::Key_Right, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_AXIS_LEFTX, 17000},
    {Qt::Key_Down, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_AXIS_LEFTY, 32767},
    {Qt::Key_Up, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_AXIS_LEFTY, -32768},
}};

// The steps of kSteps after a START, as one way of giving them gives them.
void PlaySteps(GameWindowProbe& window, const std::function<void()>& start,
               const std::function<void(const Step&)>& give) {
  for (int i = 0; i < 3; ++i) window.Tick();
  start();
  window.Tick();
  for (const Step& step : kSteps) {
    give(step);
    for (int i = 0; i < kTicksBetween; ++i) window.Tick();
  }
}

TEST_F(GamepadTest, DpadAndStickRecordExactlyAsTheArrowKeys) {
  const std::string keys = Recorded([](GameWindowProbe& window) {
    PlaySteps(
        window, [&] { QTest::mouseClick(window.StartButton(), Qt::LeftButton); },
        [&](const Step& step) { QTest::keyRelease(&window, step.key); });
  });
  const std::string dpad = Recorded([](GameWindowProbe& window) {
    VirtualPad pad;
    PlaySteps(
        window, [&] { pad.Click(SDL_CONTROLLER_BUTTON_START); },
        [&](const Step& step) { pad.Click(step.dpad); });
  });
  const std::string stick = Recorded([](GameWindowProbe& window) {
    VirtualPad pad;
    PlaySteps(
        window, [&] { pad.Click(SDL_CONTROLLER_BUTTON_START); },
        [&](const Step& step) {
          pad.Tilt(step.axis, step.tilt);
          pad.Tilt(step.axis, 0);
        });
  });
  ASSERT_NE(keys.find("start\ntick 1\nkey 38\ntick 5\nkey 38\ntick 5\nkey 37\n"), std::string::npos)
      << keys;
  EXPECT_EQ(dpad, keys);
  EXPECT_EQ(stick, keys);
}

// However long a direction is held, and however the stick trembles out at a
// side or near the middle, one push is one step, on the tick after the
// release.
TEST_F(GamepadTest, HoldingMovesOnceOnTheRelease) {
  const std::string recorded = Recorded([](GameWindowProbe& window) {
    VirtualPad pad;
    QTest::mouseClick(window.StartButton(), Qt::LeftButton);
    Ticks(window, 1);
    pad.Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    Ticks(window, 20);
    pad.Release(SDL_CONTROLLER_BUTTON_DPAD_UP);
    Ticks(window, 1);
    const std::array<Sint16, 8> held{-32768, -12000, -30000, -9000, -17000, -8500, -32768, -16000};
    for (const Sint16 position : held) {
      pad.Tilt(SDL_CONTROLLER_AXIS_LEFTY, position);
      Ticks(window, 1);
    }
    pad.Tilt(SDL_CONTROLLER_AXIS_LEFTY, -4000);
    Ticks(window, 1);
    const std::array<Sint16, 8> resting{4000, -8000, 16000, -16000, 8000, 0, 15000, -15000};
    for (const Sint16 position : resting) {
      pad.Tilt(SDL_CONTROLLER_AXIS_LEFTX, position);
      pad.Tilt(SDL_CONTROLLER_AXIS_LEFTY, position);
      Ticks(window, 1);
    }
  });
  EXPECT_EQ(
      recorded.rfind("hiscore 0\nstart\ntick 21\nkey 38\ntick 9\nkey 38\ntick 9\n# expect:", 0), 0u)
      << recorded;
}

TEST_F(GamepadTest, StartStartsARoundAndNoOtherButtonDoes) {
  const auto window = MakeWindow();
  VirtualPad pad;
  Ticks(*window, 1);
  for (const int button :
       {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_GUIDE}) {
    pad.Click(button);
  }
  Ticks(*window, 1);
  EXPECT_FALSE(window->State().playing);
  pad.Press(SDL_CONTROLLER_BUTTON_START);
  Ticks(*window, 1);
  EXPECT_FALSE(window->State().playing) << "started on the press";
  pad.Release(SDL_CONTROLLER_BUTTON_START);
  Ticks(*window, 1);
  EXPECT_TRUE(window->State().playing);
}

// A console's habit: in a round, Start pauses and resumes it, and a paused
// round hears no button; outside a round Start begins one.
TEST_F(GamepadTest, StartPausesAndResumesARoundInPlay) {
  const auto window = MakeWindow();
  VirtualPad pad;
  StartWithPad(*window, pad);
  ASSERT_TRUE(window->State().playing);
  const QWidget* overlay = window->findChild<QWidget*>(QStringLiteral("PauseOverlay"));
  pad.Click(SDL_CONTROLLER_BUTTON_START);
  Ticks(*window, 1);
  EXPECT_TRUE(overlay->isVisibleTo(window.get()));
  pad.Click(SDL_CONTROLLER_BUTTON_DPAD_UP);
  pad.Click(SDL_CONTROLLER_BUTTON_A);
  Ticks(*window, 3);
  EXPECT_EQ(Tank(*window).y, kTankStartY);
  pad.Click(SDL_CONTROLLER_BUTTON_START);
  Ticks(*window, 1);
  EXPECT_FALSE(overlay->isVisibleTo(window.get()));
  EXPECT_TRUE(window->State().playing);
  pad.Click(SDL_CONTROLLER_BUTTON_DPAD_UP);
  Ticks(*window, 1);
  EXPECT_EQ(Tank(*window).y, kTankStartY - 16);
}

// With Steam running, one pad shows up twice: the device and Steam's virtual
// pad that mirrors it. One press is one move; a true second pad plays on.
TEST_F(GamepadTest, SteamsMirrorOfAPadCountsOnceASecondPadPlays) {
  const auto window = MakeWindow();
  struct Named {
    const char* name;
    Uint16 vendor;
    Uint16 product;
    const char* deviceName;
  };
  const Named steams[] = {{"by its ids", 0x28DE, 0x11FF, "Pad"},
                          {"by its name", 0, 0, "Steam Virtual Gamepad"}};
  for (const Named& steam : steams) {
    SCOPED_TRACE(steam.name);
    VirtualPad device(0x1234, 0x0001, "Pad");
    VirtualPad mirror(steam.vendor, steam.product, steam.deviceName);
    VirtualPad second(0x1234, 0x0002, "Other pad");
    Ticks(*window, 1);
    device.Click(SDL_CONTROLLER_BUTTON_START);
    mirror.Click(SDL_CONTROLLER_BUTTON_START);
    Ticks(*window, 1);
    ASSERT_TRUE(window->State().playing) << "Start paused what it began";
    device.Click(SDL_CONTROLLER_BUTTON_DPAD_UP);
    mirror.Click(SDL_CONTROLLER_BUTTON_DPAD_UP);
    Ticks(*window, 1);
    mirror.Tilt(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    device.Tilt(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    mirror.Tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
    device.Tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
    Ticks(*window, 1);
    EXPECT_EQ(Tank(*window).y, kTankStartY - 16);
    EXPECT_EQ(Tank(*window).x, kTankStartX - 8);
    // Two players' pads, pressed together, both move.
    device.Click(SDL_CONTROLLER_BUTTON_DPAD_UP);
    second.Click(SDL_CONTROLLER_BUTTON_DPAD_UP);
    Ticks(*window, 1);
    EXPECT_EQ(Tank(*window).y, kTankStartY - 48);
    // The round ends, so that the next case begins one of its own.
    window->State().score = -100;
    Ticks(*window, 2);
  }
}

// Any face button is "any key" for a tank on the far bank, and none of them
// starts the round over.
TEST_F(GamepadTest, EachFaceButtonDocksAWaitingTank) {
  const auto window = MakeWindow();
  VirtualPad pad;
  StartWithPad(*window, pad);
  const std::array<int, 4> faces{SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B,
                                 SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y};
  for (std::size_t i = 0; i < faces.size(); ++i) {
    SCOPED_TRACE(i);
    window->State().actors[kv::kTankSlot].y = 8;
    window->State().actors[kv::kTankSlot].x = 32 + 64 * static_cast<std::int32_t>(i);
    pad.Click(faces[i]);
    Ticks(*window, 1);
    EXPECT_EQ(window->State().actors[kv::kFirstDockSlot + i].active, 1);
    EXPECT_EQ(Tank(*window).y, kTankStartY);
    EXPECT_EQ(window->State().score, 10 * static_cast<std::int32_t>(i + 1));
  }
}

// Pulled out with a direction held, a pad moves nothing; one plugged in
// mid-round plays at once, beside the others.
TEST_F(GamepadTest, PadsPluggedAndUnpluggedMidRound) {
  const auto window = MakeWindow();
  auto first = std::make_unique<VirtualPad>();
  ASSERT_TRUE(first->Plugged());
  Ticks(*window, 1);
  first->Click(SDL_CONTROLLER_BUTTON_START);
  Ticks(*window, 1);
  first->Click(SDL_CONTROLLER_BUTTON_DPAD_UP);
  Ticks(*window, 1);
  ASSERT_EQ(Tank(*window).y, kTankStartY - 16);

  first->Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  first->Tilt(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  Ticks(*window, 1);
  first.reset();
  Ticks(*window, 3);
  EXPECT_EQ(Tank(*window).y, kTankStartY - 16);
  EXPECT_EQ(Tank(*window).x, kTankStartX);

  VirtualPad second;
  VirtualPad third;
  Ticks(*window, 1);
  second.Click(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  Ticks(*window, 1);
  third.Click(SDL_CONTROLLER_BUTTON_DPAD_UP);
  Ticks(*window, 1);
  EXPECT_EQ(Tank(*window).x, kTankStartX - 8);
  EXPECT_EQ(Tank(*window).y, kTankStartY - 32);
  EXPECT_TRUE(window->State().playing);
}

// A window in front of the game answers the buttons, with the game's own
// timer reading the pads; the game behind it gets none of them.
struct ModalCase {
  const char* name;
  int button;
  std::function<void(kv::GameWindow&)> open;
};

TEST_F(GamepadTest, WindowsInFrontAnswerTheButtons) {
  kv::TitleScreen title;
  kv::HelpWindow help;
  kv::AboutWindow about;
  const auto window = MakeWindow();
  VirtualPad pad;
  // The first read picks up the pad; the timer reads on from then.
  window->Tick();
  window->TickTimer()->start();
  const std::array<ModalCase, 5> cases{{
      {"title, A is GAME", SDL_CONTROLLER_BUTTON_A, [&](kv::GameWindow&) { title.exec(); }},
      {"help, Start is OK", SDL_CONTROLLER_BUTTON_START, [&](kv::GameWindow&) { help.exec(); }},
      {"About, B is OK", SDL_CONTROLLER_BUTTON_B, [&](kv::GameWindow&) { about.exec(); }},
      {"error box, Y is OK", SDL_CONTROLLER_BUTTON_Y,
       [](kv::GameWindow&) { kv::ShowErrorBox("Test"); }},
      {"error box after the close, A is OK", SDL_CONTROLLER_BUTTON_A,
       [](kv::GameWindow& game) {
         game.close();
         kv::ShowErrorBox("Test");
       }},
  }};
  for (const ModalCase& c : cases) {
    SCOPED_TRACE(c.name);
    kv::test::ModalWatchdog watchdog;
    QDialog* answered = nullptr;
    kv::test::WhenModal([&](QDialog& dialog) {
      answered = &dialog;
      pad.Click(c.button);
    });
    c.open(*window);
    EXPECT_NE(answered, nullptr);
    EXPECT_FALSE(watchdog.Fired()) << "the button did not close the window";
  }
  EXPECT_FALSE(window->State().playing);
}

// The left shoulder opens the help window as a left click on "?" does, the
// right shoulder the About window as a right click, Back Preferences (here a
// second help window stands in for it).
TEST_F(GamepadTest, BackAndShouldersOpenPreferencesHelpAndAbout) {
  kv::HelpWindow help;
  kv::AboutWindow about;
  kv::HelpWindow preferences;
  const auto window = MakeWindow();
  window->SetSecondaryWindows({nullptr, &help, &about, &preferences});
  VirtualPad pad;
  window->Tick();
  window->TickTimer()->start();
  const std::array<std::pair<int, QDialog*>, 3> cases{
      {{SDL_CONTROLLER_BUTTON_BACK, &preferences},
       {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, &help},
       {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, &about}}};
  for (const auto& [button, expected] : cases) {
    SCOPED_TRACE(button);
    kv::test::ModalWatchdog watchdog;
    QWidget* opened = nullptr;
    kv::test::WhenModal([&](QDialog& dialog) {
      opened = &dialog;
      pad.Click(SDL_CONTROLLER_BUTTON_A);
    });
    pad.Click(button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened != nullptr && !opened->isVisible(); },
                                kv::test::kWaitLimitMs));
    EXPECT_EQ(opened, expected);
    EXPECT_FALSE(watchdog.Fired());
  }
}

// The right stick's click opens the hall of fame; while one of its rounds is
// watched, B leaves it and the round in the window is the game's own again.
TEST_F(GamepadTest, TheRightStickOpensTheHallOfFameAndBLeavesAWatchedRound) {
  kv::SessionSetup setup = kv::test::SetupIn(folder_);
  setup.hallOfFameFile = folder_.File("halloffame.txt");
  GameWindowProbe window(setup, bell_);
  window.TickTimer()->stop();
  window.UseGamepads(gamepads_);
  kv::HallOfFameWindow table(*window.Session().HallOfFameStore(), &window);
  window.SetSecondaryWindows({.hallOfFameWindow = &table});
  window.WatchRoundsWith(kv::WatchingSetup(setup));
  VirtualPad pad;
  window.show();
  Ticks(window, 1);
  kv::test::ModalWatchdog watchdog;
  QWidget* opened = nullptr;
  kv::test::WhenModal([&](QDialog& dialog) {
    opened = &dialog;
    dialog.close();
  });
  pad.Click(SDL_CONTROLLER_BUTTON_RIGHTSTICK);
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened != nullptr && !opened->isVisible(); },
                              kv::test::kWaitLimitMs));
  EXPECT_EQ(opened, &table);

  const QImage own = window.PlayArea()->grab().toImage();
  kv::HallOfFameEntry entry;
  entry.recording = "hiscore 0\nstart\ntick 200\n";
  table.onWatch(entry);
  Ticks(window, 20);
  ASSERT_NE(window.PlayArea()->grab().toImage(), own) << "no round watched";
  // Read by the stand-by reading, without a tick of the game's own.
  pad.Click(SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.PlayArea()->grab().toImage() == own; },
                              kv::test::kWaitLimitMs));
  EXPECT_FALSE(watchdog.Fired());
}

// A pad plugged in before the game starts plays from the first read on.
TEST(GamepadConfigTest, PadPluggedBeforeTheStartIsRead) {
  const kv::test::JoystickDeviceNamed sdlDevice;
  VirtualPad pad;
  kv::Gamepads gamepads(kv::kInputDevices);
  EXPECT_TRUE(gamepads.TakeReleases().empty());
  pad.Click(SDL_CONTROLLER_BUTTON_A);
  pad.Click(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(gamepads.TakeReleases(),
            (std::vector<kv::PadButton>{kv::PadButton::South, kv::PadButton::Left}));
}

// Without any pad the gamepads stay silent, on the terminal too.
TEST(GamepadConfigTest, NoPadGivesNothingAndPrintsNothing) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  {
    const kv::test::JoystickDeviceNamed sdlDevice;
    kv::Gamepads gamepads(kv::kInputDevices);
    EXPECT_TRUE(gamepads.TakeReleases().empty());
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// SDL starts, and so reads even a pad that is no device, only where a pad may
// be there: at once where SDL_JOYSTICK_DEVICE names devices for it, or where
// the input devices cannot be watched (no such folder), as SDL itself would
// have read them; never over a watched folder without a pad.
struct StartCase {
  const char* name;
  bool folderThere;
  bool deviceNamed;
  bool padRead;
};

TEST(GamepadConfigTest, SdlStartsOnlyWhereAPadMayBeThere) {
  const std::array<StartCase, 3> cases{{
      {"no folder to watch", false, false, true},
      {"a watched folder without pads", true, false, false},
      {"a device named for SDL", true, true, true},
  }};
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    const kv::test::TempFolder devices;
    const kv::test::ScopedVariable nothingNamed("SDL_JOYSTICK_DEVICE", nullptr);
    std::optional<kv::test::JoystickDeviceNamed> sdlDevice;
    if (c.deviceNamed) {
      sdlDevice.emplace();
      if (!sdlDevice->Named()) GTEST_SKIP() << "no input device node to name here";
    }
    VirtualPad pad;
    kv::Gamepads gamepads(c.folderThere ? devices.Path().string() : devices.File("missing"));
    static_cast<void>(gamepads.TakeReleases());
    pad.Click(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(gamepads.TakeReleases().size(), c.padRead ? 1u : 0u);
  }
}

// The keyboard alone starts a round: the desktop's New Game keys on their
// press, their release reaching the rules as any key's; the keys that dock a
// waiting tank never start one over.
TEST_F(GamepadTest, NewGameKeysStartARoundDockingKeysNever) {
  const std::string recorded = Recorded([](GameWindowProbe& window) {
    Ticks(window, 1);
    QTest::keyPress(&window, Qt::Key_F2);
    EXPECT_TRUE(window.State().playing);
    QTest::keyRelease(&window, Qt::Key_F2);
    Ticks(window, 1);
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) {
      QTest::keyClick(&window, key);
    }
    Ticks(window, 1);
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&window, &repeat);
    QTest::keyClick(&window, Qt::Key_F2, Qt::ShiftModifier);
    Ticks(window, 1);
  });
  EXPECT_EQ(recorded.rfind("hiscore 0\ntick 1\nstart\nkey 113\ntick 1\nkey 38\nkey 13\nkey 32\n"
                           "key 13\ntick 1\nstart\nkey 78\nkey 17\nkey 113\nkey 16\ntick 1\n",
                           0),
            0u)
      << recorded;
}

}  // namespace
