// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys as the rules know them: the system's virtual-key codes (37-40 for the
// arrows). The toolkit's native codes are X keysyms on Linux, so the mapping
// starts from the toolkit's own key names instead.

#include <Qt>
#include <cstdint>

namespace kv {

// Stands for every key without a virtual-key code of its own. Never 0, since
// any key release counts, for instance to park a tank on the far bank.
constexpr std::uint16_t kKeyOther = 0xFF;

// The virtual-key code of a released key. The keypad modifier picks the
// number pad's own codes for its digits and operators.
std::uint16_t VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace kv
