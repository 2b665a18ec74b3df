// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether any of the desktop's input devices can be a game controller, found
// without SDL: the folder of the devices' nodes watched through inotify, and
// each node that comes or changes asked for its buttons and axes (the
// kernel's capability bits, EVIOCGBIT). So SDL starts only for a player who
// has a pad (see Gamepads.h), and the watch costs a tick one read() that
// finds nothing.
//
// A device counts as udev and SDL count a joystick, erring on the side of a
// pad: any button of a joystick or a gamepad (BTN_JOYSTICK up to the
// digitisers' BTN_DIGI, the D-pad's, the numbered extra ones), or any axis
// beyond a pointer's X, Y and Z (sticks, throttles, pedals, hats), unless the
// device has no button at all and its axes are a motion sensor's. A node the
// program may not open is none: SDL could not read it either.

#include <memory>
#include <string>

namespace kv {

// Where Linux makes the nodes of the input devices.
constexpr const char* kInputDevices = "/dev/input";

// Whether path is an input device's node, asked of the file system only,
// without opening it.
bool IsInputDevice(const std::string& path);

class InputDeviceWatch {
 public:
  // Watches folder from now on; none where it cannot be watched (no such
  // folder, no right to read it).
  static std::unique_ptr<InputDeviceWatch> Over(const std::string& folder);
  ~InputDeviceWatch();
  InputDeviceWatch(const InputDeviceWatch&) = delete;
  InputDeviceWatch& operator=(const InputDeviceWatch&) = delete;

  // Whether a device that can be a game controller is there now, or came
  // since the watch began; also when the folder stopped being watchable.
  // Takes only what the kernel reported since the last call.
  bool PadMayBeThere();

 private:
  InputDeviceWatch(int inotify, std::string folder);

  void LookAtAll();
  void LookAt(const std::string& name);

  int inotify_;
  std::string folder_;
  bool found_ = false;
};

}  // namespace kv
