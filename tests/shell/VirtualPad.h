// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A gamepad for the tests, made by SDL itself inside the test program: no
// device needed. Plugged in when made, unplugged when it goes. SDL reads its
// state only when its events are pumped, so a press and a release with no pump
// between them would never have happened; every change here is pumped at once
// and waits in SDL's queue for the game's next read.
//
// kv::Gamepads starts SDL only once a pad may be there, and a virtual pad is
// no device: so the tests that read one also name an input device in
// SDL_JOYSTICK_DEVICE (JoystickDeviceNamed), as a player names the devices
// SDL is to open, on which the game starts SDL at once.

#include <SDL.h>
#include <linux/major.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "tests/ScopedVariable.h"
#include "tests/TempFolder.h"

namespace kv::test {

// An input device's node for SDL to open and find no pad in: one of the
// test's own where it may make one (as root), else one of the desktop's;
// none on a machine without /dev/input, where the game starts SDL anyway.
inline std::string InputDeviceIn(const TempFolder& folder) {
  const std::string own = folder.File("event0");
  if (mknod(own.c_str(), S_IFCHR | 0600, makedev(INPUT_MAJOR, 7)) == 0) return own;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/input", error)) {
    if (entry.path().filename().string().rfind("event", 0) == 0) return entry.path().string();
  }
  return {};
}

// SDL_JOYSTICK_DEVICE naming an input device while this lives.
class JoystickDeviceNamed {
 public:
  JoystickDeviceNamed()
      : device_(InputDeviceIn(folder_)),
        variable_("SDL_JOYSTICK_DEVICE", device_.empty() ? nullptr : device_.c_str()) {}

  bool Named() const { return !device_.empty(); }

 private:
  TempFolder folder_;
  std::string device_;
  ScopedVariable variable_;
};

class VirtualPad {
 public:
  // A game controller with every button and axis, which SDL maps by itself;
  // with a vendor, a product and a name when given, as a device has them.
  explicit VirtualPad(Uint16 vendor = 0, Uint16 product = 0, const char* name = nullptr) {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.vendor_id = vendor;
    desc.product_id = product;
    desc.name = name;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    joystick_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    SDL_PumpEvents();
  }
  ~VirtualPad() {
    Unplug();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool Plugged() const { return joystick_ != nullptr; }

  void Press(int button) { Set(button, SDL_PRESSED); }
  void Release(int button) { Set(button, SDL_RELEASED); }
  void Click(int button) {
    Press(button);
    Release(button);
  }
  void Tilt(SDL_GameControllerAxis axis, Sint16 position) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, position);
    SDL_PumpEvents();
  }

  // As a cable pulled: SDL reports the pad gone on the next read.
  void Unplug() {
    if (joystick_ == nullptr) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (SDL_JoystickGetDeviceInstanceID(index) == id) {
        SDL_JoystickDetachVirtual(index);
        break;
      }
    }
  }

 private:
  void Set(int button, Uint8 state) {
    SDL_JoystickSetVirtualButton(joystick_, button, state);
    SDL_PumpEvents();
  }

  SDL_Joystick* joystick_ = nullptr;
};

}  // namespace kv::test
