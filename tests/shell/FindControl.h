// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's control as a test reaches it: by the Qt object name the window
// gives it (the game's own name of the control), as any outside code could,
// so that the windows keep their controls to themselves.

#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace kv::test {

// The window's control of the given type and object name; throws when there
// is none, so that a renamed control fails the test that looks for it.
template <typename Control>
Control* FindControl(const QWidget& window, const char* objectName) {
  auto* control = window.findChild<Control*>(QString::fromUtf8(objectName));
  if (control == nullptr) throw std::logic_error(std::string("no control named ") + objectName);
  return control;
}

}  // namespace kv::test
