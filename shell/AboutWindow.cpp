// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AboutWindow.h"

#include <QPalette>
#include <QSize>

#include "platform/Release.h"
#include "shell/Colours.h"
#include "shell/Fonts.h"

namespace {

using namespace kv::rgb;

constexpr QSize kAboutClientSize(294, 214);

}  // namespace

namespace kv {

AboutWindow::AboutWindow(QWidget* parent)
    : kv::GameDialog(parent, tr("ﾊﾞｰｼﾞｮﾝ情報"), kAboutClientSize),
      framePanel_(
          Named(new kv::DialogPanel(this, palette().color(QPalette::Window), kv::Bevel::Lowered),
                "Panel1")),
      programIcon_(
          Named(new kv::DialogPicture(framePanel_, QStringLiteral(":/pictures/tank_about.bmp")),
                "ProgramIcon")),
      titleLabel_(Named(
          new kv::DialogLabel(framePanel_, QStringLiteral("Kervandal"), Qt::AlignLeft), "Label1")),
      dateLabel_(Named(new kv::DialogLabel(framePanel_, QString(), Qt::AlignLeft), "Label2")),
      makerLabel_(Named(new kv::DialogLabel(framePanel_, QString(), Qt::AlignLeft), "Label3")),
      authorLabel_(Named(new kv::DialogLabel(framePanel_, QString(), Qt::AlignLeft), "Label4")),
      okButton_(Named(new QPushButton(QStringLiteral("OK"), this), "OKButton")) {
  setObjectName(QStringLiteral("AboutBox"));
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, kBlack);
  colors.setColor(QPalette::ButtonText, kBlack);
  setPalette(colors);

  framePanel_->setGeometry(8, 8, 277, 158);
  programIcon_->setGeometry(8, 8, 64, 62);
  titleLabel_->setGeometry(107, 11, 143, 20);
  titleLabel_->SetTextColour(kMaroon);
  titleLabel_->setFont(kv::GameFont(-20, kv::Weight::Bold, kv::Slant::Italic));
  dateLabel_->move(142, 35);
  dateLabel_->SetTextColour(kMaroon);
  makerLabel_->move(110, 77);
  authorLabel_->move(142, 102);
  // These three texts are ours, so each label takes the size of its text. The
  // release and the copyright holder are the ones the build names everywhere.
  // The makers and the authors are one body, the holder the licence names; the
  // line below them says on which terms they give the game.
  dateLabel_->SetCaption(QString::fromLatin1(kv::kReleaseDate));
  makerLabel_->SetCaption(QString::fromLatin1(kv::kCopyrightHolder));
  authorLabel_->SetCaption(tr("GNU GPL 第3版以降"));

  okButton_->setGeometry(118, 175, 64, 33);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutWindow::OnCommand(const kv::InputAction& action) {
  const kv::InputCommand command = action.command;
  if (command == kv::InputCommand::Confirm || command == kv::InputCommand::StartOrPause)
    okButton_->click();
}

void AboutWindow::showEvent(QShowEvent* event) {
  kv::GameDialog::showEvent(event);
  okButton_->setFocus(Qt::OtherFocusReason);
}

}  // namespace kv
