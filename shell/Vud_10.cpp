#include "shell/Vud_10.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QRegion>
#include <QScreen>
#include <filesystem>
#include <utility>

#include "game/Controls.h"
#include "game/RoundStart.h"
#include "game/ScoreFile.h"
#include "game/Terrain.h"
#include "game/Tick.h"
#include "platform/ExecutablePath.h"
#include "platform/qt/Beep.h"
#include "shell/Colours.h"
#include "shell/DialogControls.h"
#include "shell/ErrorBox.h"
#include "shell/Fonts.h"
#include "shell/PlayArea.h"
#include "shell/Unit1.h"
#include "shell/Unit2.h"
#include "shell/Unit3.h"
#include "shell/VirtualKeys.h"

TDor50_10* Dor50_10 = nullptr;

namespace {

using namespace kv::colour;

constexpr int kTickMilliseconds = 20;
constexpr int kBarHeight = 30;

// A fixed frame whose caption bar holds only a close box.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                         Qt::MSWindowsFixedSizeDialogHint;

// Positions and sizes of the stored layout, relative to the holder.
constexpr QRect kPanel6Bounds(121, 104, 238, 41);
constexpr QRect kPanel2Bounds(448, -1, 32, 32);
constexpr QRect kLabel1Bounds(442, 2, 36, 26);
constexpr QRect kLabel2Bounds(3, 2, 83, 26);
constexpr QRect kLabel3Bounds(352, 10, 42, 12);
constexpr QRect kLabel4Bounds(393, 9, 6, 12);
constexpr QRect kLabel5Bounds(241, 11, 54, 12);
constexpr QRect kLabel6Bounds(298, 11, 6, 12);

constexpr int kLabel1FontHeight = 24;
constexpr int kLabel2FontHeight = 20;
constexpr int kValueFontHeight = -12;
constexpr int kPanel6FontHeight = 24;
constexpr int kPanel2FontHeight = -16;

QColor ToColor(std::uint32_t rgb) {
  return QColor(kv::RedOf(rgb), kv::GreenOf(rgb), kv::BlueOf(rgb));
}

kv::Rgb ToRgb(const QColor& color) {
  return kv::MakeRgb(static_cast<std::uint8_t>(color.red()),
                     static_cast<std::uint8_t>(color.green()),
                     static_cast<std::uint8_t>(color.blue()));
}

kv::DialogLabel* MakeBarLabel(QWidget* bar, const QString& text, Qt::Alignment alignment,
                              const QColor& color, const QFont& font, const QRect& bounds) {
  auto* label = new kv::DialogLabel(bar, text, alignment);
  label->SetTextColor(color);
  // The bar's labels paint their own ground in the bar's red.
  label->SetGround(kv::Ground::Filled, kRed);
  label->setFont(font);
  label->setGeometry(bounds);
  return label;
}

// A panel that shows one caption in its middle, without a bevel.
QLabel* MakeCaptionPanel(QWidget* parent, const QString& caption, const QColor& ground,
                         const QColor& color, const QFont& font, const QRect& bounds) {
  auto* panel = new QLabel(caption, parent);
  panel->setAlignment(Qt::AlignCenter);
  panel->setAutoFillBackground(true);
  QPalette colors = panel->palette();
  colors.setColor(QPalette::Window, ground);
  colors.setColor(QPalette::WindowText, color);
  panel->setPalette(colors);
  panel->setFont(font);
  panel->setGeometry(bounds);
  return panel;
}

}  // namespace

TDor50_10::TDor50_10(kv::GameFiles files, QWidget* parent)
    : QWidget(parent, kWindowFlags), files_(std::move(files)) {
  setWindowTitle(QStringLiteral("Kervandal"));
  setFont(kv::GameFont(kValueFontHeight));
  // Until the first tick the play area shows the dialog face colour, as the
  // window's own background would.
  surface_.SetSize(kv::kClientWidth, kv::kClientHeight);
  surface_.Fill(ToRgb(palette().color(QPalette::Window)));
  BuildControls();

  timer1_ = new QTimer(this);
  timer1_->setTimerType(Qt::PreciseTimer);
  timer1_->setInterval(kTickMilliseconds);
  connect(timer1_, &QTimer::timeout, this, &TDor50_10::Timer1Timer);
  timer1_->start();

  // A failed step (a missing tile sheet, say) leaves the game without its
  // pictures, so the program ends after the error box instead of showing an
  // empty game.
  if (!kv::Guarded([this] { FormCreate(); })) exitStatus_ = EXIT_FAILURE;
}

TDor50_10::~TDor50_10() = default;

QWidget* TDor50_10::PlayArea() const { return playArea_; }

void TDor50_10::BuildControls() {
  // Created from the bottom up: the panels are drawn over the play area.
  playArea_ = new kv::PlayArea(surface_, this);
  playArea_->setGeometry(0, 0, kv::kClientWidth, kv::kClientHeight);
  BuildBottomBar();
  BuildOverlays();
}

void TDor50_10::BuildBottomBar() {
  panel1_ = new kv::DialogPanel(this, kRed, kv::Bevel::Lowered);
  panel1_->setGeometry(0, kv::kClientHeight - kBarHeight, kv::kClientWidth, kBarHeight);

  label1_ = MakeBarLabel(panel1_, QStringLiteral("?"), Qt::AlignHCenter, kYellow,
                         kv::GameFont(kLabel1FontHeight, kv::Weight::Bold), kLabel1Bounds);
  label1_->setToolTip(QStringLiteral("左：ヘルプ、右：バージョン情報"));
  label1_->installEventFilter(this);

  label2_ = MakeBarLabel(panel1_, QStringLiteral("START"), Qt::AlignHCenter, kWhite,
                         kv::GameFont(kLabel2FontHeight, kv::Weight::Bold, kv::Slant::Italic),
                         kLabel2Bounds);
  label2_->setToolTip(QStringLiteral("ゲームを始めます"));
  connect(label2_, &kv::DialogLabel::Clicked, this, &TDor50_10::Label2Click);

  const QFont valueFont = kv::GameFont(kValueFontHeight, kv::Weight::Bold);
  label3_ = MakeBarLabel(panel1_, QStringLiteral("Score="), Qt::AlignLeft, kYellow, valueFont,
                         kLabel3Bounds);
  label4_ = MakeBarLabel(panel1_, QString(), Qt::AlignLeft, kYellow, valueFont, kLabel4Bounds);
  label5_ = MakeBarLabel(panel1_, QStringLiteral("Hiscore="), Qt::AlignLeft, kAqua, valueFont,
                         kLabel5Bounds);
  label6_ = MakeBarLabel(panel1_, QString(), Qt::AlignLeft, kAqua, valueFont, kLabel6Bounds);
}

void TDor50_10::BuildOverlays() {
  panel6_ = MakeCaptionPanel(this, QStringLiteral("Game Over"), kRed, kWhite,
                             kv::GameFont(kPanel6FontHeight, kv::Weight::Bold, kv::Slant::Italic),
                             kPanel6Bounds);
  panel6_->hide();
  panel2_ = MakeCaptionPanel(this, QStringLiteral("1"), kGreen, kRed,
                             kv::GameFont(kPanel2FontHeight, kv::Weight::Bold), kPanel2Bounds);
}

void TDor50_10::FormCreate() {
  state_.hiscore = 0;
  setFixedSize(kv::kClientWidth, kv::kClientHeight);
  ApplyLayout();
  state_.playing = false;
  kv::LoadHiscore(state_, ScoreFile());
  pictures_.LoadTileSheet(TileSheetDirectory());
  pictures_.BuildTileMask();
  kv::BuildTerrain(state_);
  pictures_.CreateBackground(state_.grid);
  pictures_.CreateFrame();
}

void TDor50_10::ApplyLayout() {
  // Set again in code, so that positions and font heights stay in pixels
  // whatever the system's text size.
  panel1_->setGeometry(0, kv::kClientHeight - kBarHeight, kv::kClientWidth, kBarHeight);
  panel6_->setGeometry(kPanel6Bounds);
  kv::SetFontHeight(panel6_, kPanel6FontHeight);
  label1_->setGeometry(kLabel1Bounds);
  kv::SetFontHeight(label1_, kLabel1FontHeight);
  label2_->setGeometry(kLabel2Bounds);
  kv::SetFontHeight(label2_, kLabel2FontHeight);
  for (kv::DialogLabel* label : {label3_, label4_, label5_, label6_}) {
    kv::SetFontHeight(label, kValueFontHeight);
  }
  label3_->move(kLabel3Bounds.left(), label3_->y());
  label4_->move(kLabel4Bounds.left(), label4_->y());
  label5_->move(kLabel5Bounds.left(), label5_->y());
  label6_->move(kLabel6Bounds.left(), label6_->y());
}

std::string TDor50_10::TileSheetDirectory() const {
  if (!files_.tileSheetDirectory.empty()) return files_.tileSheetDirectory;
  return std::filesystem::current_path().string();
}

std::string TDor50_10::ScoreFile() const {
  if (!files_.scoreFile.empty()) return files_.scoreFile;
  return kv::ScoreFilePath(kv::ExecutablePath());
}

// --- Handlers ---

void TDor50_10::FormActivate() {
  kv::Guarded([this] {
    // Activation comes back whenever a modal window closes; the title screen
    // belongs to the first one only.
    if (activatedBefore_) return;
    activatedBefore_ = true;
    RunModal(TitleDlg);
  });
}

void TDor50_10::RunModal(QDialog* window) {
  if (window == nullptr) return;
  window->exec();
  // Without a window manager nobody hands the focus back, and the arrow keys
  // would stop reaching the game.
  if (!closed_ && isVisible()) activateWindow();
}

void TDor50_10::FormClose() {
  if (closed_) return;
  closed_ = true;
  // Nothing of the game may run once its pictures are gone.
  timer1_->stop();
  const bool saved = kv::Guarded([this] {
    pictures_.Release();
    kv::SaveHiscore(state_, ScoreFile());
  });
  if (!saved) exitStatus_ = EXIT_FAILURE;
}

void TDor50_10::Timer1Timer() {
  // The tick never yields, so the only way back in is through the error box
  // of a tick that failed; a failing tick must not stack error boxes.
  if (tickRunning_) return;
  tickRunning_ = true;
  kv::Guarded([this] { kv::GameTick(state_, *this); });
  tickRunning_ = false;
}

void TDor50_10::FormKeyUp(std::uint16_t key) {
  kv::Guarded([this, key] { kv::FormKeyUp(state_, *this, key); });
}

void TDor50_10::Label1MouseDown(Qt::MouseButton button) {
  kv::Guarded([this, button] {
    if (button == Qt::LeftButton) {
      RunModal(HelpDlg);
    } else if (button == Qt::RightButton) {
      RunModal(AboutBox);
    }
  });
}

void TDor50_10::Label2Click() {
  kv::Guarded([this] { kv::StartRound(state_, *this); });
}

// --- Toolkit events ---

bool TDor50_10::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // After the toolkit's own bookkeeping, so the title screen opens over a
  // window that already counts as active.
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return handled;
}

bool TDor50_10::eventFilter(QObject* watched, QEvent* event) {
  const bool press =
      event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  if (watched == label1_ && press) {
    // On the press, not on the release.
    Label1MouseDown(static_cast<QMouseEvent*>(event)->button());
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TDor50_10::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shownBefore_) return;
  shownBefore_ = true;
  kv::CentreOnScreen(*this);
}

void TDor50_10::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TDor50_10::keyReleaseEvent(QKeyEvent* event) {
  event->accept();
  // A held key repeats its release; only the real one moves the tank.
  if (event->isAutoRepeat()) return;
  FormKeyUp(kv::VirtualKeyCode(event->key(), event->modifiers()));
}

void TDor50_10::mousePressEvent(QMouseEvent* /*event*/) { FormMouseDown(); }

void TDor50_10::mouseReleaseEvent(QMouseEvent* /*event*/) { FormClick(); }

void TDor50_10::mouseMoveEvent(QMouseEvent* /*event*/) { FormMouseMove(); }

// --- kv::GameHost ---

void TDor50_10::SetScoreCaption(const std::string& text) {
  label4_->SetCaption(QString::fromStdString(text));
}

void TDor50_10::SetHiscoreCaption(const std::string& text) {
  label6_->SetCaption(QString::fromStdString(text));
}

void TDor50_10::SetStageCaption(const std::string& text) {
  const QString caption = QString::fromStdString(text);
  if (panel2_->text() != caption) panel2_->setText(caption);
}

void TDor50_10::SetGameOverVisibility(kv::Visibility visibility) {
  panel6_->setVisible(visibility == kv::Visibility::Shown);
}

void TDor50_10::SetGameOverCaption(const std::string& text) {
  const QString caption = QString::fromStdString(text);
  if (panel6_->text() != caption) panel6_->setText(caption);
}

void TDor50_10::SetStartColor(std::uint32_t rgb) {
  const QColor color = ToColor(rgb);
  if (label2_->palette().color(QPalette::WindowText) != color) label2_->SetTextColor(color);
}

void TDor50_10::Beep() {
  ++beepCount_;
  kv::SystemBeep();
}

void TDor50_10::SetPenWidth(int width) { surface_.SetPenWidth(width); }

void TDor50_10::SetPenColor(std::uint32_t rgb) { surface_.SetPenColor(rgb); }

void TDor50_10::MoveTo(std::int32_t x, std::int32_t y) { surface_.MoveTo(x, y); }

void TDor50_10::LineTo(std::int32_t x, std::int32_t y) {
  // No repaint of its own: the same tick's PresentFrame asks for one.
  surface_.LineTo(x, y);
}

void TDor50_10::RenderBackground() { pictures_.RenderBackground(state_.grid); }

void TDor50_10::CopyBackground() { pictures_.CopyBackground(); }

void TDor50_10::DrawActors() { pictures_.DrawActors(state_.actors); }

void TDor50_10::PresentFrame() {
  pictures_.PresentFrame(surface_);
  playArea_->update(UncoveredPlayArea());
}

QRegion TDor50_10::UncoveredPlayArea() const {
  // The panels are opaque and lie above the play area; leaving their part out
  // of the repaint spares redrawing them, and their texts, on every tick.
  QRegion region(0, 0, kv::kPlayWidth, kv::kPlayHeight);
  for (const QWidget* panel :
       {static_cast<const QWidget*>(panel1_), static_cast<const QWidget*>(panel2_),
        static_cast<const QWidget*>(panel6_)}) {
    if (panel->isVisible()) region -= panel->geometry();
  }
  return region;
}
