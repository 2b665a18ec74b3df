// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gamepads, through SDL's game-controller interface: any controller SDL knows,
// from its own mapping database or from SDL_GAMECONTROLLERCONFIG, plugged in
// before the game or while it runs, as many as there are. As with keys, only
// releases count: a button or a direction held down does nothing until it is
// let go. The left stick counts as the D-pad (see StickAxis.h).
//
// SDL is loaded and started only once an input device that can be a game
// controller is there (InputDeviceWatch.h), at once where SDL_JOYSTICK_DEVICE
// names devices or the devices cannot be watched; until then the program
// neither maps SDL's library nor runs any of its code. Then only SDL's
// game-controller and joystick subsystems run, without its video: SDL opens
// no window and installs no signal handler, and its events are read only
// when TakeReleases asks. Where SDL's library is missing or cannot start
// them, there are never any releases and nothing is reported.

#include <memory>
#include <string>
#include <vector>

namespace kv {

// The buttons by their place on the pad (SDL's names): South is A on an Xbox
// pad and the cross on a PlayStation one. Up, Down, Left and Right are the
// D-pad's directions and the left stick's; RightStick is the right stick's
// click.
enum class PadButton {
  Up,
  Down,
  Left,
  Right,
  South,
  East,
  West,
  North,
  Start,
  Back,
  LeftShoulder,
  RightShoulder,
  RightStick,
};

// SDL opens every file that SDL_JOYSTICK_DEVICE names (a list separated by
// ":") as it starts, and open() of a named pipe nobody writes to, or of any
// other file that blocks, would hold up the program before its window ever
// shows. This leaves out of the variable whatever is no input device (the
// only kind SDL reads pads from), and removes it when nothing is left. It
// changes the environment, so it runs before the program starts any thread,
// and before the first Gamepads.
void LeaveOutJoystickDevicesThatAreNone();

class InputDeviceWatch;

// One for the program: SDL's event queue is shared by the whole process, and
// each object would take the others' releases.
class Gamepads {
 public:
  // Watches the input devices of that folder (the desktop's are in
  // kInputDevices) until one can be a pad.
  explicit Gamepads(const std::string& inputDevices);
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // The buttons released on every controller since the last call, in the
  // order they were released. Picks up the controllers plugged in meanwhile
  // (starting SDL for the first) and lets go of the ones unplugged.
  std::vector<PadButton> TakeReleases();

 private:
  class Controllers;

  void StartWhenAPadMayBeThere();

  std::unique_ptr<InputDeviceWatch> watch_;
  std::unique_ptr<Controllers> controllers_;
};

}  // namespace kv
