// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About window: title, release date, maker and author.

#include <QPushButton>

#include "shell/DialogControls.h"
#include "shell/GameDialog.h"

namespace kv {

class AboutWindow : public kv::GameDialog {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);

  // The window owns its controls through Qt's parent chain.
  kv::DialogPanel* const framePanel;
  kv::DialogPicture* const programIcon;
  kv::DialogLabel* const titleLabel;   // title
  kv::DialogLabel* const dateLabel;    // release date
  kv::DialogLabel* const makerLabel;   // maker
  kv::DialogLabel* const authorLabel;  // author
  QPushButton* const okButton;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace kv
