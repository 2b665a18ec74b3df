// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kv {

// Who draws the title bars of a native Wayland client's windows.
enum class TitleBars {
  // The compositor offers to draw them (xdg-decoration), and Qt asks it to:
  // its title bar offers nothing a window does not allow, such as
  // maximising a window of fixed size.
  Compositor,
  // Qt draws its own, as it does where the compositor offers nothing, with
  // minimise, maximise and close on every window; also the answer when the
  // compositor cannot be asked.
  Program,
};

// Asks the Wayland compositor the program runs on, over a short connection of
// its own. Qt 6.4 gives no public way to its own connection; the compositor
// offers every client the same globals, so a second one sees what Qt's sees.
TitleBars WaylandTitleBars();

}  // namespace kv
