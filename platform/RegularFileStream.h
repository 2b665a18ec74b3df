// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A regular file read as a stream, one buffer at a time, so that a file of any
// size is read in the same small memory. It is opened as ReadRegularFile opens
// the game's files: a named pipe, a socket, a device or a folder in its place
// is refused at once, with the system's reason, instead of holding the reader
// up or feeding it endless bytes.

#include <array>
#include <istream>
#include <streambuf>
#include <string>

namespace kv {

struct RegularFileOpen;

class RegularFileStream final : public std::istream {
 public:
  // Opens path; a file that cannot be opened leaves the stream failed, and
  // Problem() says why.
  explicit RegularFileStream(const std::string& path);
  RegularFileStream(const RegularFileStream&) = delete;
  RegularFileStream& operator=(const RegularFileStream&) = delete;
  ~RegularFileStream() override;

  // Why the file could not be opened ("Is a directory", ...); empty when open.
  const std::string& Problem() const { return problem_; }

 private:
  explicit RegularFileStream(const RegularFileOpen& opened);

  class Buffer final : public std::streambuf {
   public:
    explicit Buffer(int fd) : fd_(fd) {}
    int Descriptor() const { return fd_; }

   protected:
    int_type underflow() override;

   private:
    int fd_;
    std::array<char, 64 * 1024> bytes_{};
  };

  std::string problem_;
  Buffer buffer_;
};

}  // namespace kv
