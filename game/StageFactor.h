// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stage as a signed factor, widened before any arithmetic touches it: the
// steps, pushes, penalties and awards all grow with the stage.

#include <cstdint>

namespace kv {

constexpr std::int32_t StageFactor(std::uint8_t stage) { return static_cast<std::int32_t>(stage); }

}  // namespace kv
