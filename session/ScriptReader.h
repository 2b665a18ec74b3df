// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Session scripts: one command a line, read a line at a time in the same
// small memory however long the script is. kervandal-sim reads a script twice,
// once to check it whole before anything runs, so that a typo at the end never
// leaves a half-played session, and once to run it; a recording, which the
// game window and kervandal-sim --check play as they read it, is read once.
// The game window's recordings are such scripts.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "session/LineCounter.h"

namespace kv {

enum class CommandKind { Hiscore, Rng, Tick, Key, Start, State, Save, Sheet, Mask, Frame };

struct Command {
  CommandKind kind = CommandKind::Tick;
  // hiscore: the best score; rng: the generator's state; tick: how many; key:
  // the virtual-key code.
  std::int64_t number = 0;
  std::string path;  // sheet, mask, frame: the file to write
  LineNumber line = 0;
  friend bool operator==(const Command&, const Command&) = default;
};

struct ScriptError {
  LineNumber line = 0;
  std::string message;  // what is wrong, without the "line N: " prefix
};

// The comment before which a recording writes its final state line.
inline constexpr std::string_view kExpectComment = "# expect: ";

// What becomes of a last line that ends without its newline: a script typed
// by hand may end so, a recording only where its writing was cut off, and
// what is left of such a line may read as another command ("key 3" of
// "key 37").
enum class PartialLine { Run, Withhold };

// Reads a script a line at a time and gives its commands in order, holding
// one line at most: a line longer than kMaxLineLength is refused, so that a
// stream without line ends (a file of NULs) is refused after that many bytes.
class ScriptReader {
 public:
  static constexpr std::size_t kMaxLineLength = 4096;

  explicit ScriptReader(std::istream& in, PartialLine partialLine = PartialLine::Run);
  // Reads from a stream of its own.
  explicit ScriptReader(std::unique_ptr<std::istream> in,
                        PartialLine partialLine = PartialLine::Run);

  // The next command; nothing at the end of the script or at its first bad
  // line, and ever after.
  std::optional<Command> Next();
  // The same, reading at most maxLines lines: nothing also when those held
  // no command (blank lines, comments), with Ended() still false. However many
  // such lines a script holds, a caller with a deadline gets control back.
  std::optional<Command> Next(std::int64_t maxLines);
  // Whether Next has read to the end of the script or stopped at a bad line.
  bool Ended() const { return ended_; }

  // The first bad line, once Next has stopped at it.
  const std::optional<ScriptError>& Error() const { return error_; }
  // The text after the last "# expect: " comment read so far.
  const std::optional<std::string>& ExpectedState() const { return expectedState_; }
  // The number of the last line when it ended without its newline, once Next
  // has read it; 0 otherwise.
  LineNumber CutLine() const { return cutLine_; }
  // Once read to its end: whether the script ends as the game ends each
  // recording it writes whole, its "# expect: " line and then the state
  // command, each with its newline. A recording whose writing stopped early
  // (a full disk, a killed game) lacks that end.
  bool EndsAsRecording() const;
  LineNumber Lines() const { return lines_.Count(); }

 private:
  enum class LineEnd { Newline, Cut, TooLong, None };
  // How far the lines so far match the end of a recording.
  enum class RecordingEnd { Open, Expected, StateAfterExpected };

  LineEnd ReadLine();
  // One line that is neither blank nor a comment.
  std::optional<Command> Parse(std::string_view line);
  std::optional<Command> Fail(std::string message);

  std::unique_ptr<std::istream> owned_;
  std::istream& in_;
  PartialLine partialLine_;
  std::string line_ = std::string(kMaxLineLength + 1, '\0');
  std::size_t lineLength_ = 0;
  LineCounter lines_;
  bool anyCommand_ = false;
  LineNumber cutLine_ = 0;
  bool ended_ = false;
  RecordingEnd recordingEnd_ = RecordingEnd::Open;
  std::optional<ScriptError> error_;
  std::optional<std::string> expectedState_;
};

// The script file at path, opened for a ScriptReader; nothing, and error set
// (as line 0: "cannot open script PATH: REASON"), when it cannot be opened or
// is no regular file: a folder, a device or a named pipe is refused.
std::unique_ptr<std::istream> OpenScriptFile(const std::string& path,
                                             std::optional<ScriptError>& error);

// "line N: message", or the message alone for line 0, as kervandal-sim and
// the game window report it.
std::string Describe(const ScriptError& error);

}  // namespace kv
