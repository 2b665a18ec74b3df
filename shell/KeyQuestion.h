// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question Preferences asks before a key changes rows: Yes or No, from
// the mouse, the keyboard (Return takes the one in focus, Yes at first;
// Escape is No) or a pad (a face button takes the one in focus, Start is No).

#include <QString>

#include "shell/DialogControls.h"
#include "shell/GameDialog.h"
#include "shell/InputAction.h"

class QKeyEvent;
class QShowEvent;

namespace kv {

class KeyQuestion : public GameDialog, public CommandTarget {
  Q_OBJECT

 public:
  KeyQuestion(QWidget* parent, const QString& question, const QString& yes, const QString& no);

  void OnCommand(const InputAction& action) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The answer in focus, Yes until the player moves, and the other one.
  DialogLabel* Chosen() const { return focusWidget() == no_ ? no_ : yes_; }
  DialogLabel* Other() const { return Chosen() == yes_ ? no_ : yes_; }

  // The window owns its controls through Qt's parent chain.
  DialogLabel* const question_;
  DialogPanel* const bar_;
  DialogLabel* const yes_;
  DialogLabel* const no_;
};

}  // namespace kv
