// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's keys: which keys steer, and which open the game window's
// commands. One table, a copyable value, read by the game window's input
// (shell/RoundInput.h), edited in Preferences and kept in the settings file.
//
// The four directions are kept by the key's place on the keyboard, the
// desktop's code for the key (the scan code Qt passes on: on X11 and Wayland
// the XKB keycode), so that the same four keys steer whatever layout is
// active; the rules still see them as the arrow codes. The commands are key
// sequences, matched as the desktop's own shortcuts are.

#include <QKeySequence>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "shell/InputAction.h"

namespace kv {

enum class Direction { Left, Up, Right, Down };
inline constexpr std::array<Direction, 4> kDirections{Direction::Left, Direction::Up,
                                                      Direction::Right, Direction::Down};
// Each direction has a first and a second key.
inline constexpr int kKeysPerDirection = 2;

// The commands that keys can be given to besides the directions, in the order
// Preferences lists them.
inline constexpr std::array<InputCommand, 9> kBindableCommands{
    InputCommand::Pause, InputCommand::NewGame,     InputCommand::Help,
    InputCommand::About, InputCommand::HallOfFame,  InputCommand::FullScreen,
    InputCommand::Mute,  InputCommand::Preferences, InputCommand::Quit};

// The arrow code the rules see for a direction.
std::uint16_t ArrowCode(Direction direction);

// A key by its place: the desktop's code for it, and the key Qt named it when
// it was chosen. Where no code comes with a key (Qt's offscreen platform, a
// made-up event), the name stands in for it.
struct PhysicalKey {
  std::uint32_t scanCode = 0;
  int qtKey = 0;
  bool IsNone() const { return scanCode == 0 && qtKey == 0; }
  // The same key: by code where both have one, else by name.
  bool Matches(std::uint32_t otherScanCode, int otherQtKey) const;
  bool operator==(const PhysicalKey&) const = default;
};

// Who holds a key: a direction's slot or a command.
struct KeyHolder {
  std::optional<Direction> direction;
  int slot = 0;
  InputCommand command = InputCommand::None;
  bool operator==(const KeyHolder&) const = default;
};

class KeyBindings {
 public:
  // The arrows steer; P and Pause pause; Ctrl+N and F2 begin a round; F1 help,
  // Shift+F1 About, Ctrl+H the hall of fame, F11 full screen, M mutes the
  // bell, Ctrl+, Preferences, Ctrl+Q quits; with the desktop's own standard
  // sequences for the commands that have one.
  static KeyBindings Defaults();

  PhysicalKey KeyOf(Direction direction, int slot) const;
  void SetKey(Direction direction, int slot, PhysicalKey key);
  // The direction a key steers, if it steers.
  std::optional<Direction> DirectionOf(std::uint32_t scanCode, int qtKey) const;

  QList<QKeySequence> ShortcutsOf(InputCommand command) const;
  void SetShortcuts(InputCommand command, const QList<QKeySequence>& shortcuts);

  // Who holds key already, if anyone: for asking before it moves. A key
  // without modifiers held by a command counts, and so does a direction's.
  std::optional<KeyHolder> HolderOf(PhysicalKey key) const;
  std::optional<KeyHolder> HolderOf(const QKeySequence& shortcut) const;
  // Takes key away from whoever holds it.
  void Release(const KeyHolder& holder, PhysicalKey key);
  void Release(const KeyHolder& holder, const QKeySequence& shortcut);

  bool operator==(const KeyBindings&) const = default;

 private:
  std::array<std::array<PhysicalKey, kKeysPerDirection>, kDirections.size()> directions_{};
  std::map<InputCommand, QList<QKeySequence>> shortcuts_;
};

// What to show for a key: the label the active layout gives it, as the keys
// pressed in the game's windows show it, else the name it had when it was
// chosen. The game window's input notes every press.
class KeyLabels {
 public:
  void Remember(std::uint32_t scanCode, int qtKey);
  QString LabelOf(PhysicalKey key) const;

 private:
  std::map<std::uint32_t, int> seen_;
};

}  // namespace kv
