// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/Runner.h"

#include <filesystem>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/Bmp.h"
#include "platform/Errors.h"
#include "render/TileSheet.h"
#include "session/ReplayPlayer.h"
#include "session/StateJson.h"
#include "tools/sim/Options.h"
#include "tools/sim/SessionPictures.h"
#include "tools/sim/SimHost.h"

namespace kv::sim {

namespace {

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

// The script, or the exit status of a script that cannot be used.
int ReadScript(const Options& options, std::istream& in, std::ostream& err, ParsedScript& script) {
  script = options.script == "-" ? ParseScript(in) : ParseScriptFile(options.script);
  if (script.error) {
    // A file that cannot be opened is the command line's fault; a bad line
    // is named by its number alone.
    err << (script.error->line == 0 ? "kervandal-sim: " : "") << Describe(*script.error) << '\n';
    return kExitUsage;
  }
  if (options.mode == Mode::Check && !script.expectedState) {
    err << "kervandal-sim: " << options.script << " holds no \"# expect:\" line to check against\n";
    return kExitUsage;
  }
  return kExitDone;
}

// Replays a recording, whose own state lines are not wanted here, and
// compares the state it ends in with the one it expects.
int CheckReplay(const ParsedScript& recording, GameSession& session, std::ostream& out,
                std::ostream& err) {
  std::ostringstream unwanted;
  if (int status = RunCommands(recording.commands, session, unwanted, err); status != kExitDone) {
    return status;
  }
  const std::string& recorded = *recording.expectedState;
  const std::string replayed = StateJson(session);
  if (replayed == recorded) return kExitDone;
  out << "the replay differs from the recording in " << FirstDifference(recorded, replayed)
      << "\nrecorded: " << recorded << "\nreplayed: " << replayed << '\n';
  return kExitFailed;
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

}  // namespace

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

int RunSim(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
  const ParsedOptions parsed = ParseOptions(args);
  if (parsed.error) {
    err << "kervandal-sim: " << *parsed.error << '\n' << kUsage << '\n';
    return kExitUsage;
  }
  const Options& options = parsed.options;
  if (options.mode == Mode::Help) {
    out << kUsage << '\n' << kHelp;
    return kExitDone;
  }
  ParsedScript script;
  if (int status = ReadScript(options, in, err, script); status != kExitDone) return status;
  SimHost host(err);
  GameSession session(SetupFor(options), host);
  session.Create();
  if (session.Status() == Outcome::Failed) return kExitFailed;
  if (options.mode == Mode::Check) return CheckReplay(script, session, out, err);
  return RunCommands(script.commands, session, out, err);
}

}  // namespace kv::sim
