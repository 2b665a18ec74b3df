// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/GameWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPalette>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "game/KeyCodes.h"
#include "shell/BottomBar.h"
#include "shell/Colours.h"
#include "shell/ContentSize.h"
#include "shell/DialogControls.h"
#include "shell/ErrorBox.h"
#include "shell/Fonts.h"
#include "shell/GameDialog.h"
#include "shell/HallOfFameWindow.h"
#include "shell/PadCommands.h"
#include "shell/PauseOverlay.h"
#include "shell/PlayArea.h"
#include "shell/SettingsFile.h"
#include "shell/WindowScale.h"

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

// The keys that make a watched round go faster while they are held.
bool IsFastWatchKey(int qtKey) { return qtKey == Qt::Key_Right || qtKey == Qt::Key_F; }

// The commands that belong to a round: while a hall-of-fame round is watched,
// they steer the watching instead.
bool IsRoundCommand(kv::InputCommand command) {
  switch (command) {
    case kv::InputCommand::KeyRelease:
    case kv::InputCommand::Steer:
    case kv::InputCommand::Confirm:
    case kv::InputCommand::StartOrPause:
    case kv::InputCommand::NewGame:
    case kv::InputCommand::Pause:
      return true;
    default:
      return false;
  }
}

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
  windowedGround_ = palette().color(QPalette::Window);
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

void GameWindow::SetSecondaryWindows(const SecondaryWindows& windows) {
  windows_ = windows;
  ScaleSecondaryWindows(WindowScaleOf(*this));
  if (windows_.hallOfFameWindow == nullptr) return;
  // The hall of fame calls these once it has closed.
  windows_.hallOfFameWindow->onWatch = [this](const kv::HallOfFameEntry& entry) {
    kv::Guarded([this, &entry] { Watch(entry); });
  };
  windows_.hallOfFameWindow->onNameChosen = [this](const std::string& name) {
    kv::Guarded([this, &name] { KeepName(name); });
  };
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
  ShowAs(settings.screenMode, settings.windowScale);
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
      // no key but a direction moves it. While a round is watched, every key
      // is the watching's.
      if (command != kv::InputCommand::NewGame || watching_) input_.TakeLastPressAsCommand();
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
  if (watching_) EndWatching();
  // Nothing of the game may run once its pictures are gone.
  tickTimer_->stop();
  session_.Close();
}

void GameWindow::OnTick() {
  // On the tick, so that reading them wakes the program no more often; also
  // while paused, so that Start can resume.
  ReadGamepads();
  if (watching_) {
    StepWatching();
    return;
  }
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
  // nothing, nor one that stands still while the window shows another.
  if (player_ || watching_ || pause_ == RoundPause::Paused) return;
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
  if (player_ || watching_) return;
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

void GameWindow::ChooseScreenMode(kv::ScreenMode mode) {
  if (settings_ == nullptr) {
    ShowAs(mode, windowScale_);
    return;
  }
  // Kept for the next start; the change comes back through ApplySettings.
  kv::Settings chosen = settings_->Current();
  chosen.screenMode = mode;
  settings_->Change(chosen);
}

void GameWindow::ShowAs(kv::ScreenMode mode, int windowScale) {
  const kv::ScreenMode before = std::exchange(screenMode_, mode);
  windowScale_ = windowScale;
  const bool fullScreen = mode == kv::ScreenMode::FullScreen;
  const bool leaving = !fullScreen && before == kv::ScreenMode::FullScreen;
  // The compositor's own request, already granted.
  const bool madeFullScreen = fullScreen && before == kv::ScreenMode::Windowed && isFullScreen();
  const QRect back = windowedGeometry_;
  QPalette colours = palette();
  colours.setColor(QPalette::Window, fullScreen ? QColor(Qt::black) : windowedGround_);
  setPalette(colours);
  if (fullScreen) {
    // Free to grow, but still the window it was: that is the one the
    // desktop remembers to come back to. Also before the window is first
    // shown, which it then is full screen.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowState(windowState() | Qt::WindowFullScreen);
  } else if (leaving) {
    setWindowState(windowState() & ~Qt::WindowFullScreen);
  }
  const QScreen* shownOn = screen();
  const QSize room = shownOn == nullptr ? QSize(kv::kClientWidth, kv::kClientHeight)
                     : fullScreen       ? shownOn->geometry().size()
                                        : shownOn->availableGeometry().size();
  // Over the whole screen the window takes any size and keeps its contents
  // in the middle; as a window of its own it keeps its size rules.
  kv::ScaleWindow(*this, ShownScale(), room,
                  fullScreen ? kv::SizePolicy::AnySizeCentred : kv::WindowSizePolicy());
  ScaleSecondaryWindows(kv::WindowScaleOf(*this));
  // A Wayland compositor told the window the screen's size while it was
  // still fixed at its own, and tells it no other: it takes that size now.
  // (A window manager on X11 sizes the window itself, and would take a size
  // asked for as leaving full screen.)
  if (madeFullScreen && kv::OnWayland() && shownOn != nullptr) resize(shownOn->geometry().size());
  // Back where it stood; its size is its contents' at the scale now.
  if (leaving && back.isValid()) setGeometry(QRect(back.topLeft(), size()));
}

int GameWindow::ShownScale() const {
  const QScreen* shownOn = screen();
  if (shownOn == nullptr) return 1;
  const QSize content(kv::kClientWidth, kv::kClientHeight);
  if (screenMode_ == kv::ScreenMode::FullScreen) {
    return kv::FittingScale(content, shownOn->geometry().size());
  }
  return std::min(windowScale_, kv::FittingScale(content, shownOn->availableGeometry().size()));
}

void GameWindow::ScaleSecondaryWindows(int scale) {
  for (QWidget* window :
       {static_cast<QWidget*>(windows_.titleScreen), static_cast<QWidget*>(windows_.helpWindow),
        static_cast<QWidget*>(windows_.aboutWindow),
        static_cast<QWidget*>(windows_.preferencesWindow),
        static_cast<QWidget*>(windows_.hallOfFameWindow)}) {
    if (window == nullptr || kv::WindowScaleOf(*window) == scale) continue;
    const QScreen* shownOn = window->screen();
    const QSize room =
        shownOn == nullptr ? window->size() * scale : shownOn->availableGeometry().size();
    kv::ScaleWindow(*window, scale, room, kv::WindowSizePolicy());
    // In the middle of the screen, over the game window in full screen.
    if (auto* dialog = qobject_cast<kv::GameDialog*>(window)) dialog->CentreAtNextShowing();
    if (window->isVisible()) kv::CentreOnScreen(*window);
  }
}

void GameWindow::SetPause(RoundPause pause) {
  pause_ = pause;
  // Shown over the frame as it stood; the frame itself stays untouched. A
  // watched round shows instead of it, without the overlay.
  pauseOverlay_->setVisible(pause == RoundPause::Paused && !watching_);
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
  if (watching_ && PerformWhileWatching(action)) return;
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
      OpenHallOfFame();
      return;
    case kv::InputCommand::FullScreen:
      ChooseScreenMode(screenMode_ == kv::ScreenMode::FullScreen ? kv::ScreenMode::Windowed
                                                                 : kv::ScreenMode::FullScreen);
      return;
  }
}

void GameWindow::OpenHallOfFame(std::optional<std::int64_t> entryToName) {
  kv::HallOfFameWindow* window = windows_.hallOfFameWindow;
  if (window == nullptr) return;
  QTimer::singleShot(0, this, [this, window, entryToName] {
    kv::Guarded([this, window, entryToName] {
      // The name offered for a round that has just entered is the one the
      // player gave the last; the first takes the name it was stored under.
      const std::string name = entryToName && settings_ != nullptr
                                   ? settings_->Current().hallOfFameName.toStdString()
                                   : std::string();
      window->ShowTable(entryToName, name);
      // A round can end behind the table, which then shows it at once.
      if (!window->isVisible()) RunModal(window);
    });
  });
}

void GameWindow::KeepName(const std::string& name) {
  session_.SetPlayerName(name);
  if (settings_ == nullptr) return;
  kv::Settings changed = settings_->Current();
  changed.hallOfFameName = QString::fromStdString(name);
  settings_->Change(changed);
}

void GameWindow::Watch(const kv::HallOfFameEntry& entry) {
  if (!watchSetup_ || player_ || session_.Closed()) return;
  if (watching_) EndWatching();
  // Chosen from the title screen: the round plays in this window, which the
  // title screen would cover.
  if (windows_.titleScreen != nullptr && windows_.titleScreen->isVisible()) {
    windows_.titleScreen->close();
  }
  // The controls start as a new game's do; the watched game changes them as
  // they change.
  ShowCaptions(kv::WindowCaptions{});
  watching_ = std::make_unique<kv::RoundWatching>(*watchSetup_, entry, *this);
  watchPace_ = kv::WatchPace::AsPlayed;
  pauseOverlay_->hide();
  playArea_->Show(watching_->Session().Surface(), watching_->Session().Pictures().FrameImage());
  if (watching_->Session().Status() == kv::Outcome::Failed) {
    EndWatching();
    return;
  }
  StepWatching();
}

void GameWindow::StepWatching() {
  watching_->Step(watchPace_);
  // The frame before the bad line stays under the error box.
  if (const std::optional<std::string> error = watching_->TakeError()) ShowError(*error);
}

void GameWindow::EndWatching() {
  playArea_->Show(session_.Surface(), session_.Pictures().FrameImage());
  watching_.reset();
  watchPace_ = kv::WatchPace::AsPlayed;
  ShowCaptions(session_.Captions());
  // The round stood still meanwhile; it goes on when its player is back.
  SetPause(RoundInPlay() ? RoundPause::Paused : pause_);
}

bool GameWindow::PerformWhileWatching(const kv::InputAction& action) {
  if (!IsRoundCommand(action.command)) return false;
  // B and Start leave at any time, and every button once the round has ended;
  // the D-pad's right switches the fast pace on and off.
  const bool leaves = watching_->Ended() || action.command == kv::InputCommand::StartOrPause ||
                      action.key == kv::kKeyGamepadEast;
  if (leaves) {
    EndWatching();
  } else if (action.command == kv::InputCommand::Steer && action.key == kv::kKeyRight) {
    watchPace_ = watchPace_ == kv::WatchPace::Fast ? kv::WatchPace::AsPlayed : kv::WatchPace::Fast;
  }
  return true;
}

void GameWindow::WatchKeyPress(const QKeyEvent& event) {
  // Every key pressed while watching is the watching's: its release reaches
  // no round, the window's own included once the watching has ended.
  input_.TakeLastPressAsCommand();
  if (event.isAutoRepeat()) return;
  if (event.key() == Qt::Key_Escape || watching_->Ended()) {
    EndWatching();
  } else if (IsFastWatchKey(event.key())) {
    watchPace_ = kv::WatchPace::Fast;
  }
}

void GameWindow::ShowCaptions(const kv::WindowCaptions& captions) {
  ShowCaption(kv::CaptionId::Score, captions.score);
  ShowCaption(kv::CaptionId::Hiscore, captions.hiscore);
  ShowCaption(kv::CaptionId::Stage, captions.stage);
  ShowCaption(kv::CaptionId::GameOver, captions.gameOver);
  ShowGameOver(captions.gameOverVisibility);
  ShowStartColour(captions.startColour);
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
  if (event->type() != QEvent::WindowStateChange) return;
  if (isMinimized()) PauseRound();
  // A change the window did not ask for: the compositor's own full-screen
  // key, or its way back, which the player chose as much as F11.
  const kv::ScreenMode shown =
      isFullScreen() ? kv::ScreenMode::FullScreen : kv::ScreenMode::Windowed;
  if (shown != screenMode_) ChooseScreenMode(shown);
}

void GameWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  NoteWindowedPlace();
}

void GameWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  NoteWindowedPlace();
}

void GameWindow::NoteWindowedPlace() {
  // Only the window at its own size: on the way into full screen and out of
  // it the desktop moves and sizes it in steps of its own.
  if (screenMode_ == kv::ScreenMode::Windowed && !isFullScreen() && size() == minimumSize()) {
    windowedGeometry_ = geometry();
  }
}

void GameWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  PauseRound();
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
  input_.NotePress(*event);
  if (watching_) {
    event->accept();
    WatchKeyPress(*event);
    return;
  }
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
  if (IsFastWatchKey(event->key()) && !event->isAutoRepeat()) watchPace_ = kv::WatchPace::AsPlayed;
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

void GameWindow::RoundEnteredHallOfFame(std::int64_t id) { OpenHallOfFame(id); }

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
  QRegion region(playArea_->Shown(QRect(area.left, area.top, area.Width(), area.Height())));
  for (const QWidget* panel :
       {static_cast<const QWidget*>(bottomBar_), static_cast<const QWidget*>(stageIndicator_),
        static_cast<const QWidget*>(gameOverBanner_)}) {
    if (panel->isVisible()) region -= panel->geometry().translated(-playArea_->pos());
  }
  return region;
}

}  // namespace kv
