// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error box's window: a message box that waits for its OK button and
// nothing else.

#include <QMessageBox>
#include <QString>

#include "shell/ContentSize.h"
#include "shell/InputAction.h"

class QCloseEvent;
class QEvent;
class QKeyEvent;

namespace kv {

// A message box with one button would take its close box, Alt+F4 and Escape
// for that button too, and a window manager repeats a held Alt+F4: the repeat
// that follows the one that closed the game window lands on the box it just
// brought up, which vanished again before the player could read it. This one
// closes with OK (or Return, or a pad's Start and face buttons) only.
class ErrorBoxWindow : public QMessageBox, public CommandTarget {
 public:
  // The box for message, its size kept to its text as policy says.
  ErrorBoxWindow(const QString& message, SizePolicy policy);

  // Start and the face buttons are OK, as Return is.
  void OnCommand(const InputAction& action) override;

 protected:
  // OK closes the box without a close event; every close event comes from
  // elsewhere: the window manager, or the application quitting.
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  SizePolicy policy_;
};

}  // namespace kv
