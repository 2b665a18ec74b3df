// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: the game explained in a scrollable, editable text.

#include "shell/DialogControls.h"
#include "shell/GameDialog.h"
#include "shell/HelpTextBox.h"
#include "shell/InputAction.h"

namespace kv {

class HelpWindow : public kv::GameDialog, public kv::CommandTarget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Start and the face buttons are OK.
  void OnCommand(const kv::InputAction& action) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OnOkClicked();

  // The window owns its controls through Qt's parent chain.
  kv::HelpTextBox* const helpText_;
  kv::DialogLabel* const okButton_;  // "OK"
  kv::DialogLabel* const titleLabel_;
};

}  // namespace kv
