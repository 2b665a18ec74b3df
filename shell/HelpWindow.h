// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: the game explained in a scrollable, editable text.

#include "shell/DialogControls.h"
#include "shell/GameDialog.h"
#include "shell/HelpTextBox.h"

namespace kv {

class HelpWindow : public kv::GameDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // The window owns its controls through Qt's parent chain.
  kv::HelpTextBox* const helpText;
  kv::DialogLabel* const okButton;  // "OK"
  kv::DialogLabel* const titleLabel;

  void OnOkClicked();

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace kv
