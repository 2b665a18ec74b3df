// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kv {

// The application title: the taskbar entry's text and the error box's caption.
constexpr const char* kApplicationTitle = "Dax_K";

}  // namespace kv
