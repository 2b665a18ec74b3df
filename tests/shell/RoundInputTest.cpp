// SPDX-License-Identifier: GPL-3.0-or-later
// What a key release means to the rules, whatever keys the player chose and
// whatever layout is active: directions as their arrow codes, commands'
// keys as nothing, and the commands found by a key's place where the layout
// gives it no Latin letter.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QKeySequence>
#include <array>
#include <cstdint>
#include <optional>

#include "game/KeyCodes.h"
#include "shell/KeyBindings.h"
#include "shell/RoundInput.h"

namespace {

using kv::InputCommand;

// The desktop's codes (XKB keycodes) of a few keys of a PC keyboard.
constexpr std::uint32_t kCodeOfQ = 24;
constexpr std::uint32_t kCodeOfP = 33;
constexpr std::uint32_t kCodeOfA = 38;
constexpr std::uint32_t kCodeOfComma = 59;
constexpr std::uint32_t kCodeOfLeft = 113;
constexpr std::uint32_t kCodeOfUp = 111;

QKeyEvent Key(QEvent::Type type, int qtKey, std::uint32_t scanCode,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return QKeyEvent(type, qtKey, modifiers, scanCode, 0, 0);
}

// Presses and lets go of a key; what its release means.
kv::InputAction Typed(kv::RoundInput& input, int qtKey, std::uint32_t scanCode,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  input.NotePress(Key(QEvent::KeyPress, qtKey, scanCode, modifiers));
  return input.OfRelease(Key(QEvent::KeyRelease, qtKey, scanCode, modifiers));
}

kv::InputAction Release(std::uint16_t code) { return {InputCommand::KeyRelease, code}; }

// W A S D by their places: on AZERTY the same keys are named Z Q S D.
kv::KeyBindings LeftHandKeys() {
  kv::KeyBindings keys = kv::KeyBindings::Defaults();
  keys.SetKey(kv::Direction::Up, 0, {25, Qt::Key_W});
  keys.SetKey(kv::Direction::Left, 0, {kCodeOfA, Qt::Key_A});
  keys.SetKey(kv::Direction::Down, 0, {39, Qt::Key_S});
  keys.SetKey(kv::Direction::Right, 0, {40, Qt::Key_D});
  return keys;
}

TEST(RoundInputTest, ReleasesMeanWhatThePlayersKeysSay) {
  struct Case {
    const char* what;
    kv::KeyBindings keys;
    int qtKey;
    std::uint32_t scanCode;
    kv::InputAction expected;
  };
  const std::array<Case, 8> cases{{
      {"an arrow by default", kv::KeyBindings::Defaults(), Qt::Key_Left, kCodeOfLeft,
       Release(kv::kKeyLeft)},
      {"an arrow without a code", kv::KeyBindings::Defaults(), Qt::Key_Up, 0, Release(kv::kKeyUp)},
      {"a letter is any key", kv::KeyBindings::Defaults(), Qt::Key_A, kCodeOfA, Release('A')},
      {"a chosen key steers", LeftHandKeys(), Qt::Key_A, kCodeOfA, Release(kv::kKeyLeft)},
      {"by its place on AZERTY", LeftHandKeys(), Qt::Key_Q, kCodeOfA, Release(kv::kKeyLeft)},
      {"by its place on a Cyrillic layout", LeftHandKeys(), 0x424, kCodeOfA, Release(kv::kKeyLeft)},
      {"an arrow given away is any key", LeftHandKeys(), Qt::Key_Left, kCodeOfLeft,
       Release(kv::kKeyOther)},
      {"the second key, without a code", LeftHandKeys(), Qt::Key_Up, 0, Release(kv::kKeyOther)},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kv::RoundInput input(c.keys);
    EXPECT_EQ(Typed(input, c.qtKey, c.scanCode), c.expected);
  }
}

// A command's key, and the modifiers held for it, are no key releases; a
// release is the key its press named, whatever the keymap says meanwhile.
TEST(RoundInputTest, CommandKeysAndRenamedReleases) {
  kv::RoundInput input;
  input.NotePress(Key(QEvent::KeyPress, Qt::Key_Shift, 50, Qt::ShiftModifier));
  input.NotePress(Key(QEvent::KeyPress, Qt::Key_F1, 67, Qt::ShiftModifier));
  input.TakeLastPressAsCommand();
  EXPECT_EQ(input.OfRelease(Key(QEvent::KeyRelease, Qt::Key_F1, 67)), kv::InputAction{});
  EXPECT_EQ(input.OfRelease(Key(QEvent::KeyRelease, Qt::Key_Shift, 50)), kv::InputAction{});
  // Only that press: the next one of the same key is a key again.
  EXPECT_EQ(Typed(input, Qt::Key_F1, 67), Release(112));

  input.NotePress(Key(QEvent::KeyPress, Qt::Key_Up, kCodeOfUp));
  EXPECT_EQ(input.OfRelease(Key(QEvent::KeyRelease, Qt::Key_Escape, kCodeOfUp)),
            Release(kv::kKeyUp));
  // Return closed a window in front on its press: its release is that
  // window's.
  input.TakeAsCommands({{36, Qt::Key_Return}});
  EXPECT_EQ(input.OfRelease(Key(QEvent::KeyRelease, Qt::Key_Return, 36)), kv::InputAction{});
}

// Commands by the key's sequence, and by its place only where the layout
// names the key in another script.
TEST(RoundInputTest, CommandsByTheirKeysAndByPlace) {
  struct Case {
    const char* what;
    int qtKey;
    std::uint32_t scanCode;
    Qt::KeyboardModifiers modifiers;
    InputCommand expected;
  };
  const std::array<Case, 9> cases{{
      {"P", Qt::Key_P, kCodeOfP, Qt::NoModifier, InputCommand::Pause},
      {"Russian З at P's place", 0x417, kCodeOfP, Qt::NoModifier, InputCommand::Pause},
      {"Greek ς at Q's place with Ctrl", 0x3A3, kCodeOfQ, Qt::ControlModifier, InputCommand::Quit},
      {"Hebrew ת at comma's place with Ctrl", 0x5EA, kCodeOfComma, Qt::ControlModifier,
       InputCommand::Preferences},
      {"AZERTY's A at Q's place with Ctrl is no quit", Qt::Key_A, kCodeOfQ, Qt::ControlModifier,
       InputCommand::None},
      {"Greek ; at Q's place with Ctrl", Qt::Key_Semicolon, kCodeOfQ, Qt::ControlModifier,
       InputCommand::Quit},
      {"Hebrew / at Q's place alone is no key of a command", Qt::Key_Slash, kCodeOfQ,
       Qt::NoModifier, InputCommand::None},
      {"Shift+F1", Qt::Key_F1, 67, Qt::ShiftModifier, InputCommand::About},
      {"an arrow", Qt::Key_Left, kCodeOfLeft, Qt::NoModifier, InputCommand::None},
  }};
  const kv::RoundInput input;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QKeyEvent press = Key(QEvent::KeyPress, c.qtKey, c.scanCode, c.modifiers);
    InputCommand command = input.CommandOf(press);
    if (command == InputCommand::None) command = input.CommandByPlace(press);
    EXPECT_EQ(command, c.expected);
  }
}

// A key already held is found, and taken from its holder when it moves.
TEST(KeyBindingsTest, AKeyHeldElsewhereIsFoundAndMoved) {
  kv::KeyBindings keys = kv::KeyBindings::Defaults();
  const kv::PhysicalKey p{kCodeOfP, Qt::Key_P};
  const std::optional<kv::KeyHolder> holder = keys.HolderOf(p);
  ASSERT_TRUE(holder.has_value());
  EXPECT_EQ(holder->command, InputCommand::Pause);
  keys.Release(*holder, p);
  keys.SetKey(kv::Direction::Up, 1, p);
  EXPECT_EQ(keys.ShortcutsOf(InputCommand::Pause),
            QList<QKeySequence>{QKeySequence(Qt::Key_Pause)});
  EXPECT_EQ(keys.DirectionOf(kCodeOfP, Qt::Key_P), kv::Direction::Up);
  const std::optional<kv::KeyHolder> direction = keys.HolderOf(QKeySequence(Qt::Key_P));
  ASSERT_TRUE(direction.has_value());
  EXPECT_EQ(direction->direction, kv::Direction::Up);
  EXPECT_EQ(direction->slot, 1);
  EXPECT_FALSE(keys.HolderOf(QKeySequence(Qt::CTRL | Qt::Key_P)).has_value());
}

}  // namespace
