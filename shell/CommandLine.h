// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's command line, read before the application object exists:
//
//   kervandal [--record FILE | --replay FILE]
//
// --help, --version and a mistake are answered at once, without a display, so
// that they work from a text console as for any other program. Qt's own
// options (-platform, -display, -style, ...) are left for QApplication.

#include <optional>
#include <string>

namespace kv {

// What the command line asks for beyond a game: file names in the system's
// encoding.
struct LaunchOptions {
  std::optional<std::string> record;
  std::optional<std::string> replay;
};

// The options, or the status the program ends with at once, its answer printed.
struct CommandLine {
  LaunchOptions options;
  std::optional<int> exitStatus;
};

// Reads the program's arguments. -h, --help and --version print their text on
// standard output and end with 0; a mistake prints what is wrong and the usage
// on standard error and ends with 2, worded as kervandal-sim words it.
CommandLine ReadCommandLine(int argc, const char* const* argv);

}  // namespace kv
