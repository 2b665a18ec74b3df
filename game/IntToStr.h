// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as the captions show them: decimal, "-" before negatives.

#include <cstdint>
#include <string>

namespace kv {

inline std::string IntToStr(std::int64_t value) { return std::to_string(value); }

}  // namespace kv
