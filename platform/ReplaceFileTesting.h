// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For tests of ReplaceFileContents: the same write with a call at its most
// fragile moment, after the new contents have reached the disk under the
// temporary name and before they take the old file's place.

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace kv::internal {

using BeforeReplace = std::function<void(const std::string& tempPath)>;

void ReplaceFileContents(const std::string& path, std::span<const std::string_view> pieces,
                         const BeforeReplace& beforeReplace);

}  // namespace kv::internal
