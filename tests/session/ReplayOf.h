// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A replay of a recording held in a string, read as the game window reads a
// file.

#include <memory>
#include <sstream>
#include <string>

#include "session/ReplayPlayer.h"
#include "session/ScriptReader.h"

namespace kv::test {

inline ReplayPlayer ReplayOf(const std::string& recording) {
  return ReplayPlayer(std::make_unique<ScriptReader>(
      std::make_unique<std::istringstream>(recording), PartialLine::Withhold));
}

}  // namespace kv::test
