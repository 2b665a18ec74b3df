// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the kervandal-sim program as a child process in a given folder and
// collects what it wrote, so tests see exactly what a user of it sees. The
// one way every test starts the program.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/TempFolder.h"

namespace kv::sim::test {

using kv::test::ReadWhole;
using kv::test::TempFolder;

struct ProcessResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program with args in folder, stdinText as its standard input. What
// it reads and writes passes through files of a folder of its own, so that
// runs in one folder at once keep theirs apart.
inline ProcessResult RunSimProgram(const std::vector<std::string>& args,
                                   const std::filesystem::path& folder,
                                   const std::string& stdinText = "") {
  const TempFolder streams;
  const auto in = streams.Path() / "stdin", out = streams.Path() / "stdout",
             err = streams.Path() / "stderr";
  std::ofstream(in, std::ios::binary) << stdinText;
  std::vector<std::string> argv{KV_SIM_PROGRAM};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> raw;
  for (std::string& arg : argv) raw.push_back(arg.data());
  raw.push_back(nullptr);
  // Unwritten output of this process would otherwise be written again by the
  // child when it replaces its streams.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.c_str()) != 0 || !freopen(in.c_str(), "rb", stdin) ||
        !freopen(out.c_str(), "wb", stdout) || !freopen(err.c_str(), "wb", stderr)) {
      _exit(127);
    }
    execv(raw[0], raw.data());
    _exit(127);
  }
  int wait = 0;
  waitpid(child, &wait, 0);
  ProcessResult result;
  result.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  result.out = ReadWhole(out);
  result.err = ReadWhole(err);
  return result;
}

}  // namespace kv::sim::test
