// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recording kept in memory for the tests: all that was written, what the
// last flush made safe, and a write that fails when the test asks for it.

#include <string>
#include <string_view>

#include "platform/Errors.h"
#include "session/SessionRecorder.h"

namespace kv::test {

struct MemoryRecording {
  std::string written;
  std::string flushed;   // what a crash would have left
  int failingWrite = 0;  // which write throws, counted from 1; 0 for none
  int writes = 0;
};

class MemorySink final : public RecordSink {
 public:
  explicit MemorySink(MemoryRecording& recording) : recording_(recording) {}

  void Write(std::string_view text) override {
    if (++recording_.writes == recording_.failingWrite) {
      throw WriteError("Unable to write to /full/disk/session.sim");
    }
    recording_.written += text;
  }
  void Flush() override { recording_.flushed = recording_.written; }

 private:
  MemoryRecording& recording_;
};

}  // namespace kv::test
