// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The errors the platform raises, with the messages the player sees in the
// error box (the box adds the final ".").

#include <stdexcept>
#include <string>

namespace kv {

// A file could not be opened: "Cannot open file "<full path>". <reason>"
class FileOpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A picture file that is not a bitmap we can read.
class InvalidGraphicError : public std::runtime_error {
 public:
  InvalidGraphicError() : std::runtime_error("Bitmap image is not valid") {}
};

// A file that ends before the data its headers promise.
class ReadError : public std::runtime_error {
 public:
  ReadError() : std::runtime_error("Stream read error") {}
};

// A file that could not be written; the message names the file's full path.
class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kv
