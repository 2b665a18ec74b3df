#pragma once
// The help window: the game explained in a scrollable, editable text.

#include <QPlainTextEdit>

#include "shell/DialogControls.h"
#include "shell/GameDialog.h"

class THelpDlg : public kv::GameDialog {
  Q_OBJECT

 public:
  explicit THelpDlg(QWidget* parent = nullptr);

  // The window owns its controls through Qt's parent chain.
  QPlainTextEdit* const Memo1;
  kv::DialogLabel* const Label1;  // "OK"
  kv::DialogLabel* const Label4;

  void Label1Click();

 protected:
  void showEvent(QShowEvent* event) override;
};

// The program-wide reference; the window lives until the program ends.
extern THelpDlg* HelpDlg;
