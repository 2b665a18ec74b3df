// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/KeyQuestion.h"

#include <QKeyEvent>
#include <QPalette>
#include <QSize>

#include "shell/Colours.h"

namespace {

using namespace kv::rgb;

// Puts a question with two answers and ends the dialog with accept for yes or reject for no. The
// current choice is not stored: Chosen and Other work it out from the keyboard focus, so arrow
// keys and a pad's Steer just move the focus, and Confirm takes the answer that has it.
constexpr QSize kQuestionClientSize(340, 112);
constexpr int kBarHeight = 30;

}  // namespace

namespace kv {

KeyQuestion::KeyQuestion(QWidget* parent, const QString& question, const QString& yes,
                         const QString& no)
    : GameDialog(parent, QStringLiteral("Kervandal"), kQuestionClientSize),
      question_(Named(new DialogLabel(this, question, Qt::AlignLeft), "QuestionText")),
      bar_(Named(new DialogPanel(this, kNavy, Bevel::None), "QuestionBar")),
      yes_(BarCommand(bar_, yes, "YesButton", Qt::AlignHCenter)),
      no_(BarCommand(bar_, no, "NoButton", Qt::AlignHCenter)) {
  setObjectName(QStringLiteral("KeyQuestionDlg"));
  QPalette colors = palette();
  colors.setColor(QPalette::Window, kOlive);
  colors.setColor(QPalette::WindowText, kWhite);
  setPalette(colors);
  setAutoFillBackground(true);
  question_->setWordWrap(true);
  question_->setGeometry(12, 10, 316, 64);
  // 82 plus the bar's 30 makes the client height of 112, so these three numbers change together.
  bar_->setGeometry(0, 82, kQuestionClientSize.width(), kBarHeight);
  yes_->setGeometry(150, 2, 86, 25);
  no_->setGeometry(244, 2, 90, 25);
  connect(yes_, &DialogLabel::Clicked, this, &QDialog::accept);
  connect(no_, &DialogLabel::Clicked, this, &QDialog::reject);
}

void KeyQuestion::OnCommand(const InputAction& action) {
  switch (action.command) {
    case InputCommand::Steer:
      // With two answers, every direction leads to the other one, so the action's key is not read.
      Other()->setFocus(Qt::OtherFocusReason);
      return;
    case InputCommand::Confirm:
      // Emitting the label's own signal runs the same connections as a mouse click.
      emit Chosen()->Clicked();
      return;
    case InputCommand::StartOrPause:
      reject();
      return;
    default:
      return;
  }
}

void KeyQuestion::showEvent(QShowEvent* event) {
  GameDialog::showEvent(event);
  yes_->setFocus(Qt::OtherFocusReason);
}

void KeyQuestion::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
    Other()->setFocus(Qt::TabFocusReason);
    return;
  }
  GameDialog::keyPressEvent(event);
}

}  // namespace kv
