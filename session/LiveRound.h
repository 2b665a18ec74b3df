// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round in play in a game that keeps a hall of fame: its result as it
// goes, and its recording in memory, which replays it from its START. The
// recording's end is the state a replay of it reaches, worked out by the rules
// alone running the same commands beside the game: a session replaying it
// starts from creation, not from the rounds before this one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/GameState.h"
#include "session/HallOfFame.h"
#include "session/RoundTracker.h"
#include "session/RulesOnlyGame.h"

namespace kv {

class LiveRound {
 public:
  // Before START runs: the best score and the generator it starts from.
  LiveRound(std::int64_t id, std::string name, const GameState& beforeStart);

  // After the game's own START, tick or key release, with its state then.
  void AfterStart(const GameState& state);
  void AfterTick(const GameState& state);
  void AfterKeyRelease(std::uint16_t key, const GameState& state);

  std::int64_t Id() const { return id_; }
  // The round's whole result, for the statistics.
  const RoundResult& Result() const { return tracker_.Result(); }
  bool Over() const { return tracker_.Over(); }
  // A stage was cleared since the entry was last taken.
  bool HasUnwrittenClear() const { return tracker_.Clears() != clearsWritten_; }

  // The entry as it stands: the result so far and the recording that replays
  // it, ending with the state the replay reaches. Marks the clears so far as
  // written.
  HallOfFameEntry TakeEntry();

 private:
  // Whether the recording still has room for its end with heldTicks ticks
  // held back and a line of lineBytes after them.
  bool Fits(std::int64_t heldTicks, std::size_t lineBytes) const;
  void WriteHeldTicks();
  // The entry at this moment.
  HallOfFameEntry Entry() const;

  std::int64_t id_;
  std::string name_;
  RoundTracker tracker_;
  RulesOnlyGame replay_;
  std::string recording_;
  std::int64_t heldTicks_ = 0;
  std::int64_t recordedTicks_ = 0;
  int clearsWritten_ = 0;
  // Once the recording would outgrow what an entry may hold, the entry stays
  // as it was then, with the last result its recording replays to; the round
  // itself goes on, and its statistics count all of it.
  std::optional<HallOfFameEntry> full_;
};

}  // namespace kv
