#pragma once
// Session scripts of kervandal-sim: one command a line, checked whole before
// anything runs, so a typo at the end never leaves a half-played session.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace kv::sim {

enum class CommandKind { Tick, Key, Start, State, Save, Sheet, Mask, Frame };

struct Command {
  CommandKind kind = CommandKind::Tick;
  std::int64_t number = 0;  // tick: how many; key: the virtual-key code
  std::string path;         // sheet, mask, frame: the file to write
  int line = 0;
  friend bool operator==(const Command&, const Command&) = default;
};

struct ScriptError {
  int line = 0;
  std::string message;  // what is wrong, without the "line N: " prefix
};

struct ParsedScript {
  std::vector<Command> commands;
  std::optional<ScriptError> error;  // the first bad line; commands is then empty
};

ParsedScript ParseScript(std::istream& in);

// Plain decimal digits (leading zeros allowed, no sign) no larger than limit.
std::optional<std::int64_t> ParseCount(const std::string& word, std::int64_t limit);

}  // namespace kv::sim
