// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program on an Xvfb of its own, as xvfb-run does, but safe to start
// any number at once: the server picks a free display itself and says which
// (-displayfd), where xvfb-run -a guesses one from the lock files and races
// with another doing the same. The program also gets a runtime folder of its
// own. Asked only for its list of tests (--gtest_list_tests, as ctest's
// discovery asks), the program runs without a server.
//
//   kv-under-xvfb PROGRAM [ARGUMENT...]
//
// The screen is KV_XVFB_SCREEN (WIDTHxHEIGHT, 1280x1024 by default). Ends with
// the program's status, or 125 when the server did not start and 126 when the
// program could not be run or was killed.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kServerFailed = 125;
constexpr int kProgramFailed = 126;

// Starts Xvfb, which writes the display it took to the pipe; that display, or
// an empty string.
std::string StartServer(pid_t& server) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const char* screen = std::getenv("KV_XVFB_SCREEN");
  const std::string geometry = std::string(screen != nullptr ? screen : "1280x1024") + "x24";
  const std::string displayFd = std::to_string(pipeEnds[1]);
  server = fork();
  if (server == 0) {
    // The server goes with this launcher, however it ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(pipeEnds[0]);
    execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", geometry.c_str(),
           "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  std::string display;
  char c = 0;
  while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') display += c;
  close(pipeEnds[0]);
  return server > 0 && !display.empty() ? ":" + display : std::string();
}

int RunProgram(char** arguments) {
  const pid_t program = fork();
  if (program == 0) {
    execvp(arguments[0], arguments);
    _exit(127);
  }
  int status = 0;
  if (program < 0 || waitpid(program, &status, 0) != program || !WIFEXITED(status)) {
    return kProgramFailed;
  }
  return WEXITSTATUS(status);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return kProgramFailed;
  for (int i = 2; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--gtest_list_tests") {
      execvp(argv[1], argv + 1);
      return kProgramFailed;
    }
  }
  std::string runtime = (std::filesystem::temp_directory_path() / "kv-under-xvfb.XXXXXX").string();
  if (mkdtemp(runtime.data()) == nullptr) return kServerFailed;
  pid_t server = -1;
  const std::string display = StartServer(server);
  int status = kServerFailed;
  if (!display.empty()) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    status = RunProgram(argv + 1);
  }
  if (server > 0) {
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
  }
  std::error_code ignored;
  std::filesystem::remove_all(runtime, ignored);
  return status;
}
