// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A script read whole into memory, for the tests and the fuzz target, which
// compare a script's commands as a list; the programs read a command at a
// time. Only targets that link kv_whole_script see this header.

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "session/ScriptReader.h"

namespace kv {

struct WholeScript {
  std::vector<Command> commands;
  std::optional<ScriptError> error;  // the first bad line; commands is then empty
  // The text after the last "# expect: " comment: the state line that a
  // recording's replay is to end with.
  std::optional<std::string> expectedState;
};

inline WholeScript ReadWholeScript(std::istream& in) {
  ScriptReader reader(in);
  WholeScript result;
  while (std::optional<Command> command = reader.Next()) result.commands.push_back(*command);
  if (reader.Error()) return WholeScript{{}, reader.Error(), std::nullopt};
  result.expectedState = reader.ExpectedState();
  return result;
}

}  // namespace kv
