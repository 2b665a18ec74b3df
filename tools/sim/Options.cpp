// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/Options.h"

#include <getopt.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "game/KeyCodes.h"
#include "session/ScriptReader.h"
#include "session/ScriptText.h"

namespace kv::sim {

namespace {

// The long options' codes lie above every character, which getopt keeps for
// the short ones.
enum OptionCode : int {
  // The short -h and the long --help return the same code, so one test in Apply serves both.
  Help = 'h',
  // The names after this one count on from 256, up to Version at 260, so none can be mistaken for
  // the '?' and ':' that getopt_long returns for errors.
  Sheet = 256,
  Hiscore,
  ScoreFile,
  Check,
  Version,
};

// A null flag pointer makes getopt_long return the code in the last field, and the all-zero entry
// ends the table. An unambiguous beginning of a name is accepted too, such as --hi for --hiscore,
// so adding a name can make a shortening ambiguous.
constexpr option kLongOptions[] = {
    {"sheet", required_argument, nullptr, Sheet},
    {"hiscore", required_argument, nullptr, Hiscore},
    {"score-file", required_argument, nullptr, ScoreFile},
    {"check", required_argument, nullptr, Check},
    {"help", no_argument, nullptr, Help},
    {"version", no_argument, nullptr, Version},
    {nullptr, 0, nullptr, 0},
};

// -h alone among short options, as the game has it; the leading ':' asks for
// ':' on a missing value, so that we can say which option lacks it.
constexpr char kShortOptions[] = ":h";

// The option's name as the user wrote it, without any "=value".
std::string NameOf(const char* arg) {
  const std::string_view text(arg);
  // Without a '=' find gives npos and the whole word is kept; "--sheet=a.bmp" becomes "--sheet".
  return std::string(text.substr(0, text.find('=')));
}

// Applies one option and its value; returns what is wrong with it, if anything.
std::optional<std::string> Apply(int code, const std::string& value, Options& options,
                                 bool& sawHiscore) {
  // The mode is simply overwritten, so of --help, --version and --check the last one given
  // decides.
  if (code == Help || code == Version) {
    options.mode = code == Help ? Mode::Help : Mode::Version;
    return std::nullopt;
  }
  if (code == Hiscore) {
    const auto number = ParseInt32(value);
    if (!number) return "--hiscore \"" + value + "\" is not a 32-bit whole number";
    options.hiscore = *number;
    // Noted apart from the number, because an explicit --hiscore 0 looks just like the default but
    // must still clash with --score-file.
    sawHiscore = true;
    return std::nullopt;
  }
  const std::string name = code == Sheet ? "--sheet" : code == Check ? "--check" : "--score-file";
  // getopt_long takes "--sheet=" as having a value, an empty one, so that case has to be caught
  // here.
  if (value.empty()) return name + " needs a file name";
  if (code == Check) {
    // The recording is the script; there is no other.
    options.script = value;
    options.mode = Mode::Check;
  } else {
    (code == Sheet ? options.sheet : options.scoreFile) = value;
  }
  return std::nullopt;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  // getopt_long skips the first word as the program's name, so one is put in front of the
  // arguments.
  std::vector<std::string> words{"kervandal-sim"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings held by words, so words must not grow or be changed until
  // parsing is over.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  ParsedOptions result;
  bool sawHiscore = false;
  // getopt_long keeps its place in globals: start afresh, and quietly.
  optind = 0;
  opterr = 0;
  for (int code;
       (code = getopt_long(argc, argv.data(), kShortOptions, kLongOptions, nullptr)) != -1;) {
    if (code == '?') {
      result.error = "unknown option " + NameOf(argv[optind - 1]);
    } else if (code == ':') {
      result.error = NameOf(argv[optind - 1]) + " needs a value";
    } else {
      // optarg is null for an option that takes no value, and a std::string must not be built from
      // null.
      result.error = Apply(code, optarg != nullptr ? optarg : "", result.options, sawHiscore);
    }
    // The first problem ends the parse. Options applied before it stay in the result, so a caller
    // has to look at error first.
    if (result.error) return result;
  }
  // optind now stands at the first word that is no option. The file of --check counts as a script:
  // "--check a.txt b.txt" has argc 4 and optind 3, which gives 1 + 1 = 2 and an error, while
  // "--check a.txt" gives 0 + 1.
  const int scripts = argc - optind + (result.options.mode == Mode::Check ? 1 : 0);
  if (scripts > 1) {
    result.error = "more than one script given";
  } else if (optind < argc) {
    // When no word is left, script keeps the file that --check stored, or else its default "-".
    result.options.script = argv[optind];
  }
  // This waits until all options are read, so the order of the two does not matter, and it leaves
  // an earlier error in place.
  if (!result.error && sawHiscore && result.options.scoreFile) {
    result.error = "--hiscore and --score-file cannot be used together";
  }
  return result;
}

std::string HelpText() {
  const auto code = [](std::uint16_t key) { return std::to_string(key); };
  return "Plays a session of Kervandal without a window, as SCRIPT (standard input when\n"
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
         "command), rng N (the random generator's state, 0 to 4294967295), tick [N],\n"
         "key CODE (a key release), start, state (one JSON line), save, and sheet FILE,\n"
         "mask FILE, frame FILE (24-bit BMP pictures). Blank lines and lines starting\n"
         "with # are skipped.\n"
         "\n"
         "Key codes: " +
         code(kKeyLeft) + " left, " + code(kKeyUp) + " up, " + code(kKeyRight) + " right, " +
         code(kKeyDown) + " down (the arrows, which steer);\n" + code(kKeyGamepadSouth) + " A, " +
         code(kKeyGamepadEast) + " B, " + code(kKeyGamepadWest) + " X, " + code(kKeyGamepadNorth) +
         " Y (a gamepad's face buttons); any other, such as\n" + code(kKeyOther) +
         ", is any other key, which parks a tank waiting on the far bank.\n"
         "\n"
         "Exit status: 0 done, or the checked replay ended as recorded; 1 the sheet did\n"
         "not load, a write failed, or the checked replay differs (then both state lines\n"
         "are printed after the first field that differs); 2 a bad command line or script,\n"
         "or a recording cut off before its end.\n";
}

}  // namespace kv::sim
