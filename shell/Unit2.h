#pragma once
// The help window.

#include <QDialog>

class THelpDlg : public QDialog {
  Q_OBJECT

 public:
  explicit THelpDlg(QWidget* parent = nullptr);
};

// The program-wide reference; the window lives until the program ends.
extern THelpDlg* HelpDlg;
