// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays a recording into a game session the way the game window replays it:
// one tick at a time, each followed by the key releases and STARTs that came
// after it, so that its timer sets the pace.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "session/GameSession.h"
#include "session/ScriptReader.h"

namespace kv {

// Runs a command that steers the game: hiscore, rng, tick, key or start. Returns
// false, and runs nothing, for a command that only writes something out.
bool PlayCommand(const Command& command, GameSession& session);

class ReplayPlayer {
 public:
  // Plays the commands as the reader reads them, so that a long recording
  // starts at once and is never held whole; the commands that write
  // something out are passed over, as a replay shows the game and nothing
  // else. The first kReadAhead lines are read here, so that a file that is no
  // recording at all, or one whose start is bad, is known before anything
  // plays.
  explicit ReplayPlayer(std::unique_ptr<ScriptReader> reader);
  static constexpr std::int64_t kReadAhead = 4096;
  // The most lines a step reads, and so the most commands it runs besides its
  // tick: a START costs about a tenth of a millisecond, so that a step stays
  // well inside the window's 20 ms tick whatever the file holds.
  static constexpr std::int64_t kLinesPerStep = 64;

  // Runs the commands before the next tick, that tick, and the commands after
  // it up to the tick after that; the first call also runs those before the
  // first tick. A step that has read kLinesPerStep lines stops there, before
  // its tick if need be, and the next one goes on where it stopped: a flood of
  // commands between two ticks slows the replay down but never holds up the
  // window. Does nothing once the script has run to its end, or to its first
  // bad line.
  void Step(GameSession& session);
  bool Finished() const;
  // The bad line the replay stopped at, if any.
  const std::optional<ScriptError>& Error() const { return reader_->Error(); }

 private:
  // Runs commands until the current one is a tick still to run (true), or
  // until the budget of lines is spent or the script has ended (false).
  bool RunUpToTick(GameSession& session, std::int64_t& lineBudget);
  // The next command, if the budget lets it be read.
  std::optional<Command> Fetch(std::int64_t& lineBudget);

  std::unique_ptr<ScriptReader> reader_;
  std::deque<Command> ahead_;  // read before the replay began
  std::optional<Command> current_;
  std::int64_t ticksRun_ = 0;  // of the tick command in current_
};

}  // namespace kv
