// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window: the play area, the bottom bar with START, the score
// displays and "?", the stage indicator and the Game Over overlay. It shows
// the one game session, which the program owns: it connects the timer, the
// key releases and the labels to its handlers, and shows what the session
// asks it to show. It pauses a round: no tick runs then, so the rules, and a
// recording, see nothing of a pause.

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "session/GameSession.h"
#include "session/ReplayPlayer.h"
#include "session/ScriptReader.h"
#include "session/SessionHost.h"
#include "shell/Bell.h"
#include "shell/DialogControls.h"
#include "shell/PadCommands.h"

class QDialog;

namespace kv {

class PauseOverlay;
class PlayArea;

// Whether a round waits for its player.
enum class RoundPause { Running, Paused };

// The windows the game window opens: the title screen at its first
// activation, the help and About windows from "?". They must outlive the game
// window; one that is missing is not opened.
struct SecondaryWindows {
  QDialog* titleScreen = nullptr;
  QDialog* helpWindow = nullptr;
  QDialog* aboutWindow = nullptr;
};

class GameWindow : public QWidget, public kv::SessionHost {
  Q_OBJECT

 public:
  // Shows session, which is not created yet, and runs its creation. The
  // session and the bell must outlive the window; the window hands the
  // session back when it goes, so that the program can still close it.
  GameWindow(kv::GameSession& session, kv::Bell& bell, QWidget* parent = nullptr);
  ~GameWindow() override;

  void SetSecondaryWindows(const SecondaryWindows& windows) { windows_ = windows; }
  // Reads gamepads from now on, beside the keyboard: their releases reach the
  // game on the tick after them, or the modal window in front. The gamepads
  // must outlive the window.
  void UseGamepads(kv::Gamepads& gamepads);

  // From now on the window plays a recording back instead of the player, as
  // it reads it: one step on each tick of the timer, which stops at its end
  // so that the last frame stays. No title screen opens, and no key release
  // or START of the player reaches the game. A bad line that it reaches stops
  // the replay there, with the error box, and the program then fails.
  void Replay(kv::ReplayPlayer player);

  // EXIT_SUCCESS, or EXIT_FAILURE once creation, the score file's write at
  // close or the replay has failed: the program then ends with that status.
  int ExitStatus() const;

  // The close of a program that ends without its windows: the recording
  // finished and the best score saved, nothing shown. Returns what went
  // wrong, if anything.
  std::optional<std::string> CloseQuietly() { return session_.CloseQuietly(); }
  // Writes a best score that the score file does not hold yet.
  void SaveNewHiscore() { session_.SaveNewHiscore(); }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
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
  void OnPadAction(kv::PadAction action);
  // P, the Pause key and a pad's Start in a round.
  void TogglePause();
  // Focus lost to another program, minimised or hidden.
  void PauseRound();

  // kv::SessionHost: what the session asks of the window.
  void ShowCaption(kv::CaptionId id, const std::string& text) override;
  void ShowGameOver(kv::Visibility visibility) override;
  void ShowStartColour(kv::Rgb colour) override;
  void Beep() override;
  void ApplyLayout() override;
  void Present(const kv::Rect& area) override;
  void ShowError(const std::string& message) override;

  void BuildControls();
  void BuildBottomBar();
  void BuildOverlays();
  // Opens window modally and hands the focus back to the game afterwards.
  void RunModal(QDialog* window);
  // The window's own keys, taken on their press: true when key was one.
  bool TakeWindowKey(const QKeyEvent& key);
  // A key as its press named it, for its release.
  struct PressedKey {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
  };
  void RememberPress(const QKeyEvent& press);
  PressedKey KeyOfRelease(const QKeyEvent& release);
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
  bool activatedBefore_ = false;
  bool shownBefore_ = false;
  RoundPause pause_ = RoundPause::Running;
  // The keys whose press was one of the window's own commands: their
  // releases are no key releases of a round.
  std::set<int> windowKeysDown_;
  // The keys pressed in this window by the desktop's code for the key itself.
  // A keymap handed over while a key is down (a second keyboard, a layout
  // switched, a tool that types) names the same key differently at its
  // release; the release is still the key that was pressed.
  std::map<quint32, PressedKey> pressedKeys_;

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
};

}  // namespace kv
