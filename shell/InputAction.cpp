// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/InputAction.h"

#include <QTimer>
#include <QWidget>

namespace kv {

void SendCommand(QWidget& window, const InputAction& action) {
  auto* target = dynamic_cast<CommandTarget*>(&window);
  if (target == nullptr || action.command == InputCommand::None) return;
  // Dropped should the window be gone by then.
  QTimer::singleShot(0, &window, [target, action] { target->OnCommand(action); });
}

}  // namespace kv
