// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RoundInput.h"

#include <array>
#include <string>
#include <utility>

#include "game/KeyCodes.h"
#include "shell/VirtualKeys.h"

namespace kv {

namespace {

// Keys without a desktop code are known by their names, kept apart from the
// codes.
constexpr std::int64_t kByName = std::int64_t{1} << 32;

std::int64_t NameIdentity(int qtKey) { return kByName | static_cast<std::uint32_t>(qtKey); }

constexpr std::array kModifierKeys{Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta,
                                   Qt::Key_AltGr};

bool IsModifierKey(int qtKey) {
  for (const Qt::Key modifier : kModifierKeys) {
    if (qtKey == modifier) return true;
  }
  return false;
}

// The Latin keys of a US keyboard by the desktop's code for their place (an
// XKB keycode: the kernel's code plus 8), for layouts that give no Latin
// letters at all.
int UsKeyAt(std::uint32_t scanCode) {
  static constexpr std::array<std::pair<std::uint32_t, const char*>, 4> kRows{{
      {10, "1234567890-="},
      {24, "QWERTYUIOP[]"},
      {38, "ASDFGHJKL;'`"},
      {52, "ZXCVBNM,./"},
  }};
  for (const auto& [first, keys] : kRows) {
    const std::uint32_t length = static_cast<std::uint32_t>(std::char_traits<char>::length(keys));
    if (scanCode >= first && scanCode < first + length) return keys[scanCode - first];
  }
  return 0;
}

// A key the layout names by a letter of another script (Cyrillic, Greek,
// Hebrew...): neither Latin nor one of the named keys such as F1.
bool HasNonLatinName(int qtKey) {
  return qtKey == Qt::Key_unknown || (qtKey > 0x7E && qtKey < Qt::Key_Escape);
}

bool IsLatinLetter(int qtKey) { return qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z; }

// A chord whose key the layout names by a sign where a US keyboard has a
// letter: Greek and Hebrew layouts put ";" and "/" where Q is, and the
// desktop's shortcuts then find no Ctrl+Q in any of the layouts.
bool IsSignAtLetterPlace(Qt::KeyboardModifiers modifiers, int qtKey, int usKey) {
  const bool chord = modifiers.testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
  const bool sign = qtKey > ' ' && qtKey <= 0x7E && !IsLatinLetter(qtKey) &&
                    !(qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9);
  return chord && sign && IsLatinLetter(usKey);
}

}  // namespace

RoundInput::RoundInput(KeyBindings bindings) : bindings_(std::move(bindings)) {}

std::int64_t RoundInput::IdentityOf(const QKeyEvent& key) {
  const std::uint32_t scanCode = key.nativeScanCode();
  return scanCode != 0 ? std::int64_t{scanCode} : NameIdentity(key.key());
}

void RoundInput::NotePress(const QKeyEvent& press) {
  labels_.Remember(press.nativeScanCode(), press.key());
  if (press.isAutoRepeat()) return;
  // A new press is a key of its own: a command's key whose release went to a
  // window in front is forgotten here.
  lastPress_ = IdentityOf(press);
  down_[lastPress_] = {press.key(), press.modifiers(), false};
}

void RoundInput::TakeLastPressAsCommand() {
  const auto last = down_.find(lastPress_);
  if (last == down_.end()) return;
  last->second.command = true;
  const Qt::KeyboardModifiers held = last->second.modifiers;
  for (auto& [identity, key] : down_) {
    if (IsModifierKey(key.qtKey)) key.command = true;
  }
  // A modifier pressed before the window had the keyboard is known by name.
  const std::array<std::pair<Qt::KeyboardModifier, Qt::Key>, 4> modifiers{{
      {Qt::ShiftModifier, Qt::Key_Shift},
      {Qt::ControlModifier, Qt::Key_Control},
      {Qt::AltModifier, Qt::Key_Alt},
      {Qt::MetaModifier, Qt::Key_Meta},
  }};
  for (const auto& [modifier, key] : modifiers) {
    if (held.testFlag(modifier)) down_[NameIdentity(key)] = {key, {}, true};
  }
}

void RoundInput::TakeAsCommands(const std::vector<PhysicalKey>& keys) {
  for (const PhysicalKey& key : keys) {
    const std::int64_t identity =
        key.scanCode != 0 ? std::int64_t{key.scanCode} : NameIdentity(key.qtKey);
    down_[identity] = {key.qtKey, {}, true};
  }
}

InputCommand RoundInput::CommandOf(const QKeyEvent& press) const {
  return CommandOfKey(press.modifiers(), press.key());
}

InputCommand RoundInput::CommandByPlace(const QKeyEvent& press) const {
  const int usKey = UsKeyAt(press.nativeScanCode());
  if (usKey == 0) return InputCommand::None;
  const bool foreign =
      HasNonLatinName(press.key()) || IsSignAtLetterPlace(press.modifiers(), press.key(), usKey);
  return foreign ? CommandOfKey(press.modifiers(), usKey) : InputCommand::None;
}

InputCommand RoundInput::CommandOfKey(Qt::KeyboardModifiers modifiers, int qtKey) const {
  if (qtKey == 0 || qtKey == Qt::Key_unknown) return InputCommand::None;
  const QKeySequence key(
      QKeyCombination(modifiers & ~Qt::KeypadModifier, static_cast<Qt::Key>(qtKey)));
  for (const InputCommand command : kBindableCommands) {
    if (bindings_.ShortcutsOf(command).contains(key)) return command;
  }
  return InputCommand::None;
}

InputAction RoundInput::OfRelease(const QKeyEvent& release) {
  auto pressed = down_.find(IdentityOf(release));
  if (pressed == down_.end()) pressed = down_.find(NameIdentity(release.key()));
  // Pressed while another window had the keyboard: the release names it.
  PressedKey key{release.key(), release.modifiers(), false};
  if (pressed != down_.end()) {
    // Named as its press named it: a keymap handed over while the key is
    // down (a second keyboard, a layout switched, a tool that types) names
    // the same key differently at its release.
    key = pressed->second;
    if (!release.isAutoRepeat()) down_.erase(pressed);
  }
  // A command's key is no move, and a held key's repeats are none either.
  if (key.command || release.isAutoRepeat()) return {};
  return {InputCommand::KeyRelease, CodeOf(release.nativeScanCode(), key)};
}

std::uint16_t RoundInput::CodeOf(std::uint32_t scanCode, const PressedKey& key) const {
  if (const std::optional<Direction> direction = bindings_.DirectionOf(scanCode, key.qtKey)) {
    return ArrowCode(*direction);
  }
  // An arrow the player gave no direction to is any key, as every other.
  const std::uint16_t code = VirtualKeyCode(key.qtKey, key.modifiers);
  return code >= kKeyLeft && code <= kKeyDown ? kKeyOther : code;
}

}  // namespace kv
