// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a key or a gamepad button asks of the game: one kind of action for
// both, decided in one place (shell/RoundInput.h for keys, PadActionOf for
// buttons), then carried out by the game window or by the window in front of
// it. The rules only ever see the key code of a Steer or Confirm action, or of
// a plain key release.

#include <cstdint>

class QWidget;

namespace kv {

// Named so as not to be taken for a recording's commands (session/ScriptReader.h).
enum class InputCommand {
  None,
  // A key release for the rules: a direction (an arrow code), or "any key".
  KeyRelease,
  // A direction from a pad; the key is its arrow code. A window in front
  // moves through its controls with it.
  Steer,
  // A pad's face button: OK, or GAME on the title screen; in a round, any key
  // (the key is the button's own code).
  Confirm,
  // A pad's Start: pauses and resumes the round in play, begins one when none
  // is; closes the window in front.
  StartOrPause,
  // The window commands, each from its keys (shell/KeyBindings.h) and some
  // from a pad button.
  NewGame,
  Pause,
  Help,
  About,
  HallOfFame,
  FullScreen,
  Preferences,
  Quit,
  Mute,
};

struct InputAction {
  InputCommand command = InputCommand::None;
  // The key code the rules are handed (game/KeyCodes.h), or 0 for none.
  std::uint16_t key = 0;
  bool operator==(const InputAction&) const = default;
};

// A window that answers the gamepad's actions while it is the modal window in
// front of the game.
class CommandTarget {
 public:
  virtual void OnCommand(const InputAction& action) = 0;

 protected:
  ~CommandTarget() = default;
};

// Hands action to window, if it is a CommandTarget, once the event loop turns
// again: an action may open a modal window of its own, whose loop must not
// run inside the handler that read the button.
void SendCommand(QWidget& window, const InputAction& action);

}  // namespace kv
