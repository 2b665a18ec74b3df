// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kv {

// The system's simple beep: the X bell on X11, and on every platform the
// desktop's bell sound through the sound server. Never blocks, not even on a
// frozen sound server; on a machine without sound it plays nothing and
// reports nothing.
void SystemBeep();

}  // namespace kv
