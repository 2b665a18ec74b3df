// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HelpWindow.h"

#include <QPalette>
#include <QSize>

#include "shell/Colours.h"
#include "shell/ErrorBox.h"
#include "shell/Fonts.h"
#include "shell/HelpText.h"

namespace {

using namespace kv::rgb;

constexpr QSize kHelpClientSize(427, 273);

}  // namespace

namespace kv {

HelpWindow::HelpWindow(QWidget* parent)
    : kv::GameDialog(parent, QStringLiteral("Kervandal"), kHelpClientSize),
      helpText_(Named(new kv::HelpTextBox(this), "Memo1")),
      okButton_(Named(new kv::DialogLabel(this, QStringLiteral("OK"), Qt::AlignHCenter), "Label1")),
      titleLabel_(Named(new kv::DialogLabel(this, QStringLiteral("Kervandal"), Qt::AlignHCenter),
                        "Label4")) {
  setObjectName(QStringLiteral("HelpDlg"));
  helpText_->setGeometry(8, 8, 410, 221);
  helpText_->setFrameStyle(QFrame::NoFrame);
  helpText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  helpText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  helpText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  helpText_->setPlainText(kv::HelpText());

  okButton_->setGeometry(346, 240, 71, 29);
  okButton_->SetTextColour(kTeal);
  okButton_->setFont(kv::GameFont(24, kv::Weight::Bold, kv::Slant::Italic));
  connect(okButton_, &kv::DialogLabel::Clicked, this, &HelpWindow::OnOkClicked);

  titleLabel_->setGeometry(40, 238, 180, 24);
  titleLabel_->SetTextColour(kWhite);
  titleLabel_->SetBackground(kv::Background::Filled, kTeal);
  titleLabel_->setFont(kv::GameFont(-24, kv::Weight::Bold, kv::Slant::Italic));
}

void HelpWindow::OnOkClicked() {
  kv::Guarded([this] { close(); });
}

void HelpWindow::OnCommand(const kv::InputAction& action) {
  const kv::InputCommand command = action.command;
  if (command == kv::InputCommand::Confirm || command == kv::InputCommand::StartOrPause) OnOkClicked();
}

void HelpWindow::showEvent(QShowEvent* event) {
  kv::GameDialog::showEvent(event);
  helpText_->setFocus(Qt::OtherFocusReason);
}

}  // namespace kv
