// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a gamepad's released buttons mean to the windows. In the game window
// the D-pad and the left stick are the arrow keys and the face buttons are
// keys too, so a pad's releases reach the rules, and a recording, as key
// releases; Start is START, Back and the left shoulder are a left click on
// "?" (help), the right shoulder a right click (About). A window in front of
// the game answers them as commands of its own.

#include <cstdint>

#include "platform/qt/Gamepads.h"

class QWidget;

namespace kv {

enum class PadCommand {
  None,
  // A face button: OK, or GAME on the title screen.
  Confirm,
  Start,
  Help,
  About,
};

PadCommand PadCommandOf(kv::PadButton button);

// The virtual-key code of a button that the game window takes for a key, or
// 0: the arrows' codes for the directions, the system's gamepad codes for the
// face buttons.
std::uint16_t PadKeyCode(kv::PadButton button);

// A window that answers a gamepad's buttons while it is the modal window in
// front of the game.
class PadCommandTarget {
 public:
  virtual void OnPadCommand(PadCommand command) = 0;

 protected:
  ~PadCommandTarget() = default;
};

// Hands command to window, if it is a PadCommandTarget, once the event loop
// turns again: a command may open a modal window of its own, whose loop must
// not run inside the timer that reads the pads.
void SendPadCommand(QWidget& window, PadCommand command);

}  // namespace kv
