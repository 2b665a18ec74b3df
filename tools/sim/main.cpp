// SPDX-License-Identifier: GPL-3.0-or-later
// kervandal-sim: plays scripted sessions of the game without a window.
//
//   kervandal-sim [--sheet FILE] [--hiscore N | --score-file FILE] [SCRIPT | --check FILE]
//
// The script (standard input when absent or "-") holds one command a line:
// hiscore N (first only), tick [N], key CODE, start, state (one JSON line),
// save, and sheet, mask or frame FILE (24-bit BMP pictures). Blank lines and
// lines starting with # are skipped. --check replays a recording of the game
// and compares its final state with the recorded one. Exit status: 0 done,
// 1 the sheet did not load, a write failed or the checked replay differs,
// 2 a bad command line or script.
#include <iostream>
#include <string>
#include <vector>

#include "tools/sim/Runner.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return kv::sim::RunSim(args, std::cin, std::cout, std::cerr);
}
