// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recording written to a file, as it goes: what the recorder flushes is in
// the file, whatever becomes of the program after. The file holds whole lines
// only: when a write fails (a full disk), what it left of its last line is cut
// away again, so that no line of the file reads as another command.
//
// Writing can neither kill nor block the game: the file is opened and written
// without waiting, so a named pipe that nobody reads is an error at once, a
// pipe whose reader has gone is a write error (the game ignores SIGPIPE, see
// shell/ProgramEnding.h, so EPIPE is what a write sees), and what a slow
// reader has not taken yet waits in memory, up to a limit.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "session/SessionRecorder.h"

namespace kv {

class RecordingFile final : public RecordSink {
 public:
  // What a reader that does not keep up may leave unread before the
  // recording gives up on it: many minutes of play.
  static constexpr std::size_t kMaxUnwritten = 1024 * 1024;

  // Creates the file, or empties it. A file that cannot be made is reported
  // by the first write, as a WriteError naming its full path.
  explicit RecordingFile(const std::string& path);
  RecordingFile(const RecordingFile&) = delete;
  RecordingFile& operator=(const RecordingFile&) = delete;
  ~RecordingFile() override;

  void Write(std::string_view text) override;
  void Flush() override;

 private:
  // Writes what the file takes now; a full pipe takes the rest later.
  void WriteOut();
  [[noreturn]] void Fail(const std::string& reason);

  std::string path_;
  int fd_ = -1;
  std::string openProblem_;
  bool regular_ = false;
  std::string unwritten_;
  off_t written_ = 0;
  off_t wholeLines_ = 0;  // of written_, up to the end of the last whole line
};

}  // namespace kv
