// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bar along the bottom edge of the game window and of the title screen.

namespace kv {

constexpr int kBarHeight = 30;

}  // namespace kv
