// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ErrorBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QShowEvent>

#include "shell/AppTitle.h"
#include "shell/ContentSize.h"
#include "shell/PadCommands.h"

namespace {

// The error box waits for its OK button and nothing else. A message box with
// one button would take its close box, Alt+F4 and Escape for that button too,
// and a window manager repeats a held Alt+F4: the repeat that follows the one
// that closed the game window lands on the box it just brought up, which
// vanished again before the player could read it.
class ErrorBox : public QMessageBox, public kv::PadCommandTarget {
 public:
  explicit ErrorBox(const QString& message)
      : QMessageBox(QMessageBox::Critical, QString::fromUtf8(kv::kApplicationTitle), message,
                    QMessageBox::Ok) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  }

  // Start and the face buttons are OK, as Return is.
  void OnPadCommand(kv::PadCommand command) override {
    if (command == kv::PadCommand::Confirm || command == kv::PadCommand::Start) {
      button(QMessageBox::Ok)->click();
    }
  }

 protected:
  // OK closes the box without a close event; every close event comes from
  // elsewhere: the window manager, or the application quitting.
  void closeEvent(QCloseEvent* event) override { event->ignore(); }

  // The message box fixes its size to its text as it is shown; from there it
  // keeps that size the way the game's windows keep theirs, so that where Qt
  // draws the title bar on Wayland its maximise is answered as asked.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    kv::KeepContentSize(*this, size());
  }

  void keyPressEvent(QKeyEvent* event) override {
    // There is no cancel button, so Escape cancels nothing.
    if (event->matches(QKeySequence::Cancel)) return;
    QMessageBox::keyPressEvent(event);
  }
};

}  // namespace

namespace kv {

void ShowErrorBox(const std::string& message) {
  ErrorBox box(QString::fromStdString(message) + QLatin1Char('.'));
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
