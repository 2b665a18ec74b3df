// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kv {

// The system's simple beep: the X bell on X11, and on every platform the
// desktop's bell sound through the sound server. Never blocks, not even on a
// frozen sound server; on a machine without sound it plays nothing and
// reports nothing.
//
// volumePercent is the loudness in percent of the desktop's own bell: 100 is
// the desktop's level, 50 half its amplitude, 0 (or less) nothing at all.
// More than 100 counts as 100. Qt rings the X bell at its full loudness
// only, so it rings at 100 alone: below that it would sound at the desktop's
// level over the quieter bell.
void SystemBeep(int volumePercent);

}  // namespace kv
