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

  // Preferences, opened in front of this window from its own label, Ctrl+,
  // and a pad's Back; without one the label is not shown.
  void SetPreferencesWindow(QDialog* preferencesWindow);

  // Start and the face buttons are OK; Back is Preferences.
  void OnCommand(const kv::InputAction& action) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnOkClicked();
  void OnPreferencesClicked();

  // The window owns its controls through Qt's parent chain.
  kv::HelpTextBox* const helpText_;
  kv::DialogLabel* const okButton_;  // "OK"
  kv::DialogLabel* const titleLabel_;
  kv::DialogLabel* const preferencesButton_;
  QDialog* preferencesWindow_ = nullptr;
};

}  // namespace kv
