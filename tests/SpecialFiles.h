// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Things that may stand where the game expects a plain file: a named pipe that
// nobody writes, a socket, a folder, a device. And a guard that runs a check in
// a child process, so that a check that blocks on one of them fails the test
// instead of stalling the suite.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

namespace kv::test {

enum class SpecialKind { NamedPipe, Socket, Folder, Device };

inline void PrintTo(SpecialKind kind, std::ostream* out) {
  constexpr const char* kNames[] = {"NamedPipe", "Socket", "Folder", "Device"};
  *out << kNames[static_cast<int>(kind)];
}

inline const SpecialKind kSpecialKinds[] = {SpecialKind::NamedPipe, SpecialKind::Socket,
                                            SpecialKind::Folder, SpecialKind::Device};

// Makes one at path; false where the system does not let us (a device node
// needs the right to make one, which a container may withhold).
inline bool MakeSpecial(SpecialKind kind, const std::string& path) {
  switch (kind) {
    case SpecialKind::NamedPipe:
      return mkfifo(path.c_str(), 0666) == 0;
    case SpecialKind::Socket: {
      // The socket file stays after its descriptor is closed; nobody listens.
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      if (path.size() >= sizeof address.sun_path) return false;
      std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
      const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
      const bool bound =
          fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      if (fd >= 0) close(fd);
      return bound;
    }
    case SpecialKind::Folder:
      return mkdir(path.c_str(), 0777) == 0;
    case SpecialKind::Device:  // the same device as /dev/null
      return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  }
  return false;
}

// The file type bits of what stands at path, without following a link.
inline mode_t TypeAt(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

enum class ChildEnd { Passed, Failed, Hung, Crashed };

inline void PrintTo(ChildEnd end, std::ostream* out) {
  constexpr const char* kNames[] = {"passed", "failed", "hung", "crashed"};
  *out << kNames[static_cast<int>(end)];
}

// Runs check in a child process. A child still running after a minute is
// ended by an alarm and reported as hung; no duration is asserted beyond that.
inline ChildEnd RunWithHangGuard(const std::function<bool()>& check) {
  const pid_t child = fork();
  if (child == 0) {
    alarm(60);
    bool passed = false;
    try {
      passed = check();
    } catch (...) {
    }
    _exit(passed ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return ChildEnd::Crashed;
  if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? ChildEnd::Passed : ChildEnd::Failed;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM ? ChildEnd::Hung : ChildEnd::Crashed;
}

}  // namespace kv::test
