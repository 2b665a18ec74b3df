// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ErrorBoxWindow.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>

#include "shell/AppTitle.h"
#include "shell/DialogControls.h"

namespace kv {

ErrorBoxWindow::ErrorBoxWindow(const QString& message, SizePolicy policy)
    : QMessageBox(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle), message,
                  QMessageBox::Ok),
      policy_(policy) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  RefuseMaximising(*this);
}

void ErrorBoxWindow::OnCommand(const InputAction& action) {
  const InputCommand command = action.command;
  if (command == InputCommand::Confirm || command == InputCommand::StartOrPause) {
    button(QMessageBox::Ok)->click();
  }
}

void ErrorBoxWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

// The message box fixes its size to its text as it is shown, from where the
// box keeps that size the way the game's windows keep theirs, so that where
// Qt draws the title bar on Wayland, a maximise is answered with the size
// asked. A message box also fixes its size again at each layout request, which
// a grown box's text brings about; a box that may grow skips that once shown.
bool ErrorBoxWindow::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest && policy_ == SizePolicy::GrowCentred && isVisible()) {
    return QDialog::event(event);
  }
  const bool handled = QMessageBox::event(event);
  if (event->type() == QEvent::Show) KeepContentSize(*this, size(), policy_);
  return handled;
}

void ErrorBoxWindow::keyPressEvent(QKeyEvent* event) {
  // There is no cancel button, so Escape cancels nothing.
  if (event->matches(QKeySequence::Cancel)) return;
  QMessageBox::keyPressEvent(event);
}

}  // namespace kv
