#include "shell/Unit1.h"

#include <QKeyEvent>
#include <QPalette>
#include <QScopeGuard>
#include <QWindow>
#include <array>

#include "shell/Colours.h"
#include "shell/ErrorBox.h"
#include "shell/Fonts.h"
#include "shell/Unit2.h"

TTitleDlg* TitleDlg = nullptr;

namespace {

using namespace kv::colour;

// The title screen has the game window's outer size: an outer height of 480
// leaves 455 pixels of client area under the usual caption and frame, so the
// client area is fixed to that and the two windows coincide on the screen.
constexpr int kClientWidth = 480;
constexpr int kClientHeight = 455;
constexpr int kBarHeight = 30;

struct LabelLayout {
  kv::DialogLabel* const TTitleDlg::*label;
  int left;
  int top;
  int width;
  int height;
  int fontHeight;
};

// Set in code after creation so that the layout stays in pixels whatever the
// system's text size.
constexpr std::array<LabelLayout, 7> kLabelLayout{{
    {&TTitleDlg::Label1, 25, 228, 440, 80, 60},
    {&TTitleDlg::Label2, 26, 232, 440, 80, 60},
    {&TTitleDlg::Label3, 186, 327, 115, 12, -12},
    {&TTitleDlg::Label4, 202, 347, 85, 12, -12},
    {&TTitleDlg::Label5, 146, 371, 202, 12, -12},
    {&TTitleDlg::Label6, 2, 2, 77, 25, 24},
    {&TTitleDlg::Label7, 406, 2, 77, 25, 24},
}};

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

void Style(kv::DialogLabel& label, const QColor& color, const QFont& font) {
  label.SetTextColor(color);
  label.setFont(font);
}

void StyleCommand(kv::DialogLabel& label, const char* hint) {
  Style(label, kWhite, kv::GameFont(24, kv::Weight::Bold, kv::Slant::Italic));
  label.SetGround(kv::Ground::Filled, kNavy);
  label.setToolTip(Text(hint));
}

// Shows dialog modally with owner as its transient parent, so that the window
// manager puts it in front of owner even though owner stays on top.
void ExecInFrontOf(QDialog& dialog, QWidget& owner) {
  dialog.winId();
  QWindow* window = dialog.windowHandle();
  QWindow* previous = window->transientParent();
  window->setTransientParent(owner.windowHandle());
  const auto restore = qScopeGuard([window, previous] { window->setTransientParent(previous); });
  dialog.exec();
}

}  // namespace

TTitleDlg::TTitleDlg(QWidget* parent)
    : kv::GameDialog(parent, QStringLiteral("Kervandal"), QSize(kClientWidth, kClientHeight)),
      Label2(new kv::DialogLabel(this, Text("Kervandal"), Qt::AlignLeft)),
      Label1(new kv::DialogLabel(this, Text("Kervandal"), Qt::AlignLeft)),
      Label3(new kv::DialogLabel(this, Text("冷酷な戦場においては"), Qt::AlignLeft)),
      Label4(new kv::DialogLabel(this, Text("橋は格好の標的"), Qt::AlignLeft)),
      Label5(
          new kv::DialogLabel(this, Text("戦車で駆け抜けろ、全速力で駆け抜けろ"), Qt::AlignLeft)),
      Panel2(new kv::DialogPanel(this, kOlive, kv::Bevel::None)),
      Image1(new kv::DialogPicture(Panel2, QStringLiteral(":/pictures/tank_title.bmp"))),
      Panel1(new kv::DialogPanel(this, kNavy, kv::Bevel::None)),
      Label6(new kv::DialogLabel(Panel1, Text("GAME"), Qt::AlignLeft)),
      Label7(new kv::DialogLabel(Panel1, Text("HELP"), Qt::AlignLeft)) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  QPalette colors = palette();
  colors.setColor(QPalette::Window, kOlive);
  setPalette(colors);
  setAutoFillBackground(true);

  const QFont title = kv::GameFont(60, kv::Weight::Bold, kv::Slant::Italic);
  Style(*Label2, kBlue, title);
  Label2->setWordWrap(true);
  Style(*Label1, kPurple, title);
  for (kv::DialogLabel* slogan : {Label3, Label4, Label5})
    Style(*slogan, kWhite, kv::GameFont(-12));
  StyleCommand(*Label6, "ゲーム画面に切り替えます");
  StyleCommand(*Label7, "ヘルプ画面を表示します");
  connect(Label6, &kv::DialogLabel::Clicked, this, &TTitleDlg::Label6Click);
  connect(Label7, &kv::DialogLabel::Clicked, this, &TTitleDlg::Label7Click);
  FormCreate();
}

void TTitleDlg::FormCreate() {
  kv::Guarded([this] {
    setFixedSize(kClientWidth, kClientHeight);
    Panel2->setGeometry(200, 72, 80, 80);
    Image1->setGeometry(Panel2->rect());
    Panel1->resize(Panel1->width(), kBarHeight);
    PlaceBottomBar();
    for (const LabelLayout& row : kLabelLayout) {
      kv::DialogLabel* label = this->*row.label;
      label->setGeometry(row.left, row.top, row.width, row.height);
      kv::SetFontHeight(label, row.fontHeight);
    }
  });
}

void TTitleDlg::Label6Click() {
  kv::Guarded([this] { close(); });
}

void TTitleDlg::Label7Click() {
  kv::Guarded([this] {
    if (HelpDlg != nullptr) ExecInFrontOf(*HelpDlg, *this);
  });
}

void TTitleDlg::keyPressEvent(QKeyEvent* event) {
  // The title screen reacts to no key: a dialog would otherwise close on
  // Escape and press a default button on Enter.
  event->ignore();
}

void TTitleDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlaceBottomBar();
}

void TTitleDlg::PlaceBottomBar() {
  // The bar follows the bottom edge at the full width of the window.
  Panel1->setGeometry(0, height() - Panel1->height(), width(), Panel1->height());
}
