// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReplaceFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/Errors.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The system's own limit on links followed in one path.
constexpr int kMaxLinkHops = 40;

// Temporary files are named "<file>.tmp" and six characters that mkostemp
// picks, so that no two writes ever share one.
constexpr std::string_view kTempInfix = ".tmp";
constexpr std::string_view kTempPattern = "XXXXXX";

// The file a write goes to: path itself, or the end of the chain of symbolic
// links that starts there, whether or not that file exists yet. Nothing for a
// loop of links.
std::optional<fs::path> WriteTarget(const std::string& path) {
  fs::path current = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat info {};
    if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::error_code error;
    const fs::path link = fs::read_symlink(current, error);
    if (error) return std::nullopt;
    current = link.is_absolute() ? link : current.parent_path() / link;
  }
  return std::nullopt;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The permission bits of the file the write replaces, or nothing when there is
// none yet. False when the write must not go ahead: something other than a
// regular file stands there, or the file is read-only. Root passes every
// permission check of the system, so a file without any write bit counts as
// read-only for everybody, as it does for rm and the editors.
bool MayReplace(const fs::path& target, std::optional<mode_t>& mode) {
  struct stat info {};
  if (lstat(target.c_str(), &info) != 0) return errno == ENOENT;
  if (!S_ISREG(info.st_mode)) return false;
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  if (access(target.c_str(), W_OK) != 0) return false;
  mode = info.st_mode & 07777;
  return true;
}

// The permission bits open() would give a new file: all read and write bits
// less the umask. The kernel reports the umask in /proc/self/status; asking
// umask() itself would change it for a moment under the program's other
// threads. Without that line, the most common umask, 022.
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  std::string line;
  mode_t umask = 022;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0) {
      umask = static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
      break;
    }
  }
  return 0666 & ~umask;
}

// The temporary file of one write, beside its target. It stays locked from
// just after it is made until it has taken the target's place, which tells a
// later write that its writer is still alive. It is removed unless it has
// taken that place, whatever way the write ends.
class TempFile {
 public:
  explicit TempFile(const fs::path& target) {
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      path_ = target.string() + std::string(kTempInfix) + std::string(kTempPattern);
      // mkostemp makes a file of a new name only; a new file takes the
      // permission bits the umask leaves, as any new file would.
      fd_ = mkostemp(path_.data(), O_CLOEXEC);
      if (fd_ < 0) return;
      if (!LockAndKeep()) fd_ = -1;
    }
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (fd_ < 0) return;
    if (!committed_) unlink(path_.c_str());
    close(fd_);  // releases the lock, once the name is gone
  }

  bool IsOpen() const { return fd_ >= 0; }

  bool WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = write(fd_, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

  // The replaced file's permission bits, so that the write does not change
  // who may read it, or a new file's.
  bool SetMode(mode_t mode) { return fchmod(fd_, mode) == 0; }
  bool Sync() { return fsync(fd_) == 0; }

  bool RenameTo(const fs::path& target) {
    committed_ = rename(path_.c_str(), target.c_str()) == 0;
    return committed_;
  }

 private:
  // Another write may have taken our fresh file for a stale one and removed
  // it before we held the lock; then the name is no longer ours and we try
  // the next one. Where the file system has no locks, nobody can take our
  // file for a stale one, and it is kept unlocked.
  bool LockAndKeep() {
    int locked = 0;
    while ((locked = flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0) return true;
    struct stat opened {};
    struct stat named {};
    if (fstat(fd_, &opened) == 0 && stat(path_.c_str(), &named) == 0 && SameFile(opened, named)) {
      return true;
    }
    close(fd_);
    return false;
  }

  std::string path_;
  int fd_ = -1;
  bool committed_ = false;
};

// "<file>.tmp" and the six letters or digits mkostemp adds, for this
// target's file name.
bool IsTempNameOf(std::string_view candidate, std::string_view fileName) {
  if (candidate.substr(0, fileName.size()) != fileName) return false;
  candidate.remove_prefix(fileName.size());
  if (candidate.substr(0, kTempInfix.size()) != kTempInfix) return false;
  candidate.remove_prefix(kTempInfix.size());
  return candidate.size() == kTempPattern.size() &&
         std::all_of(candidate.begin(), candidate.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Removes one temporary file if no writer holds it. The lock is only free once
// its writer has died (or finished, when the name is already gone), and the
// name is removed only while it still names the file we locked.
void RemoveIfStale(const fs::path& temp) {
  const int fd = open(temp.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {};
  struct stat named {};
  if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      lstat(temp.c_str(), &named) == 0 && SameFile(opened, named)) {
    unlink(temp.c_str());
  }
  close(fd);
}

// Clears away what killed writes of the same file left behind. Best effort: a
// folder that cannot be listed leaves them for a later write.
void RemoveStaleTemps(const fs::path& target) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string fileName = target.filename().string();
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (IsTempNameOf(it->path().filename().string(), fileName)) RemoveIfStale(it->path());
  }
}

// Makes the rename itself durable; a folder that cannot be synced still holds
// a whole file, old or new, so a failure here is no reason to report one.
void SyncFolderOf(const fs::path& target) {
  const fs::path folder = target.parent_path();
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool WriteAndReplace(const fs::path& target, std::span<const std::string_view> pieces) {
  std::optional<mode_t> mode;
  if (!MayReplace(target, mode)) return false;
  TempFile temp(target);
  if (!temp.IsOpen()) return false;
  for (std::string_view piece : pieces) {
    if (!temp.WriteAll(piece)) return false;
  }
  if (!temp.SetMode(mode.value_or(NewFileMode())) || !temp.Sync()) return false;
  if (!temp.RenameTo(target)) return false;
  SyncFolderOf(target);
  RemoveStaleTemps(target);
  return true;
}

}  // namespace

void ReplaceFileContents(const std::string& path, std::span<const std::string_view> pieces) {
  const auto target = WriteTarget(path);
  if (!target || !WriteAndReplace(*target, pieces)) throw WriteError("Unable to write to " + path);
}

}  // namespace kv
