// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PadButtons.h"

#include <QTimer>
#include <QWidget>

namespace kv {

namespace {

// The system's virtual-key codes of a gamepad's face buttons: A, B, X, Y.
constexpr std::uint16_t kGamepadSouth = 0xC3;
constexpr std::uint16_t kGamepadEast = 0xC4;
constexpr std::uint16_t kGamepadWest = 0xC5;
constexpr std::uint16_t kGamepadNorth = 0xC6;

}  // namespace

// The four face buttons fold into one Confirm, so which was pressed is lost here; PadKeyCode keeps
// them apart. Directions fall to None, which SendPadCommand drops.
PadCommand PadCommandOf(kv::PadButton button) {
  switch (button) {
    case kv::PadButton::South:
    case kv::PadButton::East:
    case kv::PadButton::West:
    case kv::PadButton::North:
      return PadCommand::Confirm;
    case kv::PadButton::Start:
      return PadCommand::Start;
    case kv::PadButton::Back:
    case kv::PadButton::LeftShoulder:
      return PadCommand::Help;
    case kv::PadButton::RightShoulder:
      return PadCommand::About;
    default:
      return PadCommand::None;
  }
}

// Left, up, right and down run clockwise from 37 to 40, so Up gives 38. Start, Back and the
// shoulders give 0: they have a command but no key.
std::uint16_t PadKeyCode(kv::PadButton button) {
  switch (button) {
    case kv::PadButton::Left:
      return 37;
    case kv::PadButton::Up:
      return 38;
    case kv::PadButton::Right:
      return 39;
    case kv::PadButton::Down:
      return 40;
    case kv::PadButton::South:
      return kGamepadSouth;
    case kv::PadButton::East:
      return kGamepadEast;
    case kv::PadButton::West:
      return kGamepadWest;
    case kv::PadButton::North:
      return kGamepadNorth;
    default:
      return 0;
  }
}

void SendPadCommand(QWidget& window, PadCommand command) {
  // A cross-cast: QWidget and PadCommandTarget are unrelated bases, so only the window's runtime
  // type tells whether it has both. Otherwise the result is null and the command is dropped.
  auto* target = dynamic_cast<PadCommandTarget*>(&window);
  if (target == nullptr || command == PadCommand::None) return;
  // Dropped should the window be gone by then.
  QTimer::singleShot(0, &window, [target, command] { target->OnPadCommand(command); });
}

}  // namespace kv
