/*
 * Builds the help dialog once, in its constructor: a text box above a bottom row with a clickable
 * OK label and a title label. The help text is filled in only there, so whatever the player types
 * into it stays for later openings of the same window. Each showing moves the focus to the text,
 * and a click on OK closes the dialog.
 */
#include "shell/Unit2.h"

#include <QPalette>

#include "shell/Colours.h"
#include "shell/ErrorBox.h"
#include "shell/Fonts.h"
#include "shell/HelpText.h"

THelpDlg* HelpDlg = nullptr;

namespace {

using namespace kv::colour;

constexpr int kClientWidth = 427;
constexpr int kClientHeight = 273;

}  // namespace

THelpDlg::THelpDlg(QWidget* parent)
    : kv::GameDialog(parent, QStringLiteral("Kervandal"), QSize(kClientWidth, kClientHeight)),
      Memo1(new QPlainTextEdit(this)),
      Label1(new kv::DialogLabel(this, QStringLiteral("OK"), Qt::AlignHCenter)),
      Label4(new kv::DialogLabel(this, QStringLiteral("Kervandal"), Qt::AlignHCenter)) {
  Memo1->setGeometry(8, 8, 410, 221);
  Memo1->setFrameStyle(QFrame::NoFrame);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setPlainText(QString::fromUtf8(kv::kHelpText));

  Label1->setGeometry(346, 240, 71, 29);
  Label1->SetTextColor(kTeal);
  Label1->setFont(kv::GameFont(24, kv::Weight::Bold, kv::Slant::Italic));
  connect(Label1, &kv::DialogLabel::Clicked, this, &THelpDlg::Label1Click);

  Label4->setGeometry(40, 238, 180, 24);
  Label4->SetTextColor(kWhite);
  Label4->SetGround(kv::Ground::Filled, kTeal);
  Label4->setFont(kv::GameFont(-24, kv::Weight::Bold, kv::Slant::Italic));
}

void THelpDlg::Label1Click() {
  kv::Guarded([this] { close(); });
}

void THelpDlg::showEvent(QShowEvent* event) {
  kv::GameDialog::showEvent(event);
  // Done on each show, so that typing and the cursor keys reach the text without a click first.
  Memo1->setFocus(Qt::OtherFocusReason);
}
