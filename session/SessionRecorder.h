// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes a played session as a script that kervandal-sim and the game window
// play again exactly, since the rules are deterministic: first the best score
// loaded at creation, then every tick, key release and START in the order in
// which they reached the rules, and at the end the state the replay has to
// reach, as a "# expect: " comment before a "state" command.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kv {

// Where a recording goes. Both members throw WriteError when the text cannot
// be kept.
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  virtual void Write(std::string_view text) = 0;
  virtual void Flush() = 0;
};

class SessionRecorder {
 public:
  // One second of play at the game's 50 ticks a second: what a crash loses
  // at most. A run of ticks is written out and flushed after that many.
  static constexpr int kTicksPerFlush = 50;

  explicit SessionRecorder(std::unique_ptr<RecordSink> sink) : sink_(std::move(sink)) {}

  // Each of these may throw the sink's WriteError.

  // The first line, written and flushed at once, so that a file that cannot
  // be written is known before the game starts.
  void Begin(std::int32_t hiscore);
  void Tick();
  void HandleKeyRelease(std::uint16_t key);
  void Start();
  // Writes the ticks still held back, then stateLine, and flushes.
  void Finish(const std::string& stateLine);

 private:
  void WriteLine(const std::string& line);
  // Consecutive ticks become one "tick N" line, written before whatever
  // follows them.
  void WriteHeldTicks();

  std::unique_ptr<RecordSink> sink_;
  std::int64_t heldTicks_ = 0;
  int ticksSinceFlush_ = 0;
};

}  // namespace kv
