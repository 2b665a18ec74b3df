// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/BeforeRename.h"

#include <fcntl.h>

#include <cstdio>
#include <utility>

namespace {

kv::test::BeforeRename& Hook() {
  static kv::test::BeforeRename hook;
  return hook;
}

}  // namespace

namespace kv::test {

BeforeRenameHook::BeforeRenameHook(BeforeRename call) { Hook() = std::move(call); }

BeforeRenameHook::~BeforeRenameHook() { Hook() = nullptr; }

}  // namespace kv::test

// Stands in for the C library's rename() in this test program. renameat() is
// the same system call under a name of its own.
extern "C" int rename(const char* from, const char* to) noexcept {
  if (Hook()) Hook()(from);
  return renameat(AT_FDCWD, from, AT_FDCWD, to);
}
