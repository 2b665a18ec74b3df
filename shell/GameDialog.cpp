// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/GameDialog.h"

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

void GameDialog::showEvent(QShowEvent* event) {
  if (!shownBefore_) {
    shownBefore_ = true;
    // Centred the way the game window centres itself, so windows of its size
    // lie exactly over it.
    CentreOnScreen(*this);
  }
  QDialog::showEvent(event);
}

}  // namespace kv
