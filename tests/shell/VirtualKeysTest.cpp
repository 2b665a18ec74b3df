// SPDX-License-Identifier: GPL-3.0-or-later
// Toolkit keys become the system's virtual-key codes the rules expect.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "shell/VirtualKeys.h"

namespace {

struct KeyCase {
  const char* name;
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  std::uint16_t expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class VirtualKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeysTest, MapsToTheSystemCode) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(kv::VirtualKeyCode(c.qtKey, c.modifiers), c.expected);
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeysTest,
    ::testing::Values(
        // The arrows steer, also from the number pad with Num Lock off.
        KeyCase{"Left", Qt::Key_Left, kNone, 37}, KeyCase{"Up", Qt::Key_Up, kNone, 38},
        KeyCase{"Right", Qt::Key_Right, kNone, 39}, KeyCase{"Down", Qt::Key_Down, kNone, 40},
        KeyCase{"KeypadLeft", Qt::Key_Left, kPad, 37},
        KeyCase{"KeypadShiftDown", Qt::Key_Down, kPad | Qt::ShiftModifier, 40},
        // Letters and digits are their characters; modifiers do not change them.
        KeyCase{"A", Qt::Key_A, kNone, 'A'}, KeyCase{"ShiftZ", Qt::Key_Z, Qt::ShiftModifier, 'Z'},
        KeyCase{"Digit0", Qt::Key_0, kNone, '0'}, KeyCase{"Digit9", Qt::Key_9, kNone, '9'},
        KeyCase{"ShiftedOne", Qt::Key_Exclam, Qt::ShiftModifier, '1'},
        // The number pad has codes of its own.
        KeyCase{"Keypad0", Qt::Key_0, kPad, 0x60}, KeyCase{"Keypad9", Qt::Key_9, kPad, 0x69},
        KeyCase{"KeypadPlus", Qt::Key_Plus, kPad, 0x6B}, KeyCase{"Plus", Qt::Key_Plus, kNone, 187},
        KeyCase{"KeypadEnter", Qt::Key_Enter, kPad, 13},
        KeyCase{"Return", Qt::Key_Return, kNone, 13}, KeyCase{"Space", Qt::Key_Space, kNone, 32},
        KeyCase{"Escape", Qt::Key_Escape, kNone, 27},
        KeyCase{"Shift", Qt::Key_Shift, Qt::ShiftModifier, 16},
        KeyCase{"Control", Qt::Key_Control, kNone, 17}, KeyCase{"Alt", Qt::Key_Alt, kNone, 18},
        KeyCase{"F1", Qt::Key_F1, kNone, 112}, KeyCase{"F12", Qt::Key_F12, kNone, 123},
        KeyCase{"Minus", Qt::Key_Minus, kNone, 189},
        KeyCase{"ShiftedMinus", Qt::Key_Underscore, Qt::ShiftModifier, 189},
        // Keys without a code of their own still count as a key release.
        KeyCase{"Odiaeresis", Qt::Key_Odiaeresis, kNone, kv::kKeyOther},
        KeyCase{"Unknown", Qt::Key_unknown, kNone, kv::kKeyOther}),
    [](const ::testing::TestParamInfo<KeyCase>& testInfo) {
      return std::string(testInfo.param.name);
    });

}  // namespace
