// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About window: title, release date, copyright holder and licence.

#include <QPushButton>

#include "shell/DialogControls.h"
#include "shell/GameDialog.h"
#include "shell/InputAction.h"

namespace kv {

class AboutWindow : public kv::GameDialog, public kv::CommandTarget {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);

  // Start and the face buttons are OK.
  void OnCommand(const kv::InputAction& action) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The window owns its controls through Qt's parent chain.
  kv::DialogPanel* const framePanel_;
  kv::DialogPicture* const programIcon_;
  kv::DialogLabel* const titleLabel_;   // title
  kv::DialogLabel* const dateLabel_;    // release date
  kv::DialogLabel* const makerLabel_;   // maker: the copyright holder
  kv::DialogLabel* const authorLabel_;  // below the maker: the licence
  QPushButton* const okButton_;
};

}  // namespace kv
