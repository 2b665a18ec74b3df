// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window: the play area, the bottom bar with START, the score
// displays and "?", the stage indicator and the Game Over overlay. It shows
// the one game session, which the program owns: it connects the timer, the
// key releases and the labels to its handlers, and shows what the session
// asks it to show. It pauses a round: no tick runs then, so the rules, and a
// recording, see nothing of a pause.

#include <QColor>
#include <QLabel>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "session/GameSession.h"
#include "session/HallOfFame.h"
#include "session/ReplayPlayer.h"
#include "session/ScriptReader.h"
#include "session/SessionHost.h"
#include "shell/Bell.h"
#include "shell/DialogControls.h"
#include "shell/InputAction.h"
#include "shell/RoundInput.h"
#include "shell/RoundWatching.h"
#include "shell/Settings.h"

class QAction;
class QDialog;

namespace kv {

class Gamepads;
class HallOfFameWindow;
class PauseOverlay;
class PlayArea;
class SettingsStore;

// Whether a round waits for its player.
enum class RoundPause { Running, Paused };

// Where the window shows an error: in the error box, which waits for the
// player, or as one line on standard error, where a program that a signal
// ends leaves it: at a logout nobody is there to press OK, and the session
// manager would wait for the box.
enum class ErrorDisplay { Box, StandardError };

// The windows the game window opens: the title screen at its first
// activation, the help and About windows from "?", and Preferences and the
// hall of fame, each also from its keys. They must outlive the game window;
// one that is missing is not opened.
struct SecondaryWindows {
  QDialog* titleScreen = nullptr;
  QDialog* helpWindow = nullptr;
  QDialog* aboutWindow = nullptr;
  QDialog* preferencesWindow = nullptr;
  // Only where the game keeps a hall of fame. Its rounds are watched in the
  // game window.
  kv::HallOfFameWindow* hallOfFameWindow = nullptr;
};

class GameWindow : public QWidget, public kv::SessionHost {
  Q_OBJECT

 public:
  // Shows session, which is not created yet, and runs its creation. The
  // session and the bell must outlive the window; the window hands the
  // session back when it goes, so that the program can still close it.
  GameWindow(kv::GameSession& session, kv::Bell& bell, QWidget* parent = nullptr);
  ~GameWindow() override;

  void SetSecondaryWindows(const SecondaryWindows& windows);
  // A hall-of-fame round is watched in a game made from setup (see
  // kv::WatchingSetup), with the game's own tile sheet.
  void WatchRoundsWith(kv::SessionSetup setup) { watchSetup_ = std::move(setup); }
  // Reads gamepads from now on, beside the keyboard: their releases reach the
  // game on the tick after them, or the modal window in front. The gamepads
  // must outlive the window.
  void UseGamepads(kv::Gamepads& gamepads);
  // The labels the active layout gives the keys, as the keys pressed here
  // showed them: for showing the player's keys.
  const kv::KeyLabels& PressedKeyLabels() const { return input_.Labels(); }
  // Plays with the player's settings from now on (keys, pausing, the mute
  // key), following each change. The store must outlive the window.
  void UseSettings(kv::SettingsStore& settings);

  // From now on the window plays a recording back instead of the player, as
  // it reads it: one step on each tick of the timer, which stops at its end
  // so that the last frame stays. No title screen opens, and no key release
  // or START of the player reaches the game. A bad line that it reaches stops
  // the replay there, with the error box, and the program then fails.
  void Replay(kv::ReplayPlayer player);

  // EXIT_SUCCESS, or EXIT_FAILURE once creation, the score file's write at
  // close or the replay has failed: the program then ends with that status.
  int ExitStatus() const;

  // From now on errors, the close's included, are shown on display.
  void ShowErrorsOn(kv::ErrorDisplay display) { errorDisplay_ = display; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  // Handlers. The game's own run inside the session, which shows their errors.
  void OnActivated();
  void OnClose();
  void OnTick();
  void HandleKeyRelease(std::uint16_t key);
  void OnHelpButtonPressed(Qt::MouseButton button);
  void OnStartClicked();
  // Whatever a key, a pad button or a click asks of the game.
  void Perform(const kv::InputAction& action);
  // Opens window once the handler that asked for it has returned, so that
  // the ticks go on behind it.
  void OpenLater(QDialog* window);
  // Ctrl+H: the hall of fame, later; with the entry of a round that has
  // just entered it marked for its name.
  void OpenHallOfFame(std::optional<std::int64_t> entryToName = std::nullopt);
  // The name the player gave a round, for the rounds after it.
  void KeepName(const std::string& name);
  // The window shows a hall-of-fame round in place of its own game, whose
  // round stands still meanwhile.
  void Watch(const kv::HallOfFameEntry& entry);
  void StepWatching();
  // Shows the window's own game again, its round paused if one is in play.
  void EndWatching();
  // Whether the watching took the action: the round's own commands steer it,
  // and the window's commands work as ever.
  bool PerformWhileWatching(const kv::InputAction& action);
  void WatchKeyPress(const QKeyEvent& event);
  void ShowCaptions(const kv::WindowCaptions& captions);
  // P, the Pause key and a pad's Start in a round.
  void TogglePause();
  // Focus lost to another program, minimised or hidden.
  void PauseRound();
  // F11, the desktop's full-screen key, or the compositor's own request:
  // the player's choice, kept in the settings where the window has them.
  void ChooseScreenMode(kv::ScreenMode mode);
  // Shows the window and the windows it opens as mode and the scale for a
  // window of its own say.
  void ShowAs(kv::ScreenMode mode, int windowScale);
  // The scale the window is shown at: over the whole screen the largest that
  // fits it, else the player's, as far as the screen allows.
  int ShownScale() const;
  void ScaleSecondaryWindows(int scale);
  // Keeps where the window stands outside full screen, to come back to.
  void NoteWindowedPlace();

  // kv::SessionHost: what the session asks of the window.
  void ShowCaption(kv::CaptionId id, const std::string& text) override;
  void ShowGameOver(kv::Visibility visibility) override;
  void ShowStartColour(kv::Rgb colour) override;
  void Beep() override;
  void ApplyLayout() override;
  void Present(const kv::Rect& area) override;
  void ShowError(const std::string& message) override;
  void RoundEnteredHallOfFame(std::int64_t id) override;

  void BuildControls();
  void BuildBottomBar();
  void BuildOverlays();
  // The window's commands as actions with the player's keys, matched as the
  // desktop's shortcuts are.
  void BuildActions();
  void ApplySettings(const kv::Settings& settings);
  // Opens window modally and hands the focus back to the game afterwards.
  void RunModal(QDialog* window);
  void SetPause(RoundPause pause);
  // A round is on and the player, not a recording, plays it.
  bool RoundInPlay() const;
  void ReadGamepads();
  // The part of area that no panel covers, in the play area's coordinates.
  QRegion Uncovered(const kv::Rect& area) const;

  kv::GameSession& session_;
  std::optional<kv::ReplayPlayer> player_;
  bool replayFailed_ = false;
  kv::Bell& bell_;
  SecondaryWindows windows_;
  kv::Gamepads* gamepads_ = nullptr;
  kv::SettingsStore* settings_ = nullptr;
  kv::FocusLoss focusLoss_ = kv::FocusLoss::PausesRound;
  bool activatedBefore_ = false;
  bool shownBefore_ = false;
  RoundPause pause_ = RoundPause::Running;
  kv::ErrorDisplay errorDisplay_ = kv::ErrorDisplay::Box;
  kv::RoundInput input_;
  std::map<kv::InputCommand, QAction*> actions_;
  std::optional<kv::SessionSetup> watchSetup_;
  std::unique_ptr<kv::RoundWatching> watching_;
  kv::WatchPace watchPace_ = kv::WatchPace::AsPlayed;

  // Owned by Qt's parent chain.
  kv::PlayArea* playArea_ = nullptr;
  kv::DialogPanel* bottomBar_ = nullptr;
  kv::DialogLabel* helpButton_ = nullptr;
  kv::DialogLabel* startButton_ = nullptr;
  kv::DialogLabel* scoreLabel_ = nullptr;
  kv::DialogLabel* scoreValue_ = nullptr;
  kv::DialogLabel* hiscoreLabel_ = nullptr;
  kv::DialogLabel* hiscoreValue_ = nullptr;
  QLabel* gameOverBanner_ = nullptr;
  QLabel* stageIndicator_ = nullptr;
  kv::PauseOverlay* pauseOverlay_ = nullptr;
  QTimer* tickTimer_ = nullptr;
  // Each tick reads the gamepads. This stand-by reading takes over only when
  // the ticks have stopped (at the close or a replay's end) or wait (for an
  // error box), so that the windows in front still answer the pads.
  QTimer* standbyPadTimer_ = nullptr;

  kv::ScreenMode screenMode_ = kv::ScreenMode::Windowed;
  int windowScale_ = 1;
  // Where the window last stood outside full screen, and its ground there;
  // full screen shows black around the contents.
  QRect windowedGeometry_;
  QColor windowedGround_;
};

}  // namespace kv
