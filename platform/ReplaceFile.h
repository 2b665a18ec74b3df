// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a file's contents so that a crash at any moment leaves either the
// old file or the new one, whole.

#include <span>
#include <string>
#include <string_view>

namespace kv {

// Writes the pieces, one after another, as the new contents of the file at
// path. They go to a temporary file of a name of their own in the same folder,
// reach the disk, and then take the old file's place, keeping its permission
// bits. A symbolic link stays a link: the file it points at is replaced, or
// created when it is missing. Temporary files that writers killed on the way
// left beside the same file are removed after a successful write.
//
// Throws WriteError ("Unable to write to <path>") when the folder cannot be
// written, when something other than a regular file stands at the path, or
// when the file itself is read-only (no write bit for anyone, or none for us);
// no temporary file of this write stays behind.
void ReplaceFileContents(const std::string& path, std::span<const std::string_view> pieces);

}  // namespace kv
