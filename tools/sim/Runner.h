// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kervandal-sim from its arguments to its exit status.

#include <iosfwd>
#include <string>
#include <vector>

namespace kv::sim {

constexpr int kExitDone = 0;
// The sheet did not load, a write failed, or a checked replay differs.
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;  // a bad command line or script

// The whole program: options, script, the creation handler, the commands.
int RunSim(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err);

}  // namespace kv::sim
