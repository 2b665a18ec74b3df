#include "shell/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include "shell/AppTitle.h"

namespace kv {

void ShowErrorBox(const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle),
                  QString::fromStdString(message) + QLatin1Char('.'), QMessageBox::Ok);
  box.exec();
}

bool Guarded(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    ShowErrorBox("Unknown error");
  }
  return false;
}

}  // namespace kv
