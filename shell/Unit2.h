#pragma once
// The help window: the game explained in a scrollable, editable text.

#include <QDialog>
#include <QPlainTextEdit>

#include "shell/DialogControls.h"

class THelpDlg : public QDialog {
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
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool shownBefore_ = false;
};

// The program-wide reference; the window lives until the program ends.
extern THelpDlg* HelpDlg;
