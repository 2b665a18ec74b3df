/*
 * Builds the About dialog once, in its constructor: a lowered panel holds the picture and the four
 * text labels, and an OK button sits below it. The button is the default and takes the focus
 * whenever the window is shown, so the keyboard alone can dismiss it; its click ends the dialog
 * through accept.
 */
#include "shell/Unit3.h"

#include <QPalette>

#include "shell/Colours.h"
#include "shell/Fonts.h"

TAboutBox* AboutBox = nullptr;

namespace {

using namespace kv::colour;

constexpr int kClientWidth = 294;
constexpr int kClientHeight = 214;

}  // namespace

// Members are initialised in the order the class declares them, so Panel1 has to stay declared
// ahead of the picture and the labels, which take it as their parent.
TAboutBox::TAboutBox(QWidget* parent)
    : kv::GameDialog(parent, QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報"), QSize(kClientWidth, kClientHeight)),
      Panel1(new kv::DialogPanel(this, palette().color(QPalette::Window), kv::Bevel::Lowered)),
      ProgramIcon(new kv::DialogPicture(Panel1, QStringLiteral(":/pictures/tank_about.bmp"))),
      Label1(new kv::DialogLabel(Panel1, QStringLiteral("Kervandal"), Qt::AlignLeft)),
      Label2(new kv::DialogLabel(Panel1, QString(), Qt::AlignLeft)),
      Label3(new kv::DialogLabel(Panel1, QString(), Qt::AlignLeft)),
      Label4(new kv::DialogLabel(Panel1, QString(), Qt::AlignLeft)),
      OKButton(new QPushButton(QStringLiteral("OK"), this)) {
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, kBlack);
  colors.setColor(QPalette::ButtonText, kBlack);
  setPalette(colors);

  Panel1->setGeometry(8, 8, 277, 158);
  ProgramIcon->setGeometry(8, 8, 64, 62);
  Label1->setGeometry(107, 11, 143, 20);
  Label1->SetTextColor(kMaroon);
  Label1->setFont(kv::GameFont(-20, kv::Weight::Bold, kv::Slant::Italic));
  // Only the position is set here; the size follows from the text given to SetCaption below.
  Label2->move(142, 35);
  Label2->SetTextColor(kMaroon);
  Label3->move(110, 77);
  Label4->move(142, 102);
  // These three texts are ours, so each label takes the size of its text.
  Label2->SetCaption(QStringLiteral("2026-12-16"));
  Label3->SetCaption(QStringLiteral("Kervandal Project"));
  Label4->SetCaption(QStringLiteral("K. Yilmaz"));

  OKButton->setGeometry(118, 175, 64, 33);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent* event) {
  kv::GameDialog::showEvent(event);
  OKButton->setFocus(Qt::OtherFocusReason);
}
