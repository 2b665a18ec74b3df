// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window's keys, from the press to what the release means. One
// place decides what a key release is: a key release for the rules (a
// direction as its arrow code, whatever key the player gave it, or "any
// key"), or nothing, because its press was one of the window's commands or
// belonged to another window, or because the key only repeats.
//
// The commands themselves are matched by Qt's shortcut machinery, which also
// finds a Latin layout beside the active one (Ctrl+Q on "ru,us"); with no
// Latin layout at all, CommandByPlace finds them by the key's place.

#include <QKeyEvent>
#include <QKeySequence>
#include <cstdint>
#include <map>
#include <vector>

#include "shell/InputAction.h"
#include "shell/KeyBindings.h"

namespace kv {

class RoundInput {
 public:
  explicit RoundInput(KeyBindings bindings = KeyBindings::Defaults());

  const KeyBindings& Bindings() const { return bindings_; }
  void SetBindings(const KeyBindings& bindings) { bindings_ = bindings; }
  const KeyLabels& Labels() const { return labels_; }

  // Every press the window sees, before the shortcuts are tried.
  void NotePress(const QKeyEvent& press);
  // The press noted last was a command's, and so are the modifiers held for
  // it (Shift let go after Shift+F1 parks no tank).
  void TakeLastPressAsCommand();
  // Keys still down that another window saw pressed: their releases belong
  // to it.
  void TakeAsCommands(const std::vector<PhysicalKey>& keys);

  // The command whose keys a press is, matched as the desktop's shortcuts
  // match them; InputCommand::None for any other key.
  InputCommand CommandOf(const QKeyEvent& press) const;
  // The command a press names by its place on a US keyboard, for layouts
  // that give its key no Latin letter (or, in a chord with Ctrl or Alt, a
  // sign where a US keyboard has a letter): InputCommand::None when there is
  // none, or when the layout gives the key a Latin letter of its own.
  InputCommand CommandByPlace(const QKeyEvent& press) const;

  // What a release means: a KeyRelease with its key code, or InputCommand::None.
  InputAction OfRelease(const QKeyEvent& release);

 private:
  struct PressedKey {
    int qtKey = 0;
    Qt::KeyboardModifiers modifiers;
    bool command = false;
  };
  // A key's identity while it is down: the desktop's code for it, or its name
  // where the event carries no code.
  static std::int64_t IdentityOf(const QKeyEvent& key);
  InputCommand CommandOfKey(Qt::KeyboardModifiers modifiers, int qtKey) const;
  // The key code the rules get for a key that steers nowhere.
  std::uint16_t CodeOf(std::uint32_t scanCode, const PressedKey& key) const;

  KeyBindings bindings_;
  KeyLabels labels_;
  std::map<std::int64_t, PressedKey> down_;
  std::int64_t lastPress_ = 0;
};

}  // namespace kv
