// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/GameWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QRegion>
#include <QScreen>
#include <cstdio>
#include <utility>

#include "shell/BottomBar.h"
#include "shell/Colours.h"
#include "shell/ContentSize.h"
#include "shell/DialogControls.h"
#include "shell/ErrorBox.h"
#include "shell/Fonts.h"
#include "shell/GameDialog.h"
#include "shell/PadCommands.h"
#include "shell/PauseOverlay.h"
#include "shell/PlayArea.h"
#include "shell/SettingsFile.h"

namespace {

using namespace kv::rgb;

constexpr int kTickMilliseconds = 20;
// Longer than a tick: each tick reads the gamepads and starts the stand-by
// reading over, so it runs out only once the ticks have stopped.
constexpr int kStandbyPadMilliseconds = 3 * kTickMilliseconds;

// A fixed frame whose caption bar holds only a close box.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                         Qt::MSWindowsFixedSizeDialogHint;

// Positions and sizes of the stored layout, relative to the holder.
constexpr QRect kGameOverBannerBounds(121, 104, 238, 41);
constexpr QRect kStageIndicatorBounds(448, -1, 32, 32);
constexpr QRect kHelpButtonBounds(442, 2, 36, 26);
constexpr QRect kStartButtonBounds(3, 2, 83, 26);
constexpr QRect kScoreLabelBounds(352, 10, 42, 12);
constexpr QRect kScoreValueBounds(393, 9, 6, 12);
constexpr QRect kHiscoreLabelBounds(241, 11, 54, 12);
constexpr QRect kHiscoreValueBounds(298, 11, 6, 12);

constexpr int kHelpButtonFontHeight = 24;
constexpr int kStartButtonFontHeight = 20;
constexpr int kValueFontHeight = -12;
constexpr int kGameOverFontHeight = 24;
constexpr int kStageFontHeight = -16;

kv::DialogLabel* MakeBarLabel(QWidget* bar, const QString& text, Qt::Alignment alignment,
                              const QColor& color, const QFont& font, const QRect& bounds) {
  auto* label = new kv::DialogLabel(bar, text, alignment);
  label->SetTextColour(color);
  // The bar's labels paint their own ground in the bar's red.
  label->SetBackground(kv::Background::Filled, kRed);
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

namespace kv {

GameWindow::GameWindow(kv::GameSession& session, kv::Bell& bell, QWidget* parent)
    : QWidget(parent, kWindowFlags), session_(session), bell_(bell) {
  session_.SetHost(this);
  // The game's own names of the window and its controls stay as their object
  // names, so that a test or a tool can find a control by them.
  setObjectName(QStringLiteral("Dor50_10"));
  setWindowTitle(QStringLiteral("Kervandal"));
  setFont(kv::GameFont(kValueFontHeight));
  // Until the first tick the play area shows the dialog face colour, as the
  // window's own background would.
  session_.ClearSurface(kv::ToRgb(palette().color(QPalette::Window)));
  BuildControls();
  BuildActions();
  kv::RefuseMaximising(*this);

  tickTimer_ = new QTimer(this);
  tickTimer_->setObjectName(QStringLiteral("Timer1"));
  tickTimer_->setTimerType(Qt::PreciseTimer);
  tickTimer_->setInterval(kTickMilliseconds);
  connect(tickTimer_, &QTimer::timeout, this, &GameWindow::OnTick);
  tickTimer_->start();

  // Another program took the keyboard: the round waits for its player. The
  // game's own windows in front keep the program active, and the round runs.
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive && focusLoss_ == kv::FocusLoss::PausesRound) {
              PauseRound();
            }
          });

  // A failed step (a missing tile sheet, say) leaves the game without its
  // pictures, so the program ends after the error box instead of showing an
  // empty game.
  session_.Create();
}

GameWindow::~GameWindow() {
  // What the session still does, its quiet close at the program's exit, shows
  // nothing; no part of it may reach a window that is gone.
  session_.SetHost(nullptr);
}

void GameWindow::UseGamepads(kv::Gamepads& gamepads) {
  gamepads_ = &gamepads;
  if (standbyPadTimer_ != nullptr) return;
  standbyPadTimer_ = new QTimer(this);
  standbyPadTimer_->setInterval(kStandbyPadMilliseconds);
  connect(standbyPadTimer_, &QTimer::timeout, this, &GameWindow::ReadGamepads);
  standbyPadTimer_->start();
}

void GameWindow::UseSettings(kv::SettingsStore& settings) {
  settings_ = &settings;
  connect(&settings, &kv::SettingsStore::Changed, this, &GameWindow::ApplySettings);
  ApplySettings(settings.Current());
}

void GameWindow::ApplySettings(const kv::Settings& settings) {
  focusLoss_ = settings.focusLoss;
  input_.SetBindings(settings.keys);
  for (const auto& [command, action] : actions_) {
    action->setShortcuts(settings.keys.ShortcutsOf(command));
  }
}

void GameWindow::Replay(kv::ReplayPlayer player) {
  player_.emplace(std::move(player));
  // The game's name stays Latin in every language, and so does this caption.
  setWindowTitle(tr("Kervandal - replay"));
  // A replay shows the game from its creation on; the title screen would
  // only cover it.
  activatedBefore_ = true;
}

int GameWindow::ExitStatus() const {
  const bool failed = session_.Status() == kv::Outcome::Failed || replayFailed_;
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

void GameWindow::BuildControls() {
  // Created from the bottom up: the panels are drawn over the play area.
  playArea_ = new kv::PlayArea(session_.Surface(), session_.Pictures().FrameImage(), this);
  playArea_->setObjectName(QStringLiteral("PlayArea"));
  playArea_->setGeometry(0, 0, kv::kClientWidth, kv::kClientHeight);
  BuildBottomBar();
  BuildOverlays();
}

void GameWindow::BuildActions() {
  for (const kv::InputCommand command : kv::kBindableCommands) {
    auto* action = new QAction(this);
    action->setShortcuts(input_.Bindings().ShortcutsOf(command));
    // A held key is one command, not one per repeat.
    action->setAutoRepeat(false);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, command] {
      // The release of a New Game key still reaches the rules, as every
      // key's does: it lands on the new round's tank at the near bank, where
      // no key but a direction moves it.
      if (command != kv::InputCommand::NewGame) input_.TakeLastPressAsCommand();
      kv::Guarded([this, command] { Perform({command}); });
    });
    addAction(action);
    actions_[command] = action;
  }
}

void GameWindow::BuildBottomBar() {
  bottomBar_ = new kv::DialogPanel(this, kRed, kv::Bevel::Lowered);
  bottomBar_->setObjectName(QStringLiteral("Panel1"));
  bottomBar_->setGeometry(0, kv::kClientHeight - kv::kBarHeight, kv::kClientWidth, kv::kBarHeight);

  helpButton_ =
      MakeBarLabel(bottomBar_, QStringLiteral("?"), Qt::AlignHCenter, kYellow,
                   kv::GameFont(kHelpButtonFontHeight, kv::Weight::Bold), kHelpButtonBounds);
  helpButton_->setToolTip(tr("左：ヘルプ、右：バージョン情報"));
  helpButton_->installEventFilter(this);

  startButton_ =
      MakeBarLabel(bottomBar_, QStringLiteral("START"), Qt::AlignHCenter, kWhite,
                   kv::GameFont(kStartButtonFontHeight, kv::Weight::Bold, kv::Slant::Italic),
                   kStartButtonBounds);
  startButton_->setToolTip(tr("ゲームを始めます"));
  connect(startButton_, &kv::DialogLabel::Clicked, this, &GameWindow::OnStartClicked);

  const QFont valueFont = kv::GameFont(kValueFontHeight, kv::Weight::Bold);
  scoreLabel_ = MakeBarLabel(bottomBar_, QStringLiteral("Score="), Qt::AlignLeft, kYellow,
                             valueFont, kScoreLabelBounds);
  scoreValue_ =
      MakeBarLabel(bottomBar_, QString(), Qt::AlignLeft, kYellow, valueFont, kScoreValueBounds);
  hiscoreLabel_ = MakeBarLabel(bottomBar_, QStringLiteral("Hiscore="), Qt::AlignLeft, kAqua,
                               valueFont, kHiscoreLabelBounds);
  hiscoreValue_ =
      MakeBarLabel(bottomBar_, QString(), Qt::AlignLeft, kAqua, valueFont, kHiscoreValueBounds);
  helpButton_->setObjectName(QStringLiteral("Label1"));
  startButton_->setObjectName(QStringLiteral("Label2"));
  scoreLabel_->setObjectName(QStringLiteral("Label3"));
  scoreValue_->setObjectName(QStringLiteral("Label4"));
  hiscoreLabel_->setObjectName(QStringLiteral("Label5"));
  hiscoreValue_->setObjectName(QStringLiteral("Label6"));
}

void GameWindow::BuildOverlays() {
  gameOverBanner_ =
      MakeCaptionPanel(this, QStringLiteral("Game Over"), kRed, kWhite,
                       kv::GameFont(kGameOverFontHeight, kv::Weight::Bold, kv::Slant::Italic),
                       kGameOverBannerBounds);
  gameOverBanner_->setObjectName(QStringLiteral("Panel6"));
  gameOverBanner_->hide();
  stageIndicator_ =
      MakeCaptionPanel(this, QStringLiteral("1"), kGreen, kRed,
                       kv::GameFont(kStageFontHeight, kv::Weight::Bold), kStageIndicatorBounds);
  stageIndicator_->setObjectName(QStringLiteral("Panel2"));
  pauseOverlay_ = new kv::PauseOverlay(this);
  pauseOverlay_->setObjectName(QStringLiteral("PauseOverlay"));
  pauseOverlay_->setGeometry(0, 0, kv::kClientWidth, kv::kClientHeight - kv::kBarHeight);
  pauseOverlay_->hide();
}

void GameWindow::ApplyLayout() {
  // Set again in code, so that positions and font heights stay in pixels
  // whatever the system's text size.
  kv::KeepContentSize(*this, QSize(kv::kClientWidth, kv::kClientHeight));
  bottomBar_->setGeometry(0, kv::kClientHeight - kv::kBarHeight, kv::kClientWidth, kv::kBarHeight);
  gameOverBanner_->setGeometry(kGameOverBannerBounds);
  kv::SetFontHeight(gameOverBanner_, kGameOverFontHeight);
  helpButton_->setGeometry(kHelpButtonBounds);
  kv::SetFontHeight(helpButton_, kHelpButtonFontHeight);
  startButton_->setGeometry(kStartButtonBounds);
  kv::SetFontHeight(startButton_, kStartButtonFontHeight);
  for (kv::DialogLabel* label : {scoreLabel_, scoreValue_, hiscoreLabel_, hiscoreValue_}) {
    kv::SetFontHeight(label, kValueFontHeight);
  }
  scoreLabel_->move(kScoreLabelBounds.left(), scoreLabel_->y());
  scoreValue_->move(kScoreValueBounds.left(), scoreValue_->y());
  hiscoreLabel_->move(kHiscoreLabelBounds.left(), hiscoreLabel_->y());
  hiscoreValue_->move(kHiscoreValueBounds.left(), hiscoreValue_->y());
}

// --- Handlers ---

void GameWindow::OnActivated() {
  kv::Guarded([this] {
    // Activation comes back whenever a modal window closes; the title screen
    // belongs to the first one only.
    if (activatedBefore_) return;
    activatedBefore_ = true;
    RunModal(windows_.titleScreen);
  });
}

void GameWindow::RunModal(QDialog* window) {
  if (window == nullptr) return;
  window->exec();
  // The key that closed the window is still down: its release belongs to
  // that window, not to the round (Escape would park a waiting tank).
  if (const auto* dialog = qobject_cast<const kv::GameDialog*>(window)) {
    input_.TakeAsCommands(dialog->KeysDown());
  }
  // Without a window manager nobody hands the focus back, and the arrow keys
  // would stop reaching the game.
  if (!session_.Closed() && isVisible()) activateWindow();
}

void GameWindow::OnClose() {
  if (session_.Closed()) return;
  // Nothing of the game may run once its pictures are gone.
  tickTimer_->stop();
  session_.Close();
}

void GameWindow::OnTick() {
  // On the tick, so that reading them wakes the program no more often; also
  // while paused, so that Start can resume.
  ReadGamepads();
  if (pause_ == RoundPause::Paused) return;
  if (!player_) {
    session_.Tick();
    return;
  }
  player_->Step(session_);
  if (!player_->Finished()) return;
  tickTimer_->stop();
  // The frame before the bad line stays under the error box.
  if (const std::optional<kv::ScriptError> error = player_->Error()) {
    replayFailed_ = true;
    ShowError(kv::Describe(*error));
  }
}

void GameWindow::HandleKeyRelease(std::uint16_t key) {
  // In a replay the recording alone steers the game; a paused round hears
  // nothing.
  if (player_ || pause_ == RoundPause::Paused) return;
  session_.HandleKeyRelease(key);
}

void GameWindow::OnHelpButtonPressed(Qt::MouseButton button) {
  kv::Guarded([this, button] {
    if (button == Qt::LeftButton) {
      RunModal(windows_.helpWindow);
    } else if (button == Qt::RightButton) {
      RunModal(windows_.aboutWindow);
    }
  });
}

void GameWindow::OnStartClicked() {
  if (player_) return;
  // A new round begins unpaused, also over a paused one.
  SetPause(RoundPause::Running);
  session_.Start();
}

bool GameWindow::RoundInPlay() const {
  return !player_ && !session_.Closed() && session_.State().playing;
}

void GameWindow::TogglePause() {
  if (!RoundInPlay()) return;
  SetPause(pause_ == RoundPause::Paused ? RoundPause::Running : RoundPause::Paused);
}

void GameWindow::PauseRound() {
  if (RoundInPlay()) SetPause(RoundPause::Paused);
}

void GameWindow::SetPause(RoundPause pause) {
  pause_ = pause;
  // Shown over the frame as it stood; the frame itself stays untouched.
  pauseOverlay_->setVisible(pause == RoundPause::Paused);
  pauseOverlay_->raise();
  bottomBar_->raise();
}

void GameWindow::ReadGamepads() {
  if (gamepads_ == nullptr) return;
  standbyPadTimer_->start();
  for (const kv::PadButton button : gamepads_->TakeReleases()) {
    kv::Guarded([this, button] { Perform(kv::PadActionOf(button)); });
  }
}

void GameWindow::Perform(const kv::InputAction& action) {
  // While a modal window is in front the buttons answer it, as the keys do.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    kv::SendCommand(*modal, action);
    return;
  }
  if (session_.Closed()) return;
  switch (action.command) {
    case kv::InputCommand::None:
      return;
    case kv::InputCommand::KeyRelease:
    case kv::InputCommand::Steer:
    case kv::InputCommand::Confirm:
      HandleKeyRelease(action.key);
      return;
    case kv::InputCommand::StartOrPause:
      // A console's habit: Start pauses and resumes the round in play, and
      // begins one when none is.
      if (RoundInPlay()) {
        TogglePause();
      } else {
        OnStartClicked();
      }
      return;
    case kv::InputCommand::NewGame:
      OnStartClicked();
      return;
    case kv::InputCommand::Pause:
      TogglePause();
      return;
    case kv::InputCommand::Help:
      OpenLater(windows_.helpWindow);
      return;
    case kv::InputCommand::About:
      OpenLater(windows_.aboutWindow);
      return;
    case kv::InputCommand::Preferences:
      OpenLater(windows_.preferencesWindow);
      return;
    case kv::InputCommand::Mute:
      if (settings_ != nullptr) {
        kv::Settings muted = settings_->Current();
        muted.bell = muted.bell == kv::BellSound::On ? kv::BellSound::Off : kv::BellSound::On;
        settings_->Change(muted);
      }
      return;
    case kv::InputCommand::Quit:
      QTimer::singleShot(0, this, [this] { close(); });
      return;
    case kv::InputCommand::HallOfFame:
    case kv::InputCommand::FullScreen:
      // Their windows and views are not part of the game yet.
      return;
  }
}

void GameWindow::OpenLater(QDialog* window) {
  if (window == nullptr) return;
  QTimer::singleShot(0, this,
                     [this, window] { kv::Guarded([this, window] { RunModal(window); }); });
}

// --- Toolkit events ---

bool GameWindow::event(QEvent* event) {
  // Every press passes here before the window's shortcuts are tried, the
  // ones that turn out to be a shortcut included.
  if (event->type() == QEvent::ShortcutOverride) input_.NotePress(*static_cast<QKeyEvent*>(event));
  const bool handled = QWidget::event(event);
  // After the toolkit's own bookkeeping, so the title screen opens over a
  // window that already counts as active.
  if (event->type() == QEvent::WindowActivate) OnActivated();
  return handled;
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool press =
      event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  if (watched == helpButton_ && press) {
    // On the press, not on the release.
    OnHelpButtonPressed(static_cast<QMouseEvent*>(event)->button());
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void GameWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shownBefore_) return;
  shownBefore_ = true;
  kv::CentreOnScreen(*this);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  OnClose();
  event->accept();
}

void GameWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isMinimized()) PauseRound();
}

void GameWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  PauseRound();
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
  input_.NotePress(*event);
  // A command's keys that reached the window without passing the desktop's
  // shortcuts (no Latin layout at all, or the window not active yet) are
  // still the command's: matched here by what the key is, or by its place.
  kv::InputCommand command = input_.CommandOf(*event);
  if (command == kv::InputCommand::None) command = input_.CommandByPlace(*event);
  if (command == kv::InputCommand::None) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  if (event->isAutoRepeat()) return;
  if (command != kv::InputCommand::NewGame) input_.TakeLastPressAsCommand();
  kv::Guarded([this, command] { Perform({command}); });
}

void GameWindow::keyReleaseEvent(QKeyEvent* event) {
  event->accept();
  const kv::InputAction action = input_.OfRelease(*event);
  if (action.command == kv::InputCommand::KeyRelease) HandleKeyRelease(action.key);
}

// --- kv::SessionHost ---

void GameWindow::ShowCaption(kv::CaptionId id, const std::string& text) {
  const QString caption = QString::fromStdString(text);
  switch (id) {
    case kv::CaptionId::Score:
      scoreValue_->SetCaption(caption);
      break;
    case kv::CaptionId::Hiscore:
      hiscoreValue_->SetCaption(caption);
      break;
    case kv::CaptionId::Stage:
      stageIndicator_->setText(caption);
      break;
    case kv::CaptionId::GameOver:
      gameOverBanner_->setText(caption);
      break;
  }
}

void GameWindow::ShowGameOver(kv::Visibility visibility) {
  gameOverBanner_->setVisible(visibility == kv::Visibility::Shown);
}

void GameWindow::ShowStartColour(kv::Rgb colour) {
  startButton_->SetTextColour(kv::ToQColor(colour));
}

void GameWindow::Beep() { bell_.Ring(); }

void GameWindow::Present(const kv::Rect& area) { playArea_->update(Uncovered(area)); }

void GameWindow::ShowError(const std::string& message) {
  if (errorDisplay_ == kv::ErrorDisplay::StandardError) {
    std::fprintf(stderr, "kervandal: %s\n", message.c_str());
    return;
  }
  kv::ShowErrorBox(message);
}

QRegion GameWindow::Uncovered(const kv::Rect& area) const {
  // The panels are opaque and lie above the play area; leaving their part out
  // of the repaint spares redrawing them, and their texts, on every tick.
  QRegion region(area.left, area.top, area.Width(), area.Height());
  for (const QWidget* panel :
       {static_cast<const QWidget*>(bottomBar_), static_cast<const QWidget*>(stageIndicator_),
        static_cast<const QWidget*>(gameOverBanner_)}) {
    if (panel->isVisible()) region -= panel->geometry().translated(-playArea_->pos());
  }
  return region;
}

}  // namespace kv
