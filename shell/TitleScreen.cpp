// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TitleScreen.h"

#include <QKeyEvent>
#include <QPalette>
#include <QTimer>
#include <algorithm>
#include <array>

#include "session/ClientArea.h"
#include "shell/BottomBar.h"
#include "shell/Colours.h"
#include "shell/ContentSize.h"
#include "shell/ErrorBox.h"
#include "shell/Fonts.h"
#include "shell/HallOfFameWindow.h"

namespace {

using namespace kv::rgb;

struct LabelLayout {
  kv::DialogLabel* label;
  int left;
  int top;
  int width;
  int height;
  int fontHeight;
};

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

void Style(kv::DialogLabel& label, const QColor& color, const QFont& font) {
  label.SetTextColour(color);
  label.setFont(font);
}

void StyleCommand(kv::DialogLabel& label, const QString& hint) {
  Style(label, kWhite, kv::GameFont(24, kv::Weight::Bold, kv::Slant::Italic));
  label.SetBackground(kv::Background::Filled, kNavy);
  label.setToolTip(hint);
}

// The slogans' labels are as tall as the characters of the game's own face.
// The face that stands in for it reaches a pixel further below the baseline,
// and the English letters g, p and y further still, so a slogan's label grows
// downwards, keeping its place and width, until the whole text shows.
void ShowWholeText(kv::DialogLabel& label) {
  label.resize(label.width(), std::max(label.height(), label.WholeTextHeight()));
}

}  // namespace

namespace kv {

TitleScreen::TitleScreen(QWidget* parent)
    : kv::GameDialog(parent, QStringLiteral("Kervandal"),
                     QSize(kv::kClientWidth, kv::kClientHeight)),
      titleShadow_(Named(new kv::DialogLabel(this, Text("Kervandal"), Qt::AlignLeft), "Label2")),
      title_(Named(new kv::DialogLabel(this, Text("Kervandal"), Qt::AlignLeft), "Label1")),
      sloganTop_(
          Named(new kv::DialogLabel(this, tr("冷酷な戦場においては"), Qt::AlignLeft), "Label3")),
      sloganMiddle_(
          Named(new kv::DialogLabel(this, tr("橋は格好の標的"), Qt::AlignLeft), "Label4")),
      sloganBottom_(Named(
          new kv::DialogLabel(this, tr("戦車で駆け抜けろ、全速力で駆け抜けろ"), Qt::AlignLeft),
          "Label5")),
      tankPanel_(Named(new kv::DialogPanel(this, kOlive, kv::Bevel::None), "Panel2")),
      tankPicture_(
          Named(new kv::DialogPicture(tankPanel_, QStringLiteral(":/pictures/tank_title.bmp")),
                "Image1")),
      commandBar_(Named(new kv::DialogPanel(this, kNavy, kv::Bevel::None), "Panel1")),
      gameButton_(Named(new kv::DialogLabel(commandBar_, Text("GAME"), Qt::AlignLeft), "Label6")),
      helpButton_(Named(new kv::DialogLabel(commandBar_, Text("HELP"), Qt::AlignLeft), "Label7")) {
  setObjectName(QStringLiteral("TitleDlg"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  QPalette colors = palette();
  colors.setColor(QPalette::Window, kOlive);
  setPalette(colors);
  setAutoFillBackground(true);

  const QFont titleFont = kv::GameFont(60, kv::Weight::Bold, kv::Slant::Italic);
  Style(*titleShadow_, kBlue, titleFont);
  titleShadow_->setWordWrap(true);
  Style(*title_, kPurple, titleFont);
  for (kv::DialogLabel* slogan : {sloganTop_, sloganMiddle_, sloganBottom_})
    Style(*slogan, kWhite, kv::GameFont(-12));
  StyleCommand(*gameButton_, tr("ゲーム画面に切り替えます"));
  StyleCommand(*helpButton_, tr("ヘルプ画面を表示します"));
  connect(gameButton_, &kv::DialogLabel::Clicked, this, &TitleScreen::OnGameClicked);
  connect(helpButton_, &kv::DialogLabel::Clicked, this, &TitleScreen::OnHelpClicked);
  ApplyLayout();
}

void TitleScreen::ApplyLayout() {
  kv::Guarded([this] {
    kv::KeepContentSize(*this, QSize(kv::kClientWidth, kv::kClientHeight));
    tankPanel_->setGeometry(200, 72, 80, 80);
    tankPicture_->setGeometry(tankPanel_->rect());
    commandBar_->resize(commandBar_->width(), kv::kBarHeight);
    PlaceBottomBar();
    // Set in code after creation so that the layout stays in pixels whatever the
    // system's text size.
    const std::array<LabelLayout, 7> layout{{
        {title_, 25, 228, 440, 80, 60},
        {titleShadow_, 26, 232, 440, 80, 60},
        {sloganTop_, 186, 327, 115, 12, -12},
        {sloganMiddle_, 202, 347, 85, 12, -12},
        {sloganBottom_, 146, 371, 202, 12, -12},
        {gameButton_, 2, 2, 77, 25, 24},
        {helpButton_, 406, 2, 77, 25, 24},
    }};
    for (const LabelLayout& row : layout) {
      row.label->setGeometry(row.left, row.top, row.width, row.height);
      kv::SetFontHeight(row.label, row.fontHeight);
    }
    for (kv::DialogLabel* slogan : {sloganTop_, sloganMiddle_, sloganBottom_})
      ShowWholeText(*slogan);
  });
}

void TitleScreen::OnGameClicked() {
  kv::Guarded([this] { close(); });
}

void TitleScreen::OnHelpClicked() {
  kv::Guarded([this] {
    if (helpWindow_ != nullptr) kv::ExecInFrontOf(*helpWindow_, *this);
  });
}

void TitleScreen::OpenHallOfFame() {
  kv::Guarded([this] {
    if (hallOfFameWindow_ == nullptr) return;
    hallOfFameWindow_->ShowTable();
    kv::ExecInFrontOf(*hallOfFameWindow_, *this);
  });
}

void TitleScreen::OnCommand(const kv::InputAction& action) {
  const kv::InputCommand command = action.command;
  if (command == kv::InputCommand::Confirm || command == kv::InputCommand::StartOrPause)
    OnGameClicked();
  if (command == kv::InputCommand::Help) OnHelpClicked();
  if (command == kv::InputCommand::HallOfFame) OpenHallOfFame();
}

void TitleScreen::keyPressEvent(QKeyEvent* event) {
  // Return and Space are GAME, F1 is HELP and Ctrl+H the hall of fame, on the
  // press, so that a player without a mouse can begin. No other key does anything: the title screen
  // would otherwise close on Escape, the game not yet begun.
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
    event->accept();
    OnGameClicked();
    return;
  }
  if (key == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()) {
    event->accept();
    // Once this key's handler has returned, as the pad's Back does.
    QTimer::singleShot(0, this, &TitleScreen::OnHelpClicked);
    return;
  }
  if (key == Qt::Key_H && event->modifiers() == Qt::ControlModifier && !event->isAutoRepeat()) {
    event->accept();
    QTimer::singleShot(0, this, &TitleScreen::OpenHallOfFame);
    return;
  }
  event->ignore();
}

void TitleScreen::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlaceBottomBar();
}

void TitleScreen::PlaceBottomBar() {
  // The bar follows the bottom edge at the full width of the window.
  commandBar_->setGeometry(0, height() - commandBar_->height(), width(), commandBar_->height());
}

}  // namespace kv
