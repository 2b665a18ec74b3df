#pragma once
// The About window: title, release date, maker and author.

#include <QPushButton>

#include "shell/DialogControls.h"
#include "shell/GameDialog.h"

class TAboutBox : public kv::GameDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  // The window owns its controls through Qt's parent chain.
  kv::DialogPanel* const Panel1;
  kv::DialogPicture* const ProgramIcon;
  kv::DialogLabel* const Label1;  // title
  kv::DialogLabel* const Label2;  // release date
  kv::DialogLabel* const Label3;  // maker
  kv::DialogLabel* const Label4;  // author
  QPushButton* const OKButton;

 protected:
  void showEvent(QShowEvent* event) override;
};

// The program-wide reference; the window lives until the program ends.
extern TAboutBox* AboutBox;
