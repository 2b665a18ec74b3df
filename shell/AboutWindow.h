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

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The window owns its controls through Qt's parent chain.
  kv::DialogPanel* const framePanel_;
  kv::DialogPicture* const programIcon_;
  kv::DialogLabel* const titleLabel_;   // title
  kv::DialogLabel* const dateLabel_;    // release date
  kv::DialogLabel* const makerLabel_;   // maker
  kv::DialogLabel* const authorLabel_;  // author
  QPushButton* const okButton_;
};

}  // namespace kv
