// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of kervandal-sim:
//   kervandal-sim [--sheet FILE] [--hiscore N | --score-file FILE] [SCRIPT | --check FILE]

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv::sim {

// Play prints what the script asks for; Check replays a recording and compares
// its final state with the one the recording expects; Help only says how, and
// Version which release this is.
enum class Mode { Play, Check, Help, Version };

struct Options {
  std::optional<std::string> sheet;      // the tile sheet; the working directory's otherwise
  std::int32_t hiscore = 0;              // the best score to start from
  std::optional<std::string> scoreFile;  // read at start, written by "save"
  std::string script = "-";              // "-" is standard input
  Mode mode = Mode::Play;
};

struct ParsedOptions {
  Options options;
  std::optional<std::string> error;  // what is wrong with the command line
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);

constexpr const char* kUsage =
    "Usage: kervandal-sim [--sheet FILE] [--hiscore N | --score-file FILE] [SCRIPT | --check FILE]";

// What --help prints after the usage line. The key codes in it are the
// game's own, so that the help cannot name others.
std::string HelpText();

}  // namespace kv::sim
