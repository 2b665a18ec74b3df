// Toolkit keys become the system's virtual-key codes the rules expect.
#include <gtest/gtest.h>

#include "shell/VirtualKeys.h"

namespace {

struct KeyCase {
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  std::uint16_t expected;
};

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
        KeyCase{Qt::Key_Left, kNone, 37}, KeyCase{Qt::Key_Up, kNone, 38},
        KeyCase{Qt::Key_Right, kNone, 39}, KeyCase{Qt::Key_Down, kNone, 40},
        KeyCase{Qt::Key_Left, kPad, 37}, KeyCase{Qt::Key_Down, kPad | Qt::ShiftModifier, 40},
        // Letters and digits are their characters; modifiers do not change them.
        KeyCase{Qt::Key_A, kNone, 'A'}, KeyCase{Qt::Key_Z, Qt::ShiftModifier, 'Z'},
        KeyCase{Qt::Key_0, kNone, '0'}, KeyCase{Qt::Key_9, kNone, '9'},
        KeyCase{Qt::Key_Exclam, Qt::ShiftModifier, '1'},
        // The number pad has codes of its own.
        KeyCase{Qt::Key_0, kPad, 0x60}, KeyCase{Qt::Key_9, kPad, 0x69},
        KeyCase{Qt::Key_Plus, kPad, 0x6B}, KeyCase{Qt::Key_Plus, kNone, 187},
        KeyCase{Qt::Key_Enter, kPad, 13}, KeyCase{Qt::Key_Return, kNone, 13},
        KeyCase{Qt::Key_Space, kNone, 32}, KeyCase{Qt::Key_Escape, kNone, 27},
        KeyCase{Qt::Key_Shift, Qt::ShiftModifier, 16}, KeyCase{Qt::Key_Control, kNone, 17},
        KeyCase{Qt::Key_Alt, kNone, 18}, KeyCase{Qt::Key_F1, kNone, 112},
        KeyCase{Qt::Key_F12, kNone, 123}, KeyCase{Qt::Key_Minus, kNone, 189},
        KeyCase{Qt::Key_Underscore, Qt::ShiftModifier, 189},
        // Keys without a code of their own still count as a key release.
        KeyCase{Qt::Key_Odiaeresis, kNone, kv::kKeyOther},
        KeyCase{Qt::Key_unknown, kNone, kv::kKeyOther}));

}  // namespace
