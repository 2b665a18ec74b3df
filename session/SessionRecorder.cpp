// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/SessionRecorder.h"

#include "session/ScriptReader.h"

namespace kv {

// Ticks are only counted as they come; a key release, START or the finish writes the count out
// first, so the script keeps the order of the calls.
void SessionRecorder::Begin(std::int32_t hiscore) {
  WriteLine("hiscore " + std::to_string(hiscore));
  sink_->Flush();
}

void SessionRecorder::Tick() {
  ++heldTicks_;
  // Counts on across key releases, unlike heldTicks_: a key after 30 ticks writes "tick 30", and
  // 20 ticks later "tick 20" is written and flushed.
  if (++ticksSinceFlush_ < kTicksPerFlush) return;
  WriteHeldTicks();
  sink_->Flush();
  ticksSinceFlush_ = 0;
}

void SessionRecorder::HandleKeyRelease(std::uint16_t key) {
  WriteHeldTicks();
  WriteLine("key " + std::to_string(key));
}

void SessionRecorder::Start() {
  WriteHeldTicks();
  WriteLine("start");
}

void SessionRecorder::Finish(const std::string& stateLine) {
  WriteHeldTicks();
  WriteLine(std::string(kExpectComment) + stateLine);
  WriteLine("state");
  sink_->Flush();
}

void SessionRecorder::WriteLine(const std::string& line) { sink_->Write(line + "\n"); }

void SessionRecorder::WriteHeldTicks() {
  // Two keys within one tick get no "tick 0" between them.
  if (heldTicks_ == 0) return;
  WriteLine("tick " + std::to_string(heldTicks_));
  heldTicks_ = 0;
}

}  // namespace kv
