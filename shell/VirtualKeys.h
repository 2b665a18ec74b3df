// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys as the rules know them: the system's virtual-key codes
// (game/KeyCodes.h). The toolkit's native codes are X keysyms on Linux, so the mapping
// starts from the toolkit's own key names instead.

#include <Qt>
#include <cstdint>

#include "game/KeyCodes.h"

namespace kv {

// The virtual-key code of a released key. The keypad modifier picks the
// number pad's own codes for its digits and operators.
std::uint16_t VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace kv
