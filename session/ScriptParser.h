// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Session scripts: one command a line, checked whole before anything runs, so
// a typo at the end never leaves a half-played session. kervandal-sim runs
// them; the game window plays its own recordings, which are such scripts.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

enum class CommandKind { Hiscore, Tick, Key, Start, State, Save, Sheet, Mask, Frame };

struct Command {
  CommandKind kind = CommandKind::Tick;
  // hiscore: the best score; tick: how many; key: the virtual-key code.
  std::int64_t number = 0;
  std::string path;  // sheet, mask, frame: the file to write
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
  // The text after the last "# expect: " comment: the state line that a
  // recording's replay is to end with.
  std::optional<std::string> expectedState;
};

// The comment before which a recording writes its final state line.
inline constexpr std::string_view kExpectComment = "# expect: ";

ParsedScript ParseScript(std::istream& in);

// The script in the file at path. A file that cannot be opened is refused as
// a whole, as line 0: "cannot open script PATH".
ParsedScript ParseScriptFile(const std::string& path);

// "line N: message", or the message alone for line 0, as kervandal-sim and
// the game window report it.
std::string Describe(const ScriptError& error);

// Plain decimal digits (leading zeros allowed, no sign) no larger than limit.
std::optional<std::int64_t> ParseCount(const std::string& word, std::int64_t limit);

// An optional sign, then decimal digits; the value must fit 32 bits.
std::optional<std::int32_t> ParseInt32(std::string_view word);

}  // namespace kv
