// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PadCommands.h"

#include <QTimer>
#include <QWidget>

#include "game/KeyCodes.h"

namespace kv {

PadAction PadActionOf(kv::PadButton button) {
  switch (button) {
    case kv::PadButton::Left:
      return {PadCommand::Steer, kKeyLeft};
    case kv::PadButton::Up:
      return {PadCommand::Steer, kKeyUp};
    case kv::PadButton::Right:
      return {PadCommand::Steer, kKeyRight};
    case kv::PadButton::Down:
      return {PadCommand::Steer, kKeyDown};
    case kv::PadButton::South:
      return {PadCommand::Confirm, kKeyGamepadSouth};
    case kv::PadButton::East:
      return {PadCommand::Confirm, kKeyGamepadEast};
    case kv::PadButton::West:
      return {PadCommand::Confirm, kKeyGamepadWest};
    case kv::PadButton::North:
      return {PadCommand::Confirm, kKeyGamepadNorth};
    case kv::PadButton::Start:
      return {PadCommand::Start, 0};
    case kv::PadButton::Back:
    case kv::PadButton::LeftShoulder:
      return {PadCommand::Help, 0};
    case kv::PadButton::RightShoulder:
      return {PadCommand::About, 0};
  }
  return {};
}

void SendPadCommand(QWidget& window, PadCommand command) {
  auto* target = dynamic_cast<PadCommandTarget*>(&window);
  if (target == nullptr || command == PadCommand::None) return;
  // Dropped should the window be gone by then.
  QTimer::singleShot(0, &window, [target, command] { target->OnPadCommand(command); });
}

}  // namespace kv
