// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key codes of the game: the system's virtual-key codes, as a key release
// reaches the rules and as a recording holds it. The rules tell apart only
// the arrows; any other code is "any key", which parks a tank waiting on the
// far bank. The keyboard (shell/VirtualKeys.cpp), the gamepads
// (shell/PadCommands.cpp), the session runner's scripts and its --help all
// use these, and its manual page takes the arrows' codes from here (the build
// reads this file: keep each arrow's "kKeyName = code;" on one line).

#include <cstdint>

namespace kv {

// The arrow keys, which steer.
constexpr std::uint16_t kKeyLeft = 37;
constexpr std::uint16_t kKeyUp = 38;
constexpr std::uint16_t kKeyRight = 39;
constexpr std::uint16_t kKeyDown = 40;

// The system's codes of a gamepad's face buttons: A, B, X and Y on an Xbox
// pad.
constexpr std::uint16_t kKeyGamepadSouth = 0xC3;
constexpr std::uint16_t kKeyGamepadEast = 0xC4;
constexpr std::uint16_t kKeyGamepadWest = 0xC5;
constexpr std::uint16_t kKeyGamepadNorth = 0xC6;

// Stands for every key without a virtual-key code of its own. Never 0, since
// any key release counts.
constexpr std::uint16_t kKeyOther = 0xFF;

}  // namespace kv
