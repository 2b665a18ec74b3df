// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/KeyBindings.h"

#include <algorithm>
#include <utility>

#include "game/KeyCodes.h"

namespace kv {

namespace {

// Keeps the player's keys in two tables, one with two physical keys for each direction and one
// with a list of key sequences for each command, and answers what a key steers and who holds it.
// To move a key, ask HolderOf, pass its answer to Release, then call SetKey or SetShortcuts; the
// setters do not look for duplicates themselves. KeyLabels stands apart from the tables and only
// remembers which name each scan code last had, for display.
std::size_t IndexOf(Direction direction) { return static_cast<std::size_t>(direction); }

// The keys of a command, then the desktop's standard ones for it that are not
// among them already.
QList<QKeySequence> WithStandard(QList<QKeySequence> keys, QKeySequence::StandardKey standard) {
  for (const QKeySequence& key : QKeySequence::keyBindings(standard)) {
    // Where the desktop's key for New is Ctrl+N, the list Ctrl+N, F2 comes back unchanged.
    if (!key.isEmpty() && !keys.contains(key)) keys.append(key);
  }
  return keys;
}

// The key of a one-key sequence without modifiers, or 0.
int PlainKeyOf(const QKeySequence& shortcut) {
  if (shortcut.count() != 1) return 0;
  const QKeyCombination combination = shortcut[0];
  return combination.keyboardModifiers() == Qt::NoModifier ? int(combination.key()) : 0;
}

// A key's name for a player: "A", "←", "Space", "F11", in the player's language
// where the toolkit has one.
QString KeyName(int qtKey) {
  switch (qtKey) {
    case 0:
      return {};
    case Qt::Key_Left:
      return QStringLiteral("←");
    case Qt::Key_Up:
      return QStringLiteral("↑");
    case Qt::Key_Right:
      return QStringLiteral("→");
    case Qt::Key_Down:
      return QStringLiteral("↓");
    default:
      return QKeySequence(qtKey).toString(QKeySequence::NativeText);
  }
}

}  // namespace

std::uint16_t ArrowCode(Direction direction) {
  switch (direction) {
    case Direction::Left:
      return kKeyLeft;
    case Direction::Up:
      return kKeyUp;
    case Direction::Right:
      return kKeyRight;
    case Direction::Down:
      return kKeyDown;
  }
  // Reached only by a value outside the enumeration. Without a default case, the compiler can warn
  // when a direction is added and not handled above.
  return kKeyOther;
}

bool PhysicalKey::Matches(std::uint32_t otherScanCode, int otherQtKey) const {
  if (IsNone()) return false;
  // Two codes settle it alone, whatever the names: a key stored as code 38 named A matches code 38
  // named Q after a change of layout, but not code 24 named A.
  if (scanCode != 0 && otherScanCode != 0) return scanCode == otherScanCode;
  return qtKey != 0 && qtKey == otherQtKey;
}

// The direction keys get scan code 0, which makes Matches compare them by name, and the second
// slot of each direction stays empty.
KeyBindings KeyBindings::Defaults() {
  KeyBindings bindings;
  // The arrows are arrows on every layout, so they are matched by what they
  // are; a key the player chooses is matched by its place.
  bindings.directions_[IndexOf(Direction::Left)][0] = {0, Qt::Key_Left};
  bindings.directions_[IndexOf(Direction::Up)][0] = {0, Qt::Key_Up};
  bindings.directions_[IndexOf(Direction::Right)][0] = {0, Qt::Key_Right};
  bindings.directions_[IndexOf(Direction::Down)][0] = {0, Qt::Key_Down};
  auto& keys = bindings.shortcuts_;
  keys[InputCommand::Pause] = {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)};
  keys[InputCommand::NewGame] = WithStandard(
      {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)}, QKeySequence::New);
  keys[InputCommand::Help] = {QKeySequence(Qt::Key_F1)};
  keys[InputCommand::About] = {QKeySequence(Qt::SHIFT | Qt::Key_F1)};
  keys[InputCommand::HallOfFame] = {QKeySequence(Qt::CTRL | Qt::Key_H)};
  keys[InputCommand::FullScreen] =
      WithStandard({QKeySequence(Qt::Key_F11)}, QKeySequence::FullScreen);
  keys[InputCommand::Mute] = {QKeySequence(Qt::Key_M)};
  keys[InputCommand::Preferences] =
      WithStandard({QKeySequence(Qt::CTRL | Qt::Key_Comma)}, QKeySequence::Preferences);
  keys[InputCommand::Quit] = WithStandard({QKeySequence(Qt::CTRL | Qt::Key_Q)}, QKeySequence::Quit);
  return bindings;
}

// The slot must be 0 or 1; it is used as an array index without a check, here and in SetKey.
PhysicalKey KeyBindings::KeyOf(Direction direction, int slot) const {
  return directions_[IndexOf(direction)][static_cast<std::size_t>(slot)];
}

void KeyBindings::SetKey(Direction direction, int slot, PhysicalKey key) {
  directions_[IndexOf(direction)][static_cast<std::size_t>(slot)] = key;
}

// The first match wins, in the order of kDirections and then of slots, so a key set for both Left
// and Right would steer Left. Empty slots match nothing.
std::optional<Direction> KeyBindings::DirectionOf(std::uint32_t scanCode, int qtKey) const {
  for (const Direction direction : kDirections) {
    for (const PhysicalKey& key : directions_[IndexOf(direction)]) {
      if (key.Matches(scanCode, qtKey)) return direction;
    }
  }
  return std::nullopt;
}

QList<QKeySequence> KeyBindings::ShortcutsOf(InputCommand command) const {
  const auto found = shortcuts_.find(command);
  return found == shortcuts_.end() ? QList<QKeySequence>() : found->second;
}

void KeyBindings::SetShortcuts(InputCommand command, const QList<QKeySequence>& shortcuts) {
  shortcuts_[command] = shortcuts;
}

std::optional<KeyHolder> KeyBindings::HolderOf(PhysicalKey key) const {
  if (key.IsNone()) return std::nullopt;
  // Directions are searched before commands, so a key held by both is reported as the direction's.
  for (const Direction direction : kDirections) {
    for (int slot = 0; slot < kKeysPerDirection; ++slot) {
      const PhysicalKey held = KeyOf(direction, slot);
      if (held.Matches(key.scanCode, key.qtKey))
        return KeyHolder{direction, slot, InputCommand::None};
    }
  }
  for (const auto& [command, shortcuts] : shortcuts_) {
    for (const QKeySequence& shortcut : shortcuts) {
      if (PlainKeyOf(shortcut) == key.qtKey) return KeyHolder{std::nullopt, 0, command};
    }
  }
  return std::nullopt;
}

std::optional<KeyHolder> KeyBindings::HolderOf(const QKeySequence& shortcut) const {
  if (shortcut.isEmpty()) return std::nullopt;
  for (const auto& [command, shortcuts] : shortcuts_) {
    if (shortcuts.contains(shortcut)) return KeyHolder{std::nullopt, 0, command};
  }
  // A plain key may also steer. Looked up with scan code 0 it is compared by name, so the shortcut
  // A finds a direction whose key is stored as code 38 named A. Ctrl+A yields 0 here and cannot
  // clash with a direction.
  if (const int plain = PlainKeyOf(shortcut)) return HolderOf(PhysicalKey{0, plain});
  return std::nullopt;
}

void KeyBindings::Release(const KeyHolder& holder, PhysicalKey key) {
  // The slot is emptied whatever it holds now, so the holder must come from a HolderOf call made
  // since the last change.
  if (holder.direction) {
    SetKey(*holder.direction, holder.slot, {});
    return;
  }
  auto& shortcuts = shortcuts_[holder.command];
  shortcuts.removeIf([&key](const QKeySequence& shortcut) {
    // Releasing P from the list P, Pause leaves Pause. Ctrl+P counts as 0 and stays, even when the
    // key has no Qt name.
    return PlainKeyOf(shortcut) != 0 && PlainKeyOf(shortcut) == key.qtKey;
  });
}

void KeyBindings::Release(const KeyHolder& holder, const QKeySequence& shortcut) {
  if (holder.direction) {
    SetKey(*holder.direction, holder.slot, {});
    return;
  }
  shortcuts_[holder.command].removeAll(shortcut);
}

void KeyLabels::Remember(std::uint32_t scanCode, int qtKey) {
  // A later press overwrites the earlier name, so labels follow a change of layout; a press
  // without a code or a usable name leaves the last one standing.
  if (scanCode != 0 && qtKey != 0 && qtKey != Qt::Key_unknown) seen_[scanCode] = qtKey;
}

QString KeyLabels::LabelOf(PhysicalKey key) const {
  const auto seen = seen_.find(key.scanCode);
  // A key chosen as code 38 named A is shown as Q once code 38 has been pressed as Q, and as A
  // until then.
  return KeyName(key.scanCode != 0 && seen != seen_.end() ? seen->second : key.qtKey);
}

}  // namespace kv
