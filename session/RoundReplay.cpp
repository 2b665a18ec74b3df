// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/RoundReplay.h"

#include <istream>
#include <streambuf>

#include "session/HallOfFameFile.h"
#include "session/RoundTracker.h"
#include "session/RulesOnlyGame.h"
#include "session/ScriptReader.h"

namespace kv {

namespace {

// The recording read where it lies, without a copy.
class ViewBuffer final : public std::streambuf {
 public:
  explicit ViewBuffer(std::string_view text) {
    // The get area is only read from; streambuf merely wants it non-const.
    char* begin = const_cast<char*>(text.data());
    // The get area spans the whole text and nothing refills it, so the stream ends after the last
    // byte. The text must outlive this buffer.
    setg(begin, begin, begin + text.size());
  }
};

// Plays the round's commands into game, watched by tracker; returns what is
// wrong with them, if anything.
class RoundPlayer {
 public:
  // No value means that the command was accepted and, where it steers the game, carried out. The
  // tracker is told after the game has moved, so it sees the state each command led to.
  std::optional<std::string> Play(const Command& command) {
    GameState& state = game_.MutableState();
    switch (command.kind) {
      case CommandKind::Hiscore:
        state.hiscore = static_cast<std::int32_t>(command.number);
        return std::nullopt;
      case CommandKind::Rng:
        if (tracker_.Started()) return "the generator is set after START";
        state.rng.state = static_cast<std::uint32_t>(command.number);
        return std::nullopt;
      case CommandKind::Start:
        // One recording is one round; a second START would mix two rounds in one result.
        if (tracker_.Started()) return "it holds a second START";
        game_.Start();
        tracker_.AfterStart(game_.State());
        return std::nullopt;
      case CommandKind::Tick:
        return Ticks(command.number);
      case CommandKind::Key:
        if (!tracker_.Started()) return "a key is released before START";
        game_.HandleKeyRelease(static_cast<std::uint16_t>(command.number));
        tracker_.AfterKeyRelease(game_.State());
        return std::nullopt;
      case CommandKind::State:
        // Nothing to run: ReplayRound compares the final state itself, once all commands are
        // played.
        return std::nullopt;
      case CommandKind::Save:
      case CommandKind::Sheet:
      case CommandKind::Mask:
      case CommandKind::Frame:
        break;
    }
    return "it writes files, as no round's recording does";
  }

  const RulesOnlyGame& Game() const { return game_; }
  const RoundTracker& Tracker() const { return tracker_; }

 private:
  std::optional<std::string> Ticks(std::int64_t count) {
    if (!tracker_.Started()) return "it ticks before START";
    // Subtracting keeps this from overflowing: ticks_ never passes the limit, whereas ticks_ +
    // count could pass the end of 64 bits. The check comes before the loop, so a huge count is
    // refused without running a tick.
    if (count > HallOfFameFile::kMaxRecordingTicks - ticks_) {
      return "it is longer than any round the hall of fame keeps";
    }
    ticks_ += count;
    for (std::int64_t i = 0; i < count; ++i) {
      game_.Tick();
      tracker_.AfterTick(game_.State());
    }
    return std::nullopt;
  }

  RulesOnlyGame game_;
  RoundTracker tracker_;
  std::int64_t ticks_ = 0;
};

RoundReplayOutcome Failure(std::string error) { return RoundReplayOutcome{std::nullopt, error}; }

}  // namespace

RoundReplayOutcome ReplayRound(std::string_view recording) {
  if (recording.size() > HallOfFameFile::kMaxRecordingBytes) {
    return Failure("the recording is longer than any the hall of fame keeps");
  }
  ViewBuffer buffer(recording);
  std::istream in(&buffer);
  ScriptReader reader(in, PartialLine::Withhold);
  RoundPlayer player;
  // The loop also ends at a line the reader cannot take, so its error has to be looked at before
  // anything else is concluded.
  while (const std::optional<Command> command = reader.Next()) {
    if (std::optional<std::string> problem = player.Play(*command)) {
      return Failure("line " + std::to_string(command->line) + ": " + *problem);
    }
  }
  if (reader.Error()) return Failure(Describe(*reader.Error()));
  if (!player.Tracker().Started()) return Failure("the recording holds no START");
  if (!reader.EndsAsRecording()) {
    return Failure("the recording does not end with its \"# expect:\" line and a state command");
  }
  // Its own last line, which an edit of the commands alone would leave
  // behind, must hold too.
  if (reader.ExpectedState() != player.Game().StateLine()) {
    return Failure("the replay ends in another state than the recording expects");
  }
  // The result comes from the tracker that watched this replay, not from any figure written in the
  // recording.
  return RoundReplayOutcome{player.Tracker().Result(), {}};
}

EntryCheck CheckEntry(const HallOfFameEntry& entry) {
  // A recording that fails to replay has no result and so counts as a mismatch; the reason is
  // dropped here. The entry's id, name and time take no part in the comparison.
  const RoundReplayOutcome outcome = ReplayRound(entry.recording);
  return outcome.result && *outcome.result == entry.result ? EntryCheck::Verified
                                                           : EntryCheck::Mismatch;
}

}  // namespace kv
