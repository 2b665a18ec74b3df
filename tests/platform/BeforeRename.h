// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the tests of ReplaceFileContents: a call at a write's most fragile
// moment, after the new contents have reached the disk under the temporary
// name and before they take the old file's place. The test program defines
// its own rename(), which the platform library, linked into it statically,
// calls instead of the C library's; the game itself has no such hook.

#include <functional>
#include <string>

namespace kv::test {

// Called with the temporary file's path just before it is renamed.
using BeforeRename = std::function<void(const std::string& from)>;

// Sets the call for every rename() while it lives.
class BeforeRenameHook {
 public:
  explicit BeforeRenameHook(BeforeRename call);
  BeforeRenameHook(const BeforeRenameHook&) = delete;
  BeforeRenameHook& operator=(const BeforeRenameHook&) = delete;
  ~BeforeRenameHook();
};

}  // namespace kv::test
