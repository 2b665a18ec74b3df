// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/Runner.h"

#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

#include "platform/Bmp.h"
#include "platform/Errors.h"
#include "platform/ExecutablePath.h"
#include "platform/FileLocations.h"
#include "render/TileSheet.h"
#include "session/StateJson.h"
#include "tools/sim/Options.h"
#include "tools/sim/SessionPictures.h"
#include "tools/sim/SimHost.h"

namespace kv::sim {

namespace {

// Runs one command; a command that cannot do its work says why on err.
int RunCommand(const Command& command, GameSession& session, std::ostream& out, std::ostream& err) {
  switch (command.kind) {
    case CommandKind::Tick:
      for (std::int64_t i = 0; i < command.number; ++i) session.Tick();
      break;
    case CommandKind::Key:
      session.KeyUp(static_cast<std::uint16_t>(command.number));
      break;
    case CommandKind::Start:
      session.Start();
      break;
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
  }
  return kExitDone;
}

// The script's commands, or the exit status of a script that cannot be used.
int ReadScript(const std::string& name, std::istream& in, std::ostream& err,
               std::vector<Command>& commands) {
  std::ifstream file;
  if (name != "-") {
    file.open(name);
    if (!file) {
      err << "kervandal-sim: cannot open script " << name << '\n';
      return kExitUsage;
    }
  }
  ParsedScript script = ParseScript(name == "-" ? in : file);
  if (script.error) {
    err << "line " << script.error->line << ": " << script.error->message << '\n';
    return kExitUsage;
  }
  commands = std::move(script.commands);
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
    setup.tileSheet = TileSheetPath(FindTileSheetDirectory(
        kTileSheetName, std::filesystem::current_path().string(), ExecutablePath()));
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
  std::vector<Command> commands;
  if (int status = ReadScript(options.script, in, err, commands); status != kExitDone) {
    return status;
  }
  SimHost host(err);
  GameSession session(SetupFor(options), host);
  session.Create();
  if (session.Health() == Outcome::Failed) return kExitFailed;
  return RunCommands(commands, session, out, err);
}

}  // namespace kv::sim
