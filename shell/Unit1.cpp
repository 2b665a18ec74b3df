#include "shell/Unit1.h"

TTitleDlg* TitleDlg = nullptr;

TTitleDlg::TTitleDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Kervandal"));
}
