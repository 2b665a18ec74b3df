// kervandal-sim: plays scripted sessions of the game without a window.
#include <iostream>
#include <string>
#include <vector>

#include "tools/sim/Runner.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return kv::sim::RunSim(args, std::cin, std::cout, std::cerr);
}
