// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kv {
namespace {

// Closes the descriptor however the read ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

// What stands in a regular file's place, said the way the system says
// "Is a directory".
std::string KindProblem(mode_t mode) {
  if (S_ISDIR(mode)) return std::strerror(EISDIR);
  if (S_ISFIFO(mode)) return "Is a named pipe";
  if (S_ISSOCK(mode)) return "Is a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "Is a device";
  return "Is not a regular file";
}

RegularFileRead Failed(int error) {
  RegularFileRead read;
  read.problem = std::strerror(error);
  read.missing = error == ENOENT;
  return read;
}

// Reads to the end of the file into bytes. The buffer starts one byte larger
// than the file, so a file that keeps its size is read without growing it.
bool ReadToEnd(int fd, std::size_t expectedSize, std::string& bytes) {
  bytes.resize(expectedSize + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) bytes.resize(bytes.size() + bytes.size() / 2 + 4096);
    const ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return true;
}

}  // namespace

RegularFileOpen OpenRegularFile(const std::string& path) {
  // The kind is checked before opening, so that no device is ever opened (some
  // act on being opened) and a socket reads as what it is; and again after,
  // in case the file was swapped in between. Without O_NONBLOCK, opening a
  // named pipe would wait for a writer that may never come.
  RegularFileOpen opened;
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    opened.problem = std::strerror(errno);
    opened.missing = errno == ENOENT;
    return opened;
  }
  if (S_ISREG(info.st_mode)) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 || fstat(fd, &info) != 0) {
      const int error = errno;
      if (fd >= 0) close(fd);
      opened.problem = std::strerror(error);
      opened.missing = error == ENOENT;
      return opened;
    }
    if (S_ISREG(info.st_mode)) {
      opened.fd = fd;
      opened.size = static_cast<std::size_t>(info.st_size);
      return opened;
    }
    close(fd);
  }
  opened.problem = KindProblem(info.st_mode);
  return opened;
}

RegularFileRead ReadRegularFile(const std::string& path) {
  const RegularFileOpen opened = OpenRegularFile(path);
  RegularFileRead read;
  read.problem = opened.problem;
  read.missing = opened.missing;
  if (opened.fd < 0) return read;
  const Descriptor fd(opened.fd);
  if (ReadToEnd(fd.Get(), opened.size, read.bytes)) return read;
  const int error = errno;
  return Failed(error);
}

}  // namespace kv
