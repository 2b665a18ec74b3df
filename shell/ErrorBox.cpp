// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ErrorBox.h"

#include <QString>

#include "shell/ContentSize.h"
#include "shell/ErrorBoxWindow.h"

namespace kv {

// Turns a handler's exception into a modal box: Guarded catches it, and ShowErrorBox adds the full
// stop and blocks in exec.
void ShowErrorBox(const std::string& message) {
  ErrorBoxWindow box(QString::fromStdString(message) + QLatin1Char('.'), WindowSizePolicy());
  box.exec();
}

bool Guarded(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    // Anything not derived from std::exception has no what() text to show.
    ShowErrorBox("Unknown error");
  }
  return false;
}

}  // namespace kv
