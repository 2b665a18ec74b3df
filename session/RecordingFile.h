// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recording written to a file, as it goes: what the recorder flushes is in
// the file, whatever becomes of the program after.

#include <fstream>
#include <string>
#include <string_view>

#include "session/SessionRecorder.h"

namespace kv {

class RecordingFile final : public RecordSink {
 public:
  // Creates the file, or empties it. A file that cannot be made is reported
  // by the first write, as a WriteError naming its full path.
  explicit RecordingFile(const std::string& path);

  void Write(std::string_view text) override;
  void Flush() override;

 private:
  void Check();

  std::string path_;
  std::ofstream stream_;
};

}  // namespace kv
