// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the session script reader, which kervandal-sim and
// the game window's replay share. A script is either refused whole, naming a
// line, or gives commands whose arguments are in range and that read back the
// same, with the same expected state, when written out again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "session/WholeScript.h"

namespace {

using kv::Command;
using kv::CommandKind;

void Check(bool condition) {
  if (!condition) std::abort();
}

const char* NameOf(CommandKind kind) {
  switch (kind) {
    case CommandKind::Hiscore:
      return "hiscore";
    case CommandKind::Rng:
      return "rng";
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
  std::abort();
}

bool TakesPath(CommandKind kind) {
  return kind == CommandKind::Sheet || kind == CommandKind::Mask || kind == CommandKind::Frame;
}

bool TakesNumber(CommandKind kind) {
  return kind == CommandKind::Hiscore || kind == CommandKind::Rng || kind == CommandKind::Tick ||
         kind == CommandKind::Key;
}

void CheckCommand(const Command& command, std::size_t index) {
  switch (command.kind) {
    case CommandKind::Hiscore:
      Check(index == 0 && command.number >= -2147483648LL && command.number <= 2147483647);
      break;
    case CommandKind::Rng:
      Check(command.number >= 0 && command.number <= 4294967295LL);
      break;
    case CommandKind::Tick:
      Check(command.number >= 0 && command.number <= 2147483647);
      break;
    case CommandKind::Key:
      Check(command.number >= 0 && command.number <= 65535);
      break;
    default:
      Check(command.number == 0);
  }
  Check(TakesPath(command.kind) != command.path.empty());
}

// The script that says the same commands, one a line, and expects the same.
std::string Written(const kv::WholeScript& script) {
  std::string text;
  for (const Command& command : script.commands) {
    text += NameOf(command.kind);
    // Appended piece by piece: gcc 12 at -O3 takes `" " + string` for an
    // overlapping copy (-Wrestrict).
    if (TakesNumber(command.kind)) text.append(" ").append(std::to_string(command.number));
    if (TakesPath(command.kind)) text.append(" ").append(command.path);
    text += "\n";
  }
  if (script.expectedState) text += std::string(kv::kExpectComment) + *script.expectedState + "\n";
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const kv::WholeScript parsed = kv::ReadWholeScript(in);
  if (parsed.error) {
    Check(parsed.commands.empty());
    Check(parsed.error->line >= 1 && !parsed.error->message.empty());
    return 0;
  }
  kv::LineNumber lastLine = 0;
  for (std::size_t i = 0; i < parsed.commands.size(); ++i) {
    Check(parsed.commands[i].line > lastLine);
    lastLine = parsed.commands[i].line;
    CheckCommand(parsed.commands[i], i);
  }

  std::istringstream again(Written(parsed));
  const kv::WholeScript reread = kv::ReadWholeScript(again);
  Check(!reread.error && reread.commands.size() == parsed.commands.size());
  Check(reread.expectedState == parsed.expectedState);
  for (std::size_t i = 0; i < parsed.commands.size(); ++i) {
    Command expected = parsed.commands[i];
    expected.line = static_cast<kv::LineNumber>(i) + 1;
    Check(reread.commands[i] == expected);
  }
  return 0;
}
