// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HelpWindow.h"

#include <QPalette>

#include "shell/Colours.h"
#include "shell/ErrorBox.h"
#include "shell/Fonts.h"
#include "shell/HelpText.h"

namespace {

using namespace kv::colour;

constexpr int kClientWidth = 427;
constexpr int kClientHeight = 273;

}  // namespace

namespace kv {

HelpWindow::HelpWindow(QWidget* parent)
    : kv::GameDialog(parent, QStringLiteral("Kervandal"), QSize(kClientWidth, kClientHeight)),
      helpText(Named(new kv::HelpTextBox(this), "Memo1")),
      okButton(Named(new kv::DialogLabel(this, QStringLiteral("OK"), Qt::AlignHCenter), "Label1")),
      titleLabel(Named(new kv::DialogLabel(this, QStringLiteral("Kervandal"), Qt::AlignHCenter),
                       "Label4")) {
  setObjectName(QStringLiteral("HelpDlg"));
  helpText->setGeometry(8, 8, 410, 221);
  helpText->setFrameStyle(QFrame::NoFrame);
  helpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  helpText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  helpText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  helpText->setPlainText(kv::HelpText());

  okButton->setGeometry(346, 240, 71, 29);
  okButton->SetTextColor(kTeal);
  okButton->setFont(kv::GameFont(24, kv::Weight::Bold, kv::Slant::Italic));
  connect(okButton, &kv::DialogLabel::Clicked, this, &HelpWindow::OnOkClicked);

  titleLabel->setGeometry(40, 238, 180, 24);
  titleLabel->SetTextColor(kWhite);
  titleLabel->SetGround(kv::Ground::Filled, kTeal);
  titleLabel->setFont(kv::GameFont(-24, kv::Weight::Bold, kv::Slant::Italic));
}

void HelpWindow::OnOkClicked() {
  kv::Guarded([this] { close(); });
}

void HelpWindow::showEvent(QShowEvent* event) {
  kv::GameDialog::showEvent(event);
  helpText->setFocus(Qt::OtherFocusReason);
}

}  // namespace kv
