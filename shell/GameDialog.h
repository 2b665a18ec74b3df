// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the title screen, the help window, the About window and Preferences
// share: a fixed dialog frame whose caption bar holds only a close box,
// centred on the screen at the first showing and reopened where it was left,
// and Escape to close it.

#include <QDialog>
#include <QSize>
#include <QString>
#include <vector>

#include "shell/KeyBindings.h"

namespace kv {

class GameDialog : public QDialog {
  Q_OBJECT

 public:
  GameDialog(QWidget* parent, const QString& caption, QSize clientSize);

  // The keys pressed in this window, or any control of it, and not let go
  // yet. A key that closes the window on its press is among them when it
  // closes: its release belongs to this window, not to the one behind.
  std::vector<PhysicalKey> KeysDown() const;
  // Centres the window again at its next showing, as at its first: its size
  // has changed with the game window's scale.
  void CentreAtNextShowing() { shownBefore_ = false; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool shownBefore_ = false;
  std::vector<PhysicalKey> keysDown_;
};

}  // namespace kv
