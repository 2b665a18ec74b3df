#pragma once
// The command line of kervandal-sim:
//   kervandal-sim [--sheet FILE] [--hiscore N | --score-file FILE] [SCRIPT]

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv::sim {

struct Options {
  std::optional<std::string> sheet;      // the tile sheet; the working directory's otherwise
  std::int32_t hiscore = 0;              // the best score to start from
  std::optional<std::string> scoreFile;  // read at start, written by "save"
  std::string script = "-";              // "-" is standard input
};

struct ParsedOptions {
  Options options;
  std::optional<std::string> error;  // what is wrong with the command line
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);

constexpr const char* kUsage =
    "usage: kervandal-sim [--sheet FILE] [--hiscore N | --score-file FILE] [SCRIPT]";

}  // namespace kv::sim
