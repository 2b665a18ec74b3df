// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays a script into a game session the way the game window replays a
// recording: one tick at a time, each followed by the key releases and STARTs
// that came after it, so that its timer sets the pace.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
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
  explicit ReplayPlayer(std::vector<Command> commands);
  // Plays the commands as the reader reads them, so that a long recording
  // starts at once and is never held whole. The first kReadAhead commands are
  // read here, so that a file that is no recording at all, or one whose
  // start is bad, is known before anything plays.
  explicit ReplayPlayer(std::unique_ptr<ScriptReader> reader);
  static constexpr std::size_t kReadAhead = 4096;

  // Runs the commands before the next tick, that tick, and the commands after
  // it up to the tick after that; the first call also runs those before the
  // first tick. Does nothing once the script has run to its end, or to its
  // first bad line.
  void Step(GameSession& session);
  bool Finished() const { return !current_; }
  // The bad line the replay stopped at, if any.
  std::optional<ScriptError> Error() const;

 private:
  void RunUpToTick(GameSession& session);
  std::optional<Command> Fetch();

  // One of the two: the reader, or the commands given whole.
  std::unique_ptr<ScriptReader> reader_;
  std::deque<Command> ahead_;  // read before the replay began
  std::vector<Command> commands_;
  std::size_t next_ = 0;  // in commands_
  std::optional<Command> current_;
  std::int64_t ticksRun_ = 0;  // of the tick command in current_
};

}  // namespace kv
