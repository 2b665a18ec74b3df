// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a gamepad's released buttons mean to the windows, decided once per
// button. In the game window the D-pad and the left stick are the arrow keys
// and the face buttons are keys too, so a pad's releases reach the rules, and
// a recording, as key releases; Start pauses and resumes a round, or begins
// one when none runs; Back and the left shoulder open help, the right
// shoulder About. A window in front of the game answers them as commands of
// its own.

#include <cstdint>

#include "platform/devices/Gamepads.h"

class QWidget;

namespace kv {

enum class PadCommand {
  None,
  // A direction: only a key release.
  Steer,
  // A face button: OK, or GAME on the title screen; in a round, any key.
  Confirm,
  Start,
  Help,
  About,
};

// A button's meaning: its command and the key code the game window hands the
// rules for it, or 0 for none.
struct PadAction {
  PadCommand command = PadCommand::None;
  std::uint16_t key = 0;
};

PadAction PadActionOf(kv::PadButton button);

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
