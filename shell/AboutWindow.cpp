// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AboutWindow.h"

#include <QPalette>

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
  titleLabel->SetTextColor(kMaroon);
  titleLabel->setFont(kv::GameFont(-20, kv::Weight::Bold, kv::Slant::Italic));
  dateLabel->move(142, 35);
  dateLabel->SetTextColor(kMaroon);
  makerLabel->move(110, 77);
  authorLabel->move(142, 102);
  // These three texts are ours, so each label takes the size of its text.
  dateLabel->SetCaption(QStringLiteral("2026-12-16"));
  makerLabel->SetCaption(QStringLiteral("Kervandal Project"));
  authorLabel->SetCaption(QStringLiteral("K. Yilmaz"));

  okButton->setGeometry(118, 175, 64, 33);
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutWindow::showEvent(QShowEvent* event) {
  kv::GameDialog::showEvent(event);
  okButton->setFocus(Qt::OtherFocusReason);
}

}  // namespace kv
