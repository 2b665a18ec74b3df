#pragma once
// The About window: title, release date, copyright holder and licence.

#include <QPushButton>

#include "shell/DialogControls.h"
#include "shell/GameDialog.h"
#include "shell/PadButtons.h"

namespace kv {

class AboutWindow : public kv::GameDialog, public kv::PadCommandTarget {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);

  // The window owns its controls through Qt's parent chain.
  kv::DialogPanel* const framePanel;
  kv::DialogPicture* const programIcon;
  kv::DialogLabel* const titleLabel;   // title
  kv::DialogLabel* const dateLabel;    // release date
  kv::DialogLabel* const makerLabel;   // maker: the copyright holder
  kv::DialogLabel* const authorLabel;  // below the maker: the licence
  QPushButton* const okButton;

  // Start and the face buttons are OK.
  void OnPadCommand(kv::PadCommand command) override;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace kv
