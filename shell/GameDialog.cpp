// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/GameDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

#include "shell/ContentSize.h"
#include "shell/DialogControls.h"
#include "shell/Fonts.h"

namespace kv {

GameDialog::GameDialog(QWidget* parent, const QString& caption, QSize clientSize)
    : QDialog(parent) {
  setWindowTitle(caption);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFont(GameFont(-12));
  KeepContentSize(*this, clientSize);
  RefuseMaximising(*this);
}

std::vector<PhysicalKey> GameDialog::KeysDown() const { return keysDown_; }

void GameDialog::showEvent(QShowEvent* event) {
  if (!shownBefore_) {
    shownBefore_ = true;
    // Centred the way the game window centres itself, so windows of its size
    // lie exactly over it.
    CentreOnScreen(*this);
  }
  keysDown_.clear();
  // The keys reach the control in focus first, which may take them (a
  // button, a list): they are watched on their way there.
  qApp->installEventFilter(this);
  QDialog::showEvent(event);
}

void GameDialog::hideEvent(QHideEvent* event) {
  qApp->removeEventFilter(this);
  QDialog::hideEvent(event);
}

bool GameDialog::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::KeyPress;
  const bool release = event->type() == QEvent::KeyRelease;
  auto* widget = qobject_cast<QWidget*>(watched);
  if ((press || release) && widget != nullptr && widget->window() == this) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const PhysicalKey pressed{key->nativeScanCode(), key->key()};
    const auto same = [&pressed](const PhysicalKey& down) {
      return down.Matches(pressed.scanCode, pressed.qtKey);
    };
    if (!key->isAutoRepeat()) std::erase_if(keysDown_, same);
    if (press && !key->isAutoRepeat()) keysDown_.push_back(pressed);
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kv
