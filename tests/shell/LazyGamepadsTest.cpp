// SPDX-License-Identifier: GPL-3.0-or-later
// The gamepads without SDL until a pad may be there: a program that links no
// SDL of its own (this one) maps no SDL library while the watched devices
// hold none that can be a pad, whatever else they hold, and maps it once
// they can no longer be watched; a real evdev gamepad made through uinput
// after the game window started is read from then on.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/input.h>
#include <linux/major.h>
#include <linux/uinput.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QTest>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include "game/GameState.h"
#include "platform/devices/Gamepads.h"
#include "platform/devices/InputDeviceWatch.h"
#include "tests/ScopedVariable.h"
#include "tests/SpecialFiles.h"
#include "tests/TempFolder.h"
#include "tests/shell/GameWindowProbe.h"

namespace kv::test {
namespace {

// Generous: SDL starts and opens the pad between two reads, on a busy machine
// too.
constexpr int kPadWaitLimitMs = 30000;

// Whether SDL's library is mapped into this process.
bool SdlMapped() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find("libSDL2") != std::string::npos) return true;
  }
  return false;
}

// What a folder of input devices may hold that is no pad, each named as an
// event device: a plain file, a named pipe nobody writes to, a node of
// another kind of device, and an input device's node with no device behind
// it (the last two where the test may make nodes, as root).
void PutNoPadsIn(const TempFolder& folder, const std::string& tag) {
  WriteWhole(folder.File("event1" + tag), "not a device");
  MakeSpecial(SpecialKind::NamedPipe, folder.File("event2" + tag));
  MakeSpecial(SpecialKind::Device, folder.File("event3" + tag));
  mknod(folder.File("event4" + tag).c_str(), S_IFCHR | 0600, makedev(INPUT_MAJOR, 77));
  MakeSpecial(SpecialKind::Folder, folder.File("by-id" + tag));
}

// Kept in one case, in this order: once loaded, SDL stays in the process.
TEST(LazyGamepads, NoSdlInTheProgramUntilADeviceCanBeAPad) {
  ASSERT_FALSE(SdlMapped()) << "the test program itself brought SDL in";
  const ScopedVariable nothingNamed("SDL_JOYSTICK_DEVICE", nullptr);
  const TempFolder devices;
  PutNoPadsIn(devices, "");
  {
    Gamepads gamepads(devices.Path().string());
    EXPECT_TRUE(gamepads.TakeReleases().empty());
    // Come and changed while the game runs.
    PutNoPadsIn(devices, "0");
    chmod(devices.File("event10").c_str(), 0600);
    EXPECT_TRUE(gamepads.TakeReleases().empty());
    EXPECT_FALSE(SdlMapped());
  }
  // Where the devices can no longer be watched (their folder went), SDL
  // starts, as it does where they cannot be watched from the start: the
  // check above would see it.
  const std::string gone = devices.File("input");
  ASSERT_TRUE(MakeSpecial(SpecialKind::Folder, gone));
  Gamepads unwatched(gone);
  EXPECT_TRUE(unwatched.TakeReleases().empty());
  EXPECT_FALSE(SdlMapped());
  ASSERT_EQ(rmdir(gone.c_str()), 0);
  EXPECT_TRUE(unwatched.TakeReleases().empty());
  EXPECT_TRUE(SdlMapped());
}

// A gamepad the kernel itself makes (uinput), as plugging one in makes it: a
// node in /dev/input with an Xbox pad's buttons and axes, which SDL maps by
// itself. The D-pad is the hat, as most pads report it.
class KernelPad {
 public:
  KernelPad() : device_(open("/dev/uinput", O_WRONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (device_ < 0) return;
    ioctl(device_, UI_SET_EVBIT, EV_KEY);
    for (const int button : {BTN_SOUTH, BTN_EAST, BTN_NORTH, BTN_WEST, BTN_TL, BTN_TR, BTN_SELECT,
                             BTN_START, BTN_MODE, BTN_THUMBL, BTN_THUMBR}) {
      ioctl(device_, UI_SET_KEYBIT, button);
    }
    ioctl(device_, UI_SET_EVBIT, EV_ABS);
    for (const int stick : {ABS_X, ABS_Y, ABS_RX, ABS_RY}) SetUpAxis(stick, -32768, 32767);
    for (const int trigger : {ABS_Z, ABS_RZ}) SetUpAxis(trigger, 0, 255);
    for (const int hat : {ABS_HAT0X, ABS_HAT0Y}) SetUpAxis(hat, -1, 1);
    uinput_setup setup{};
    setup.id.bustype = BUS_USB;
    setup.id.vendor = 0x1234;
    setup.id.product = 0x5678;
    std::strncpy(setup.name, "Kervandal test pad", UINPUT_MAX_NAME_SIZE - 1);
    plugged_ = ioctl(device_, UI_DEV_SETUP, &setup) == 0 && ioctl(device_, UI_DEV_CREATE) == 0;
  }
  ~KernelPad() {
    if (plugged_) ioctl(device_, UI_DEV_DESTROY);
    if (device_ >= 0) close(device_);
  }
  KernelPad(const KernelPad&) = delete;
  KernelPad& operator=(const KernelPad&) = delete;

  bool Plugged() const { return plugged_; }

  void Click(int button) {
    Send(EV_KEY, button, 1);
    Send(EV_KEY, button, 0);
  }
  void PushHat(int axis, int side) {
    Send(EV_ABS, axis, side);
    Send(EV_ABS, axis, 0);
  }

 private:
  void SetUpAxis(int axis, int minimum, int maximum) {
    uinput_abs_setup setup{};
    setup.code = static_cast<__u16>(axis);
    setup.absinfo.minimum = minimum;
    setup.absinfo.maximum = maximum;
    ioctl(device_, UI_ABS_SETUP, &setup);
  }

  // One change and the report that ends it.
  void Send(int type, int code, int value) {
    input_event events[2]{};
    events[0].type = static_cast<__u16>(type);
    events[0].code = static_cast<__u16>(code);
    events[0].value = value;
    events[1].type = EV_SYN;
    events[1].code = SYN_REPORT;
    EXPECT_EQ(write(device_, events, sizeof(events)), static_cast<ssize_t>(sizeof(events)));
  }

  int device_;
  bool plugged_ = false;
};

// Whether this machine lets the test make input devices.
bool UinputThere() {
  const int uinput = open("/dev/uinput", O_WRONLY | O_CLOEXEC);
  if (uinput < 0) return false;
  close(uinput);
  return true;
}

TEST(LazyGamepads, APadPluggedInAfterTheStartIsRead) {
  if (!UinputThere()) {
    GTEST_SKIP() << "no /dev/uinput here to make a gamepad with (the uinput module)";
  }
  const ScopedVariable nothingNamed("SDL_JOYSTICK_DEVICE", nullptr);
  const TempFolder folder;
  CountingBell bell;
  SessionSetup setup = SetupIn(folder);
  setup.scoreFile.reset();
  Gamepads gamepads(kInputDevices);
  GameWindowProbe window(setup, bell);
  window.TickTimer()->stop();
  window.UseGamepads(gamepads);
  window.Tick();
  KernelPad pad;
  ASSERT_TRUE(pad.Plugged());
  // The watch sees the pad and starts SDL, which then opens it: until then
  // its buttons reach nobody, so Start is clicked until a release of it has
  // begun the round.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        pad.Click(BTN_START);
        window.Tick();
        return window.State().playing;
      },
      kPadWaitLimitMs));
  const std::int32_t y = window.State().actors[kTankSlot].y;
  pad.PushHat(ABS_HAT0Y, -1);
  window.Tick();
  EXPECT_EQ(window.State().actors[kTankSlot].y, y - 16);
}

}  // namespace
}  // namespace kv::test
