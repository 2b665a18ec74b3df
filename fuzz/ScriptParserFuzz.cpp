// Feeds arbitrary bytes to kervandal-sim's script parser. A script is either
// refused whole, naming a line, or gives commands whose arguments are in range
// and that read back the same when written out again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "tools/sim/ScriptParser.h"

namespace {

using kv::sim::Command;
using kv::sim::CommandKind;

// Calls abort rather than assert, so a broken rule still stops the run as a crash when NDEBUG is
// defined.
void Check(bool condition) {
  if (!condition) std::abort();
}

const char* NameOf(CommandKind kind) {
  switch (kind) {
    case CommandKind::Tick:
      return "tick";
    case CommandKind::Key:
      return "key";
    case CommandKind::Start:
      return "start";
    case CommandKind::State:
      return "state";
    case CommandKind::Save:
      return "save";
    case CommandKind::Sheet:
      return "sheet";
    case CommandKind::Mask:
      return "mask";
    case CommandKind::Frame:
      return "frame";
  }
  // Reached only if kind holds a value outside the cases above; the switch has no default, so
  // compilers can warn when a new enumerator lacks a name.
  std::abort();
}

bool TakesPath(CommandKind kind) {
  return kind == CommandKind::Sheet || kind == CommandKind::Mask || kind == CommandKind::Frame;
}

void CheckCommand(const Command& command) {
  switch (command.kind) {
    case CommandKind::Tick:
      Check(command.number >= 0 && command.number <= 2147483647);
      break;
    case CommandKind::Key:
      Check(command.number >= 0 && command.number <= 65535);
      break;
    default:
      Check(command.number == 0);
  }
  // The two sides must differ: a sheet, mask or frame command needs a non-empty path, and every
  // other kind must leave it empty.
  Check(TakesPath(command.kind) != command.path.empty());
}

// The script that says the same commands, one a line.
std::string Written(const std::vector<Command>& commands) {
  std::string text;
  for (const Command& command : commands) {
    text += NameOf(command.kind);
    if (command.kind == CommandKind::Tick || command.kind == CommandKind::Key) {
      text += " " + std::to_string(command.number);
    }
    if (TakesPath(command.kind)) text += " " + command.path;
    text += "\n";
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Passing the size keeps zero bytes inside the input instead of ending the text at the first
  // one.
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const kv::sim::ParsedScript parsed = kv::sim::ParseScript(in);
  if (parsed.error) {
    Check(parsed.commands.empty());
    Check(parsed.error->line >= 1 && !parsed.error->message.empty());
    return 0;
  }
  int lastLine = 0;
  for (const Command& command : parsed.commands) {
    // Starting from 0, this demands line numbers of at least 1 and no two commands from one line.
    Check(command.line > lastLine);
    lastLine = command.line;
    CheckCommand(command);
  }

  std::istringstream again(Written(parsed.commands));
  const kv::sim::ParsedScript reread = kv::sim::ParseScript(again);
  // The equal counts must be established first, since the loop below indexes both lists with the
  // same i.
  Check(!reread.error && reread.commands.size() == parsed.commands.size());
  for (std::size_t i = 0; i < parsed.commands.size(); ++i) {
    Command expected = parsed.commands[i];
    expected.line = static_cast<int>(i) + 1;
    Check(reread.commands[i] == expected);
  }
  return 0;
}
