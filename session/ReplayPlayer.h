// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays a script into a game session the way the game window replays a
// recording: one tick at a time, each followed by the key releases and STARTs
// that came after it, so that its timer sets the pace.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "session/GameSession.h"
#include "session/ScriptParser.h"

namespace kv {

// Runs a command that steers the game: hiscore, tick, key or start. Returns
// false, and runs nothing, for a command that only writes something out.
bool PlayCommand(const Command& command, GameSession& session);

class ReplayPlayer {
 public:
  // The commands that write something out are passed over: a replay shows
  // the game and nothing else.
  explicit ReplayPlayer(std::vector<Command> commands) : commands_(std::move(commands)) {}

  // Runs the commands before the next tick, that tick, and the commands after
  // it up to the tick after that; the first call also runs those before the
  // first tick. Does nothing once the script has run to its end.
  void Step(GameSession& session);
  bool Finished() const { return next_ == commands_.size(); }

 private:
  void RunUpToTick(GameSession& session);

  std::vector<Command> commands_;
  std::size_t next_ = 0;
  std::int64_t ticksRun_ = 0;  // of the tick command at next_
};

}  // namespace kv
