// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/Runner.h"

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Bmp.h"
#include "platform/Errors.h"
#include "platform/FileLocations.h"
#include "platform/Release.h"
#include "session/GameSession.h"
#include "session/ReplayPlayer.h"
#include "session/ScriptReader.h"
#include "session/ScriptText.h"
#include "session/StateJson.h"
#include "tools/sim/Options.h"
#include "tools/sim/ScriptSource.h"
#include "tools/sim/SessionPictures.h"
#include "tools/sim/SimHost.h"

namespace kv::sim {

namespace {

// The most of a field's name that a difference shows.
constexpr std::size_t kShownFieldLength = 80;

// Runs one command; a command that cannot do its work says why on err.
int RunCommand(const Command& command, GameSession& session, std::ostream& out, std::ostream& err) {
  if (PlayCommand(command, session)) return kExitDone;
  switch (command.kind) {
    case CommandKind::State:
      out << StateJson(session) << '\n' << std::flush;
      break;
    case CommandKind::Save:
      if (!session.HasScoreFile()) {
        err << "kervandal-sim: save needs --score-file\n";
        return kExitFailed;
      }
      session.SaveHiscore();
      break;
    case CommandKind::Sheet:
      SaveBmp24(SheetPicture(session), command.path);
      break;
    case CommandKind::Mask:
      SaveBmp24(MaskPicture(session), command.path);
      break;
    case CommandKind::Frame:
      SaveBmp24(FramePicture(session), command.path);
      break;
    default:  // the commands that steer the game, played above
      break;
  }
  return kExitDone;
}

// Runs the checked commands in order. A failed write ends the run.
int RunCommands(const std::vector<Command>& commands, GameSession& session, std::ostream& out,
                std::ostream& err) {
  for (const Command& command : commands) {
    try {
      if (int status = RunCommand(command, session, out, err); status != kExitDone) return status;
    } catch (const WriteError& error) {
      // The game's error box shows the message with a full stop after it.
      err << error.what() << ".\n";
      return kExitFailed;
    }
  }
  return kExitDone;
}

// Where the session finds its files: the sheet named by --sheet, as a full
// path, or as the game finds it (the working directory's, else the installed
// one); the score file, or the starting best score.
SessionSetup SetupFor(const Options& options) {
  SessionSetup setup;
  if (options.sheet) {
    // The game's messages name the file by its full path; so do ours.
    setup.tileSheet = std::filesystem::absolute(*options.sheet).lexically_normal().string();
  } else {
    setup.tileSheet = FindTileSheet();
  }
  setup.scoreFile = options.scoreFile;
  setup.startingHiscore = options.hiscore;
  return setup;
}

// Reports a script that cannot be used. A file that cannot be opened is the
// command line's fault; a bad line is named by its number alone.
int ScriptFailure(const ScriptError& error, std::ostream& err) {
  err << (error.line == 0 ? "kervandal-sim: " : "") << Describe(error) << '\n';
  return kExitUsage;
}

// Runs each command as it reads it: the script has been checked whole
// before, so that only a file changed in between can stop it at a bad line.
int RunReadScript(ScriptReader& script, GameSession& session, std::ostream& out,
                  std::ostream& err) {
  while (const std::optional<Command> command = script.Next()) {
    if (int status = RunCommands({*command}, session, out, err); status != kExitDone) {
      return status;
    }
  }
  return script.Error() ? ScriptFailure(*script.Error(), err) : kExitDone;
}

// Checks the script whole, then creates the game and runs the script, each
// time reading it a line at a time.
int RunScript(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
  ScriptSource source;
  std::optional<ScriptError> error =
      options.script == "-" ? source.Hold(in) : source.Name(options.script);
  if (!error) error = source.Check();
  if (error) return ScriptFailure(*error, err);
  SimHost host(err);
  GameSession session(SetupFor(options), host);
  session.Create();
  if (session.Status() == Outcome::Failed) return kExitFailed;
  std::unique_ptr<std::istream> text = source.Open(error);
  if (!text) return ScriptFailure(*error, err);
  ScriptReader script(*text);
  return RunReadScript(script, session, out, err);
}

// Why a recording read to its end cannot be checked, if it cannot: its
// writing stopped before the end that the game writes last.
std::optional<std::string> Unfinished(const ScriptReader& recording, const std::string& name) {
  if (recording.CutLine() != 0) {
    return name + " was cut off: its line " + std::to_string(recording.CutLine()) +
           " has no line end";
  }
  if (!recording.ExpectedState()) {
    return name + " holds no \"# expect:\" line to check against: it is no recording, or was " +
           "cut off after line " + std::to_string(recording.Lines());
  }
  if (!recording.EndsAsRecording()) {
    return name + " does not end with its \"# expect:\" line and a state command: it was cut " +
           "off after line " + std::to_string(recording.Lines());
  }
  return std::nullopt;
}

// Compares the state a whole replay ended in with the one it expects.
int CompareStates(const std::string& recorded, GameSession& session, std::ostream& out) {
  const std::string replayed = StateJson(session);
  if (replayed == recorded) return kExitDone;
  // The recorded line is the file's: only a printable part of it is shown.
  out << "the replay differs from the recording in "
      << Printable(FirstDifference(recorded, replayed), kShownFieldLength)
      << "\nrecorded: " << Printable(recorded, ScriptReader::kMaxLineLength)
      << "\nreplayed: " << replayed << '\n';
  return kExitFailed;
}

// Replays a recording as it reads it, its own state lines unwanted here, and
// compares the state it ends in with the one it expects at its end.
int CheckRecording(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
  std::unique_ptr<std::istream> file;
  if (options.script != "-") {
    std::optional<ScriptError> error;
    file = OpenScriptFile(options.script, error);
    if (!file) {
      err << "kervandal-sim: " << Describe(*error) << '\n';
      return kExitUsage;
    }
  }
  ScriptReader recording(file ? *file : in, PartialLine::Withhold);
  SimHost host(err);
  GameSession session(SetupFor(options), host);
  session.Create();
  if (session.Status() == Outcome::Failed) return kExitFailed;
  std::ostream unwanted(nullptr);
  while (const std::optional<Command> command = recording.Next()) {
    if (int status = RunCommands({*command}, session, unwanted, err); status != kExitDone) {
      return status;
    }
  }
  if (recording.Error()) {
    err << Describe(*recording.Error()) << '\n';
    return kExitUsage;
  }
  if (const std::optional<std::string> problem = Unfinished(recording, options.script)) {
    err << "kervandal-sim: " << *problem << '\n';
    return kExitUsage;
  }
  return CompareStates(*recording.ExpectedState(), session, out);
}

}  // namespace

int RunSim(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
  const ParsedOptions parsed = ParseOptions(args);
  if (parsed.error) {
    err << "kervandal-sim: " << *parsed.error << '\n' << kUsage << '\n';
    return kExitUsage;
  }
  const Options& options = parsed.options;
  if (options.mode == Mode::Help) {
    out << kUsage << '\n' << HelpText();
    return kExitDone;
  }
  if (options.mode == Mode::Version) {
    out << VersionText("kervandal-sim");
    return kExitDone;
  }
  if (options.mode == Mode::Check) return CheckRecording(options, in, out, err);
  return RunScript(options, in, out, err);
}

}  // namespace kv::sim
