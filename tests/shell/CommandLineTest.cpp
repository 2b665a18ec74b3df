// SPDX-License-Identifier: GPL-3.0-or-later
// The command lines of kervandal and kervandal-sim as a user at a text console
// meets them: no display, no Wayland, no platform chosen. --help and --version
// answer on standard output with status 0; a mistake names itself and the
// usage on standard error with status 2, and never reaches for a display.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <string>

namespace {

// Runs the two programs as child processes with the display variables removed and compares exit
// status, standard output and standard error with a table of cases. Each row is run on its own by
// a helper that returns what the process left behind. The expected texts are then matched either
// whole or, when they end in three dots, by their start.
struct Outcome {
  // Stays -1 for a run without a normal exit; the table expects only 0 or 2, so such a run cannot
  // pass.
  int status = -1;
  std::string out;
  std::string err;
};

Outcome RunWithoutDisplay(const char* program, const QStringList& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Removed from a copy of the environment, so that the test process keeps its own display
  // settings.
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(variable));
  }
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QString::fromLocal8Bit(program), arguments);
  // A program that could not start, ran past 60 seconds or crashed gives the default outcome, and
  // whatever it had printed is dropped.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return {};
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

// Begins after the program's name, so that one text serves both: "kervandal" or "kervandal-sim" is
// put in front of it in the table.
const std::string kVersionLines = std::string(" (Kervandal) ") + KV_TEST_VERSION +
                                  "\n"
                                  "Copyright (C) 2026 The Kervandal developers\n"
                                  "License GPLv3+: GNU GPL version 3 or later "
                                  "<https://gnu.org/licenses/gpl.html>.\n"
                                  "This is free software: you are free to change and "
                                  "redistribute it.\n"
                                  "There is NO WARRANTY, to the extent permitted by law.\n";

struct Case {
  const char* what;
  const char* program;
  QStringList arguments;
  int status;
  std::string out;  // the whole of standard output, or its start when it ends in "..."
  std::string err;  // likewise for standard error
};

// For "Usage: kervandal-sim..." the three dots are cut off and the text need only start with
// "Usage: kervandal-sim". An empty expectation has no dots, so it matches only a stream on which
// nothing was written.
bool Matches(const std::string& text, const std::string& expected) {
  const std::string more = "...";
  if (expected.ends_with(more)) {
    return text.starts_with(expected.substr(0, expected.size() - more.size()));
  }
  return text == expected;
}

TEST(CommandLineTest, AnswersWithoutADisplayOnTheRightStreamWithTheRightStatus) {
  // The game's error rows end with this line and no dots, so output after the usage line fails
  // them; the runner's rows check only the start.
  const std::string gameUsage = "Usage: kervandal [--record FILE | --replay FILE]\n";
  const Case cases[] = {
      {"help", KV_GAME_PROGRAM, {"--help"}, 0, gameUsage + "Drive your tanks...", ""},
      {"short help", KV_GAME_PROGRAM, {"-h"}, 0, gameUsage + "Drive your tanks...", ""},
      {"help after a mistake", KV_GAME_PROGRAM, {"--bogus", "--help"}, 0, gameUsage + "...", ""},
      {"version", KV_GAME_PROGRAM, {"--version"}, 0, "kervandal" + kVersionLines, ""},
      {"version after Qt's options",
       KV_GAME_PROGRAM,
       {"-platform", "xcb", "--style=fusion", "-reverse", "--version"},
       0,
       "kervandal" + kVersionLines,
       ""},
      {"unknown option",
       KV_GAME_PROGRAM,
       {"--bogus"},
       2,
       "",
       "kervandal: unknown option --bogus\n" + gameUsage},
      {"unknown option among Qt's",
       KV_GAME_PROGRAM,
       {"-display", ":9", "-x"},
       2,
       "",
       "kervandal: unknown option -x\n" + gameUsage},
      {"missing file",
       KV_GAME_PROGRAM,
       {"--replay"},
       2,
       "",
       "kervandal: --replay needs a value\n" + gameUsage},
      {"empty file",
       KV_GAME_PROGRAM,
       {"--record="},
       2,
       "",
       "kervandal: --record needs a file name\n" + gameUsage},
      {"both files",
       KV_GAME_PROGRAM,
       {"--record", "a.sim", "--replay", "b.sim"},
       2,
       "",
       "kervandal: --record and --replay cannot be used together\n" + gameUsage},
      {"argument",
       KV_GAME_PROGRAM,
       {"run.sim"},
       2,
       "",
       "kervandal: unexpected argument run.sim\n" + gameUsage},
      {"runner's version", KV_SIM_PROGRAM, {"--version"}, 0, "kervandal-sim" + kVersionLines, ""},
      {"runner's help", KV_SIM_PROGRAM, {"--help"}, 0, "Usage: kervandal-sim...", ""},
      {"runner's short help", KV_SIM_PROGRAM, {"-h"}, 0, "Usage: kervandal-sim...", ""},
      {"runner's missing value",
       KV_SIM_PROGRAM,
       {"--sheet"},
       2,
       "",
       "kervandal-sim: --sheet needs a value\nUsage: kervandal-sim..."},
      {"runner's unknown option",
       KV_SIM_PROGRAM,
       {"--bogus"},
       2,
       "",
       "kervandal-sim: unknown option --bogus\nUsage: kervandal-sim..."},
  };
  for (const Case& entry : cases) {
    // Names the row in a failure, since all rows share the same expectations below.
    SCOPED_TRACE(entry.what);
    const Outcome run = RunWithoutDisplay(entry.program, entry.arguments);
    // Expectations rather than assertions, so that one wrong row does not keep the later ones from
    // running.
    EXPECT_EQ(run.status, entry.status);
    EXPECT_PRED2(Matches, run.out, entry.out);
    EXPECT_PRED2(Matches, run.err, entry.err);
  }
}

}  // namespace
