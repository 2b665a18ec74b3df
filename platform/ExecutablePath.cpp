// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ExecutablePath.h"

#include <filesystem>
#include <string_view>

namespace kv {

std::string ExecutablePath() {
  std::string path = std::filesystem::read_symlink("/proc/self/exe").string();
  // An update that replaces the program while it runs leaves the old file
  // unlinked, and the system marks its name; the score file still belongs
  // beside the program's name.
  constexpr std::string_view kDeleted = " (deleted)";
  if (path.ends_with(kDeleted)) path.resize(path.size() - kDeleted.size());
  return path;
}

}  // namespace kv
