// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace kv {

// The running program's executable file, as the system reports it (not argv[0]).
std::string ExecutablePath();

}  // namespace kv
