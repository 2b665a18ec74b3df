// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PadCommands.h"

#include "game/KeyCodes.h"

namespace kv {

// Turns a pad button into a command and a key code. Steer and Confirm need the code to tell
// directions and face buttons apart; the other commands carry 0. Up, for example, becomes Steer
// with kKeyUp, which PreferencesWindow::OnCommand reads as a step back through its controls.
InputAction PadActionOf(kv::PadButton button) {
  switch (button) {
    case kv::PadButton::Left:
      return {InputCommand::Steer, kKeyLeft};
    case kv::PadButton::Up:
      return {InputCommand::Steer, kKeyUp};
    case kv::PadButton::Right:
      return {InputCommand::Steer, kKeyRight};
    case kv::PadButton::Down:
      return {InputCommand::Steer, kKeyDown};
    case kv::PadButton::South:
      return {InputCommand::Confirm, kKeyGamepadSouth};
    case kv::PadButton::East:
      return {InputCommand::Confirm, kKeyGamepadEast};
    case kv::PadButton::West:
      return {InputCommand::Confirm, kKeyGamepadWest};
    case kv::PadButton::North:
      return {InputCommand::Confirm, kKeyGamepadNorth};
    case kv::PadButton::Start:
      return {InputCommand::StartOrPause, 0};
    case kv::PadButton::Back:
      return {InputCommand::Preferences, 0};
    case kv::PadButton::LeftShoulder:
      return {InputCommand::Help, 0};
    case kv::PadButton::RightShoulder:
      return {InputCommand::About, 0};
    case kv::PadButton::RightStick:
      return {InputCommand::HallOfFame, 0};
  }
  // Reached by a button without a case above; the caller gets a default InputAction.
  return {};
}

}  // namespace kv
