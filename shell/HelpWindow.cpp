// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HelpWindow.h"

#include <QKeyEvent>
#include <QPalette>
#include <QSize>
#include <QTimer>

#include "shell/Colours.h"
#include "shell/ErrorBox.h"
#include "shell/Fonts.h"
#include "shell/HelpText.h"

namespace {

using namespace kv::rgb;

// Builds the help dialog and brings clicks, keys and gamepad commands together in two handlers:
// OnOkClicked closes the window, and OnPreferencesClicked opens the Preferences dialog in front of
// it. That dialog comes from outside through SetPreferencesWindow, and until then its label stays
// hidden. Both handlers do their work inside kv::Guarded.
constexpr QSize kHelpClientSize(427, 273);

}  // namespace

namespace kv {

HelpWindow::HelpWindow(QWidget* parent)
    : kv::GameDialog(parent, QStringLiteral("Kervandal"), kHelpClientSize),
      helpText_(Named(new kv::HelpTextBox(this), "Memo1")),
      okButton_(Named(new kv::DialogLabel(this, QStringLiteral("OK"), Qt::AlignHCenter), "Label1")),
      titleLabel_(Named(new kv::DialogLabel(this, QStringLiteral("Kervandal"), Qt::AlignHCenter),
                        "Label4")),
      preferencesButton_(
          Named(new kv::DialogLabel(this, tr("設定"), Qt::AlignCenter), "PreferencesLabel")) {
  setObjectName(QStringLiteral("HelpDlg"));
  helpText_->setGeometry(8, 8, 410, 221);
  helpText_->setFrameStyle(QFrame::NoFrame);
  helpText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Lines wrap at the width of the box, so there is nothing to scroll to sideways.
  helpText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  helpText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // The text is set once, in the language in force at construction; showEvent does not reset it.
  helpText_->setPlainText(kv::HelpText());

  // The bottom row runs from 40 to 220 for the title, 226 to 340 for Preferences and 346 to 417
  // for OK, so widening one label means moving its neighbours.
  okButton_->setGeometry(346, 240, 71, 29);
  okButton_->SetTextColour(kTeal);
  okButton_->setFont(kv::GameFont(24, kv::Weight::Bold, kv::Slant::Italic));
  connect(okButton_, &kv::DialogLabel::Clicked, this, &HelpWindow::OnOkClicked);

  titleLabel_->setGeometry(40, 238, 180, 24);
  titleLabel_->SetTextColour(kWhite);
  titleLabel_->SetBackground(kv::Background::Filled, kTeal);
  titleLabel_->setFont(kv::GameFont(-24, kv::Weight::Bold, kv::Slant::Italic));

  // Between the title and OK, in OK's colour and a smaller face.
  preferencesButton_->setGeometry(226, 240, 114, 26);
  preferencesButton_->SetTextColour(kTeal);
  preferencesButton_->setFont(kv::GameFont(-14, kv::Weight::Bold, kv::Slant::Italic));
  preferencesButton_->setToolTip(tr("キーや音などの設定を開きます"));
  // Hidden explicitly, since Qt would otherwise show the child along with its parent.
  preferencesButton_->hide();
  connect(preferencesButton_, &kv::DialogLabel::Clicked, this, &HelpWindow::OnPreferencesClicked);
}

// Only the pointer is kept, so the dialog must stay alive for as long as it can be opened from
// here; null withdraws it.
void HelpWindow::SetPreferencesWindow(QDialog* preferencesWindow) {
  preferencesWindow_ = preferencesWindow;
  preferencesButton_->setVisible(preferencesWindow != nullptr);
}

void HelpWindow::OnPreferencesClicked() {
  kv::Guarded([this] {
    // OnCommand comes here without looking at the pointer, and a call queued by keyPressEvent may
    // find it cleared since.
    if (preferencesWindow_ != nullptr) kv::ExecInFrontOf(*preferencesWindow_, *this);
  });
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  // The game window's key for Preferences, as a player who came here from
  // the game would try it.
  const bool preferences =
      event->matches(QKeySequence::Preferences) ||
      (event->key() == Qt::Key_Comma && event->modifiers() == Qt::ControlModifier);
  if (preferences && preferencesWindow_ != nullptr) {
    // Repeats of a held key are accepted too, but queue no second opening.
    event->accept();
    // Once this key's handler has returned, as the game window's keys do.
    if (!event->isAutoRepeat()) QTimer::singleShot(0, this, &HelpWindow::OnPreferencesClicked);
    return;
  }
  kv::GameDialog::keyPressEvent(event);
}

void HelpWindow::OnOkClicked() {
  kv::Guarded([this] { close(); });
}

void HelpWindow::OnCommand(const kv::InputAction& action) {
  const kv::InputCommand command = action.command;
  if (command == kv::InputCommand::Confirm || command == kv::InputCommand::StartOrPause)
    OnOkClicked();
  if (command == kv::InputCommand::Preferences) OnPreferencesClicked();
}

void HelpWindow::showEvent(QShowEvent* event) {
  kv::GameDialog::showEvent(event);
  // Every showing starts in the text, whatever had the focus when the window was last closed.
  helpText_->setFocus(Qt::OtherFocusReason);
}

}  // namespace kv
