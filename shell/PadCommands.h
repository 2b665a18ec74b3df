// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a gamepad's released buttons mean, decided once per button. In the
// game window the D-pad and the left stick steer as the arrow keys do and the
// face buttons are keys too, so a pad's releases reach the rules, and a
// recording, as key releases; Start pauses and resumes a round, or begins one
// when none runs; the left shoulder opens help, the right shoulder About,
// Back Preferences. A window in front of the game answers them as actions of
// its own.

#include "platform/devices/Gamepads.h"
#include "shell/InputAction.h"

namespace kv {

InputAction PadActionOf(kv::PadButton button);

}  // namespace kv
