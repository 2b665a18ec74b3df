// SPDX-License-Identifier: GPL-3.0-or-later
// Toolkit keys become the key codes the rules expect. The rules tell apart
// only the arrows, which steer, from any other key, which parks a waiting
// tank; so do these tests.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <ostream>
#include <string>

#include "game/KeyCodes.h"
#include "shell/VirtualKeys.h"

namespace {

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;

// The arrows steer, also from the number pad with Num Lock off and whatever
// modifier is held.
TEST(VirtualKeysTest, ArrowsSteerFromEitherKeyboard) {
  const struct {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    std::uint16_t expected;
  } cases[] = {
      {Qt::Key_Left, kNone, kv::kKeyLeft},   {Qt::Key_Up, kNone, kv::kKeyUp},
      {Qt::Key_Right, kNone, kv::kKeyRight}, {Qt::Key_Down, kNone, kv::kKeyDown},
      {Qt::Key_Left, kPad, kv::kKeyLeft},    {Qt::Key_Down, kPad | Qt::ShiftModifier, kv::kKeyDown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QKeySequence(c.qtKey | c.modifiers.toInt()).toString().toStdString());
    EXPECT_EQ(kv::VirtualKeyCode(c.qtKey, c.modifiers), c.expected);
  }
}

// Every other key is "any key": a code, never 0, never an arrow's. Among
// them the number pad's digits and operators, whose codes lie near the
// arrows', the keys the toolkit knows no code for, and the modifiers alone.
TEST(VirtualKeysTest, EveryOtherKeyIsAnyKeyNeverAnArrow) {
  const struct {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
  } cases[] = {
      {Qt::Key_A, kNone},
      {Qt::Key_Z, Qt::ShiftModifier},
      {Qt::Key_0, kNone},
      {Qt::Key_9, kNone},
      {Qt::Key_Exclam, Qt::ShiftModifier},
      {Qt::Key_0, kPad},
      {Qt::Key_8, kPad},
      {Qt::Key_9, kPad},
      {Qt::Key_Plus, kPad},
      {Qt::Key_Plus, kNone},
      {Qt::Key_Enter, kPad},
      {Qt::Key_Return, kNone},
      {Qt::Key_Space, kNone},
      {Qt::Key_Escape, kNone},
      {Qt::Key_Shift, Qt::ShiftModifier},
      {Qt::Key_Control, kNone},
      {Qt::Key_Alt, kNone},
      {Qt::Key_F1, kNone},
      {Qt::Key_F12, kNone},
      {Qt::Key_Minus, kNone},
      {Qt::Key_Underscore, Qt::ShiftModifier},
      {Qt::Key_Odiaeresis, kNone},
      {Qt::Key_unknown, kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QKeySequence(c.qtKey | c.modifiers.toInt()).toString().toStdString());
    const std::uint16_t code = kv::VirtualKeyCode(c.qtKey, c.modifiers);
    EXPECT_NE(code, 0);
    EXPECT_TRUE(code < kv::kKeyLeft || code > kv::kKeyDown) << code;
  }
}

}  // namespace
