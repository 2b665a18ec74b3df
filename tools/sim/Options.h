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

// What --help prints after the usage line.
constexpr const char* kHelp =
    "Plays a session of Kervandal without a window, as SCRIPT (standard input when\n"
    "absent or \"-\") tells it.\n"
    "\n"
    "  --sheet FILE       the tile sheet (otherwise found as the game finds Dax_K.bmp)\n"
    "  --hiscore N        the best score to start from (0 otherwise)\n"
    "  --score-file FILE  the score file to read the best score from, which \"save\" writes\n"
    "  --check FILE       replay FILE, a recording of kervandal --record, and compare\n"
    "                     its final state with the \"# expect:\" line it ends with\n"
    "  -h, --help         print this help\n"
    "  --version          print the version, the copyright and the licence\n"
    "\n"
    "Script commands, one a line: hiscore N (the best score, only as the first\n"
    "command), tick [N], key CODE (a key release; 37-40 are the arrows), start,\n"
    "state (one JSON line), save, and sheet FILE, mask FILE, frame FILE (24-bit BMP\n"
    "pictures). Blank lines and lines starting with # are skipped.\n"
    "\n"
    "Exit status: 0 done, or the checked replay ended as recorded; 1 the sheet did\n"
    "not load, a write failed, or the checked replay differs (then both state lines\n"
    "are printed after the first field that differs); 2 a bad command line or script,\n"
    "or a recording cut off before its end.\n";

}  // namespace kv::sim
