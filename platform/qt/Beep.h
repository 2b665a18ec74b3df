// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kv {

// The system's simple beep. Never blocks; on a machine without sound it plays
// nothing and reports nothing.
void SystemBeep();

}  // namespace kv
