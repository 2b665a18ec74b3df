#include "platform/ExecutablePath.h"

#include <filesystem>

namespace kv {

std::string ExecutablePath() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

}  // namespace kv
