// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every way the program ends, in one place (HACKING.md, "How the program
// ends", tells the whole story):
// - the player closes the game window: the event loop ends, main returns;
// - SIGTERM (a logout or shutdown), SIGHUP (a closed terminal), SIGINT
//   (Ctrl+C): the windows close as the game window's close does, then the
//   program ends killed by that same signal, so that whoever started it
//   learns why (a shell shows 128 plus its number). What goes wrong in that
//   close goes to standard error, not to an error box that nobody may be
//   there to answer. One that the program was started ignoring (nohup, a
//   script's background job) stays ignored;
// - the toolkit's exit() when the X server goes ("The X11 connection
//   broke"): the game is closed quietly at exit;
// - whatever leaves no code of ours to run (SIGKILL, a Wayland compositor
//   that goes, a crash): the best score is on disk already, written as it
//   was reached, and the recording holds whole lines only.
// On X11 the session manager's request to save writes the best score too.

#include <QObject>
#include <QSocketNotifier>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace kv {

class GameSession;
class GameWindow;

// A write to a pipe or socket whose reader has gone (a recording's, or the
// display connection's once the server has died) fails with EPIPE instead of
// ending the program unsaved. For the whole program, before anything writes.
void IgnoreBrokenPipes();

// For one program and one game window at a time.
class ProgramEnding : public QObject {
  Q_OBJECT

 public:
  // From now until this object goes the endings above close game, which
  // window shows. Both must outlive this object; the application object must
  // exist.
  ProgramEnding(GameWindow& window, GameSession& game);
  ProgramEnding(const ProgramEnding&) = delete;
  ProgramEnding& operator=(const ProgramEnding&) = delete;
  ~ProgramEnding() override;

  // The signal that ended the event loop, if one did.
  std::optional<int> EndingSignal() const { return endingSignal_; }

 private:
  void OnSignal();

  GameWindow& window_;
  GameSession& game_;
  // The handler writes the signal's number into the first socket; the
  // notifier reads it from the second in the event loop.
  std::array<int, 2> sockets_{-1, -1};
  // The signals whose handler this object set, and gives back at its end.
  std::vector<int> handledSignals_;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::optional<int> endingSignal_;
};

// Ends the program as killed by `signal`, everything of the game done: the
// default action of the signal, raised again.
[[noreturn]] void EndBySignal(int signal);

}  // namespace kv
