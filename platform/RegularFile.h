// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a whole file that must be a plain file on disk. The game's two files,
// the tile sheet and the score file, are read this way: a named pipe, a socket,
// a device or a folder in their place is refused at once instead of holding the
// game up or feeding it endless bytes.

#include <cstddef>
#include <string>

namespace kv {

struct RegularFileRead {
  std::string bytes;
  // Why the file could not be read, in the system's words ("No such file or
  // directory", "Is a directory", ...); empty when it was read.
  std::string problem;
  // The file, or a folder on its path, does not exist.
  bool missing = false;

  bool Ok() const { return problem.empty(); }
};

struct RegularFileOpen {
  int fd = -1;           // the open file, which the caller closes; -1 when it could not be opened
  std::size_t size = 0;  // its size when it was opened
  std::string problem;   // as in RegularFileRead
  bool missing = false;
};

// Opens path for reading as ReadRegularFile does, for a caller that reads it
// a piece at a time.
RegularFileOpen OpenRegularFile(const std::string& path);

// Opens path without blocking (a symbolic link to a regular file is fine),
// checks that it is a regular file and reads it whole, holding only its bytes.
RegularFileRead ReadRegularFile(const std::string& path);

}  // namespace kv
