#include "tools/sim/Runner.h"

#include <exception>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>

#include "platform/Bmp.h"
#include "platform/Errors.h"
#include "tools/sim/Options.h"
#include "tools/sim/StateJson.h"

namespace kv::sim {

namespace {

// Runs one command; a command that cannot do its work says why on err.
int RunCommand(const Command& command, Session& session, std::ostream& out, std::ostream& err) {
  switch (command.kind) {
    case CommandKind::Tick:
      session.Tick(command.number);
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
      SaveBmp24(session.SheetPicture(), command.path);
      break;
    case CommandKind::Mask:
      SaveBmp24(session.MaskPicture(), command.path);
      break;
    case CommandKind::Frame:
      SaveBmp24(session.FramePicture(), command.path);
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

}  // namespace

int RunCommands(const std::vector<Command>& commands, Session& session, std::ostream& out,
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
  std::unique_ptr<Session> session;
  try {
    session =
        std::make_unique<Session>(SessionSetup{options.sheet, options.hiscore, options.scoreFile});
  } catch (const std::exception& error) {
    err << error.what() << ".\n";
    return kExitFailed;
  }
  return RunCommands(commands, *session, out, err);
}

}  // namespace kv::sim
