// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where kervandal-sim's script comes from. The runner reads a script twice,
// once to check it whole and once to run it, a line at a time each, so that
// its memory does not grow with the script: a file is opened again for the
// second reading; standard input, which cannot be read twice, is held in
// memory, up to kMaxHeldBytes.

#include <cstddef>
#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "session/ScriptReader.h"

namespace kv::sim {

class ScriptSource {
 public:
  // 16 MiB: about 2.5 million lines of a recording.
  static constexpr std::size_t kMaxHeldBytes = std::size_t{16} << 20;

  // The script file at path; refused (as line 0) when it cannot be opened or
  // is no regular file.
  std::optional<ScriptError> Name(std::string path);
  // The script read whole from in; refused when it is longer than
  // kMaxHeldBytes.
  std::optional<ScriptError> Hold(std::istream& in);

  // Reads the script to its end and gives its first bad line, if any.
  std::optional<ScriptError> Check() const;
  // The script from its start; nothing, and error set, when the file can no
  // longer be opened.
  std::unique_ptr<std::istream> Open(std::optional<ScriptError>& error) const;

 private:
  std::optional<std::string> path_;
  std::string held_;
};

}  // namespace kv::sim
