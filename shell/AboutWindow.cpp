#include "shell/AboutWindow.h"

#include <QPalette>

#include "platform/Release.h"
#include "shell/Colours.h"
#include "shell/Fonts.h"

namespace {

using namespace kv::colour;

constexpr int kClientWidth = 294;
constexpr int kClientHeight = 214;

}  // namespace

namespace kv {

AboutWindow::AboutWindow(QWidget* parent)
    : kv::GameDialog(parent, tr("ﾊﾞｰｼﾞｮﾝ情報"), QSize(kClientWidth, kClientHeight)),
      framePanel(
          Named(new kv::DialogPanel(this, palette().color(QPalette::Window), kv::Bevel::Lowered),
                "Panel1")),
      programIcon(
          Named(new kv::DialogPicture(framePanel, QStringLiteral(":/pictures/tank_about.bmp")),
                "ProgramIcon")),
      titleLabel(Named(new kv::DialogLabel(framePanel, QStringLiteral("Kervandal"), Qt::AlignLeft),
                       "Label1")),
      dateLabel(Named(new kv::DialogLabel(framePanel, QString(), Qt::AlignLeft), "Label2")),
      makerLabel(Named(new kv::DialogLabel(framePanel, QString(), Qt::AlignLeft), "Label3")),
      authorLabel(Named(new kv::DialogLabel(framePanel, QString(), Qt::AlignLeft), "Label4")),
      okButton(Named(new QPushButton(QStringLiteral("OK"), this), "OKButton")) {
  setObjectName(QStringLiteral("AboutBox"));
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, kBlack);
  colors.setColor(QPalette::ButtonText, kBlack);
  setPalette(colors);

  framePanel->setGeometry(8, 8, 277, 158);
  programIcon->setGeometry(8, 8, 64, 62);
  titleLabel->setGeometry(107, 11, 143, 20);
  titleLabel->SetTextColour(kMaroon);
  titleLabel->setFont(kv::GameFont(-20, kv::Weight::Bold, kv::Slant::Italic));
  dateLabel->move(142, 35);
  dateLabel->SetTextColour(kMaroon);
  makerLabel->move(110, 77);
  authorLabel->move(142, 102);
  // These three texts are ours, so each label takes the size of its text. The
  // release and the copyright holder are the ones the build names everywhere.
  // The makers and the authors are one body, the holder the licence names; the
  // line below them says on which terms they give the game.
  dateLabel->SetCaption(QString::fromLatin1(kv::kReleaseDate));
  makerLabel->SetCaption(QString::fromLatin1(kv::kCopyrightHolder));
  authorLabel->SetCaption(tr("GNU GPL 第3版以降"));

  okButton->setGeometry(118, 175, 64, 33);
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutWindow::OnPadCommand(kv::PadCommand command) {
  if (command == kv::PadCommand::Confirm || command == kv::PadCommand::Start) okButton->click();
}

void AboutWindow::showEvent(QShowEvent* event) {
  kv::GameDialog::showEvent(event);
  okButton->setFocus(Qt::OtherFocusReason);
}

}  // namespace kv
