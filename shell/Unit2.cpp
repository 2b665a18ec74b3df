#include "shell/Unit2.h"

#include <QKeyEvent>
#include <QPalette>

#include "shell/ErrorBox.h"
#include "shell/Fonts.h"
#include "shell/HelpText.h"

THelpDlg* HelpDlg = nullptr;

namespace {

const QColor kTeal(0x00, 0x80, 0x80);
const QColor kWhite(0xFF, 0xFF, 0xFF);

constexpr int kClientWidth = 427;
constexpr int kClientHeight = 273;

}  // namespace

THelpDlg::THelpDlg(QWidget* parent)
    : QDialog(parent),
      Memo1(new QPlainTextEdit(this)),
      Label1(new kv::DialogLabel(this, QStringLiteral("OK"), Qt::AlignHCenter)),
      Label4(new kv::DialogLabel(this, QStringLiteral("Kervandal"), Qt::AlignHCenter)) {
  setWindowTitle(QStringLiteral("Kervandal"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFont(kv::GameFont(-12));
  setFixedSize(kClientWidth, kClientHeight);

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
  // Centred at the first showing only; once placed, the dialog reopens where
  // it was left.
  if (!shownBefore_) {
    shownBefore_ = true;
    kv::CentreOnScreen(*this);
  }
  QDialog::showEvent(event);
  Memo1->setFocus(Qt::OtherFocusReason);
}

void THelpDlg::keyPressEvent(QKeyEvent* event) {
  // The window has no cancel button, so Escape closes nothing; only OK and
  // the close box do.
  if (event->key() == Qt::Key_Escape) {
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}
