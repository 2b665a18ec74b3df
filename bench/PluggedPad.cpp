// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a copy of the game for bench/measure-window.sh: an SDL virtual
// game controller, plugged in before the game starts, so that the game reads
// a connected pad on every tick as it would a real one. SDL's virtual
// controllers exist only inside the process that makes them, so the pad
// cannot come from a program beside the game; the game itself has none.
//
// The game starts SDL only for an input device that can be a pad, or at once
// for the devices SDL_JOYSTICK_DEVICE names. A virtual pad is no device, so
// this copy names one of the desktop's there (SDL finds it no pad): the game
// then reads the virtual pad from its start, as a real one plugged in before.
// Where the machine has no input devices at all, the game starts SDL anyway.

#include <SDL.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

void NameAnInputDevice() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/input", error)) {
    if (entry.path().filename().string().rfind("event", 0) == 0) {
      setenv("SDL_JOYSTICK_DEVICE", entry.path().c_str(), 0);
      return;
    }
  }
}

class PluggedPad {
 public:
  PluggedPad() {
    NameAnInputDevice();
    // As the game asks of SDL: the toolkit keeps the signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    SDL_JoystickAttachVirtualEx(&desc);
  }
  ~PluggedPad() { SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }
  PluggedPad(const PluggedPad&) = delete;
  PluggedPad& operator=(const PluggedPad&) = delete;
};

// Made before main, and so before the game's own gamepads start.
const PluggedPad kPluggedPad;

}  // namespace
