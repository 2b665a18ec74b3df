#include "shell/Unit2.h"

THelpDlg* HelpDlg = nullptr;

THelpDlg::THelpDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Kervandal"));
}
