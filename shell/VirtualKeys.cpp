// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/VirtualKeys.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kv {

namespace {

using KeyPair = std::pair<int, std::uint16_t>;

// Keys whose virtual-key code is not their character. Shifted symbols share
// the code of the key they lie on (US layout), as the system reports them.
constexpr std::array kNamedKeys{
    KeyPair{Qt::Key_Backspace, 8},      KeyPair{Qt::Key_Tab, 9},
    KeyPair{Qt::Key_Backtab, 9},        KeyPair{Qt::Key_Clear, 12},
    KeyPair{Qt::Key_Return, 13},        KeyPair{Qt::Key_Enter, 13},
    KeyPair{Qt::Key_Shift, 16},         KeyPair{Qt::Key_Control, 17},
    KeyPair{Qt::Key_Alt, 18},           KeyPair{Qt::Key_AltGr, 18},
    KeyPair{Qt::Key_Pause, 19},         KeyPair{Qt::Key_CapsLock, 20},
    KeyPair{Qt::Key_Escape, 27},        KeyPair{Qt::Key_Space, 32},
    KeyPair{Qt::Key_PageUp, 33},        KeyPair{Qt::Key_PageDown, 34},
    KeyPair{Qt::Key_End, 35},           KeyPair{Qt::Key_Home, 36},
    KeyPair{Qt::Key_Left, kKeyLeft},    KeyPair{Qt::Key_Up, kKeyUp},
    KeyPair{Qt::Key_Right, kKeyRight},  KeyPair{Qt::Key_Down, kKeyDown},
    KeyPair{Qt::Key_Select, 41},        KeyPair{Qt::Key_Print, 44},
    KeyPair{Qt::Key_SysReq, 44},        KeyPair{Qt::Key_Insert, 45},
    KeyPair{Qt::Key_Delete, 46},        KeyPair{Qt::Key_Help, 47},
    KeyPair{Qt::Key_Meta, 91},          KeyPair{Qt::Key_Super_L, 91},
    KeyPair{Qt::Key_Super_R, 92},       KeyPair{Qt::Key_Menu, 93},
    KeyPair{Qt::Key_NumLock, 144},      KeyPair{Qt::Key_ScrollLock, 145},
    KeyPair{Qt::Key_Semicolon, 186},    KeyPair{Qt::Key_Colon, 186},
    KeyPair{Qt::Key_Equal, 187},        KeyPair{Qt::Key_Plus, 187},
    KeyPair{Qt::Key_Comma, 188},        KeyPair{Qt::Key_Less, 188},
    KeyPair{Qt::Key_Minus, 189},        KeyPair{Qt::Key_Underscore, 189},
    KeyPair{Qt::Key_Period, 190},       KeyPair{Qt::Key_Greater, 190},
    KeyPair{Qt::Key_Slash, 191},        KeyPair{Qt::Key_Question, 191},
    KeyPair{Qt::Key_QuoteLeft, 192},    KeyPair{Qt::Key_AsciiTilde, 192},
    KeyPair{Qt::Key_BracketLeft, 219},  KeyPair{Qt::Key_BraceLeft, 219},
    KeyPair{Qt::Key_Backslash, 220},    KeyPair{Qt::Key_Bar, 220},
    KeyPair{Qt::Key_BracketRight, 221}, KeyPair{Qt::Key_BraceRight, 221},
    KeyPair{Qt::Key_Apostrophe, 222},   KeyPair{Qt::Key_QuoteDbl, 222},
    KeyPair{Qt::Key_Exclam, '1'},       KeyPair{Qt::Key_At, '2'},
    KeyPair{Qt::Key_NumberSign, '3'},   KeyPair{Qt::Key_Dollar, '4'},
    KeyPair{Qt::Key_Percent, '5'},      KeyPair{Qt::Key_AsciiCircum, '6'},
    KeyPair{Qt::Key_Ampersand, '7'},    KeyPair{Qt::Key_Asterisk, '8'},
    KeyPair{Qt::Key_ParenLeft, '9'},    KeyPair{Qt::Key_ParenRight, '0'},
};

// The number pad's operators, which the system tells apart from the main
// keyboard's.
constexpr std::array kKeypadKeys{
    KeyPair{Qt::Key_Asterisk, 0x6A}, KeyPair{Qt::Key_Plus, 0x6B},  KeyPair{Qt::Key_Minus, 0x6D},
    KeyPair{Qt::Key_Period, 0x6E},   KeyPair{Qt::Key_Comma, 0x6E}, KeyPair{Qt::Key_Slash, 0x6F},
};

// The pad's digit codes run on from here without a gap: 7 on the pad gives 0x60 + 7 = 0x67.
constexpr std::uint16_t kFirstKeypadDigit = 0x60;
constexpr std::uint16_t kFirstFunctionKey = 112;
// F1 to F24 map to 112 to 135; a higher function key is in neither table and ends as kKeyOther.
constexpr int kFunctionKeyCount = 24;

// Searches the table from the front and returns the code of the first match, or 0 when the key is
// absent. The caller takes 0 as a miss, so no entry may carry the code 0.
template <std::size_t N>
std::uint16_t Find(const std::array<KeyPair, N>& table, int qtKey) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [qtKey](const KeyPair& pair) { return pair.first == qtKey; });
  return found == table.end() ? 0 : found->second;
}

}  // namespace

// Codes that can be computed come first, then the pad's table, then the named keys; what none of
// them covers becomes kKeyOther. Apart from the keypad flag the modifiers are ignored, since a
// shifted key already arrives under its own name: Shift+1 on a US layout comes as Key_Exclam,
// which kNamedKeys maps back to '1'.
std::uint16_t VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  // A 7 gives '0' + 7 = 55 on the main keyboard and 103 on the pad.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
    const int digit = qtKey - Qt::Key_0;
    return static_cast<std::uint16_t>(keypad ? kFirstKeypadDigit + digit : '0' + digit);
  }
  // The toolkit names letters by their capitals, as the system does.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<std::uint16_t>(qtKey);
  if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeyCount) {
    return static_cast<std::uint16_t>(kFirstFunctionKey + (qtKey - Qt::Key_F1));
  }
  // Asked before kNamedKeys because both tables hold the operators: plus is 0x6B on the pad but
  // 187 on the main keyboard. A pad key missing here, such as Enter or an arrow, falls through to
  // the general table and gets the same code as its twin on the main keyboard.
  if (keypad) {
    if (const std::uint16_t code = Find(kKeypadKeys, qtKey)) return code;
  }
  if (const std::uint16_t code = Find(kNamedKeys, qtKey)) return code;
  // A key without an entry, an accented letter for instance, still gets a code to pass on.
  return kKeyOther;
}

}  // namespace kv
