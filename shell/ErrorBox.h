// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every handler runs inside Guarded: an error leaving it is shown in the error
// box (the application title as caption, the message and "."), and the event
// loop goes on. No exception ever crosses the toolkit's event loop.

#include <exception>
#include <functional>
#include <string>

class QWidget;

namespace kv {

// Shows the error box for message, modally; returns when the player presses
// OK, which is the only way to close it.
void ShowErrorBox(const std::string& message);

// Runs handler; an exception that leaves it reaches the error box. Returns true
// when the handler ran to its end.
bool Guarded(const std::function<void()>& handler);

}  // namespace kv
