// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the title screen, the help window and the About window share: a fixed
// dialog frame whose caption bar holds only a close box, centred on the screen
// at the first showing and reopened where it was left, and Escape to close it.

#include <QDialog>
#include <QSize>
#include <QString>

namespace kv {

class GameDialog : public QDialog {
  Q_OBJECT

 public:
  GameDialog(QWidget* parent, const QString& caption, QSize clientSize);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool shownBefore_ = false;
};

}  // namespace kv
