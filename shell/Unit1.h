#pragma once
// The title screen.

#include <QDialog>

class TTitleDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TTitleDlg(QWidget* parent = nullptr);
};

// The program-wide reference; the window lives until the program ends.
extern TTitleDlg* TitleDlg;
