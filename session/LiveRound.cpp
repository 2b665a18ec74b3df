// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/LiveRound.h"

#include <utility>

#include "session/HallOfFameFile.h"
#include "session/ScriptReader.h"

namespace kv {

namespace {

// Room kept for the recording's end: the "# expect:" line, which the script
// reader takes up to its longest line, and the state command.
constexpr std::size_t kEndBytes = kExpectComment.size() + ScriptReader::kMaxLineLength + 16;

std::string TickLine(std::int64_t ticks) { return "tick " + std::to_string(ticks) + "\n"; }

}  // namespace

LiveRound::LiveRound(std::int64_t id, std::string name, const GameState& beforeStart)
    : id_(id), name_(std::move(name)) {
  GameState& replayed = replay_.MutableState();
  // Only these two values carry over from the game; the rest of the replay's state stays as its
  // creation left it. The recording sets the same two ahead of its start line.
  replayed.hiscore = beforeStart.hiscore;
  replayed.rng = beforeStart.rng;
  recording_ = "hiscore " + std::to_string(beforeStart.hiscore) + "\nrng " +
               std::to_string(beforeStart.rng.state) + "\nstart\n";
}

void LiveRound::AfterStart(const GameState& state) {
  replay_.Start();
  tracker_.AfterStart(state);
}

void LiveRound::AfterTick(const GameState& state) {
  // The tracker has not seen this tick yet, so the tick that ends the round is still recorded.
  if (!full_ && !tracker_.Over()) {
    if (Fits(heldTicks_ + 1, 0) && recordedTicks_ < HallOfFameFile::kMaxRecordingTicks) {
      ++heldTicks_;
      ++recordedTicks_;
      replay_.Tick();
    } else {
      // Frozen before the tracker sees this tick, so the result matches the commands recorded so
      // far.
      full_ = Entry();
    }
  }
  tracker_.AfterTick(state);
}

void LiveRound::AfterKeyRelease(std::uint16_t key, const GameState& state) {
  if (!full_ && !tracker_.Over()) {
    const std::string line = "key " + std::to_string(key) + "\n";
    if (Fits(heldTicks_, line.size())) {
      // Held ticks go first to keep the order of play: three ticks and then key 32 give "tick 3"
      // and "key 32".
      WriteHeldTicks();
      recording_ += line;
      replay_.HandleKeyRelease(key);
    } else {
      full_ = Entry();
    }
  }
  tracker_.AfterKeyRelease(state);
}

bool LiveRound::Fits(std::int64_t heldTicks, std::size_t lineBytes) const {
  // The line grows with its digits: 9 held ticks take 7 bytes, 10 take 8.
  const std::size_t held = heldTicks == 0 ? 0 : TickLine(heldTicks).size();
  return recording_.size() + held + lineBytes + kEndBytes <= HallOfFameFile::kMaxRecordingBytes;
}

void LiveRound::WriteHeldTicks() {
  if (heldTicks_ == 0) return;
  recording_ += TickLine(heldTicks_);
  heldTicks_ = 0;
}

HallOfFameEntry LiveRound::Entry() const {
  std::string recording = recording_;
  // Added to the copy only; heldTicks_ stays as it is, so later ticks still join the same line.
  if (heldTicks_ != 0) recording += TickLine(heldTicks_);
  recording.append(kExpectComment).append(replay_.StateLine()).append("\nstate\n");
  return HallOfFameEntry{id_, name_, tracker_.Result(), id_ / 1'000'000, std::move(recording)};
}

HallOfFameEntry LiveRound::TakeEntry() {
  // Clears made after the entry froze are marked too, though the frozen entry does not show them.
  clearsWritten_ = tracker_.Clears();
  return full_ ? *full_ : Entry();
}

}  // namespace kv
