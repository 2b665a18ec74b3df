// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where every tank begins its crossing: the middle of the near bank, on the
// bridge. START, a fall and a docking all put the tank back here.

#include <cstdint>

namespace kv {

constexpr std::int32_t kTankStartX = 224;
constexpr std::int32_t kTankStartY = 400;

}  // namespace kv
