// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/RecordingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/Errors.h"

namespace kv {

namespace {

// A recording is written out at least once a second; more than this much
// waiting is written out at once.
constexpr std::size_t kWriteOutSize = 64 * 1024;

// The error names the file by its full path, as the game's other messages do.
std::string FullPath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(path, error);
  return error ? path : full.lexically_normal().string();
}

std::string Reason(int error) {
  // Said plainly: "No such device or address" would not tell the player why.
  if (error == ENXIO) return "No program reads from the named pipe";
  return std::strerror(error);
}

}  // namespace

RecordingFile::RecordingFile(const std::string& path) : path_(FullPath(path)) {
  // O_NONBLOCK: a named pipe without a reader fails at once instead of
  // holding up the game until one comes.
  fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    openProblem_ = Reason(errno);
    return;
  }
  struct stat info {};
  regular_ = fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
}

RecordingFile::~RecordingFile() {
  if (fd_ >= 0) close(fd_);
}

void RecordingFile::Write(std::string_view text) {
  if (fd_ < 0) Fail(openProblem_);
  unwritten_.append(text);
  if (unwritten_.size() >= kWriteOutSize) WriteOut();
}

void RecordingFile::Flush() {
  if (fd_ < 0) Fail(openProblem_);
  WriteOut();
}

void RecordingFile::WriteOut() {
  std::size_t done = 0;
  while (done < unwritten_.size()) {
    const ssize_t wrote = write(fd_, unwritten_.data() + done, unwritten_.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0 && errno == EAGAIN) break;  // a full pipe: the rest goes later
    if (wrote <= 0) Fail(Reason(wrote < 0 ? errno : ENOSPC));
    const std::string_view piece(unwritten_.data() + done, static_cast<std::size_t>(wrote));
    written_ += wrote;
    if (const auto newline = piece.rfind('\n'); newline != std::string_view::npos) {
      wholeLines_ = written_ - static_cast<off_t>(piece.size() - newline - 1);
    }
    done += static_cast<std::size_t>(wrote);
  }
  unwritten_.erase(0, done);
  if (unwritten_.size() > kMaxUnwritten) Fail("Nothing reads the recording fast enough");
}

void RecordingFile::Fail(const std::string& reason) {
  if (fd_ >= 0) {
    // Best effort: a file that cannot even be cut keeps the partial line,
    // which no check takes for a whole recording since its end is missing.
    if (regular_ && written_ != wholeLines_ && ftruncate(fd_, wholeLines_) != 0) {
    }
    close(fd_);
    fd_ = -1;
    openProblem_ = reason;
  }
  throw WriteError("Unable to write to " + path_ + ". " + reason);
}

}  // namespace kv
