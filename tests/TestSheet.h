// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small tile sheet of the tests that load one: the sessions, the
// recordings and the runner's.

#include <string>

namespace kv::test {

inline const std::string kTestSheet = std::string(KV_SOURCE_DIR) + "/tests/sim/TestSheet.bmp";

}  // namespace kv::test
