// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Session scripts: one command a line. kervandal-sim checks a script whole
// before anything runs, so a typo at the end never leaves a half-played
// session; a recording, which the game window and kervandal-sim --check play
// as they read it, is read a line at a time in the same small memory however
// long it is. The game window's recordings are such scripts.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

enum class CommandKind { Hiscore, Tick, Key, Start, State, Save, Sheet, Mask, Frame };

struct Command {
  CommandKind kind = CommandKind::Tick;
  // hiscore: the best score; tick: how many; key: the virtual-key code.
  std::int64_t number = 0;
  std::string path;  // sheet, mask, frame: the file to write
  int line = 0;
  friend bool operator==(const Command&, const Command&) = default;
};

struct ScriptError {
  int line = 0;
  std::string message;  // what is wrong, without the "line N: " prefix
};

struct ParsedScript {
  std::vector<Command> commands;
  std::optional<ScriptError> error;  // the first bad line; commands is then empty
  // The text after the last "# expect: " comment: the state line that a
  // recording's replay is to end with.
  std::optional<std::string> expectedState;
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

  // The first bad line, once Next has stopped at it.
  const std::optional<ScriptError>& Error() const { return error_; }
  // The text after the last "# expect: " comment read so far.
  const std::optional<std::string>& ExpectedState() const { return expectedState_; }
  // The number of the last line when it ended without its newline, once Next
  // has read it; 0 otherwise.
  int CutLine() const { return cutLine_; }
  // Once read to its end: whether the script ends as the game ends each
  // recording it writes whole, its "# expect: " line and then the state
  // command, each with its newline. A recording whose writing stopped early
  // (a full disk, a killed game) lacks that end.
  bool EndsAsRecording() const;
  int Lines() const { return lines_; }

 private:
  enum class LineEnd { Newline, Cut, TooLong, None };
  // How far the lines so far match the end of a recording.
  enum class RecordingEnd { Open, Expected, StateAfterExpected };

  LineEnd ReadLine();
  std::optional<Command> Fail(std::string message);

  std::unique_ptr<std::istream> owned_;
  std::istream& in_;
  PartialLine partialLine_;
  std::string line_ = std::string(kMaxLineLength + 1, '\0');
  std::size_t lineLength_ = 0;
  int lines_ = 0;
  int commands_ = 0;
  int cutLine_ = 0;
  bool ended_ = false;
  RecordingEnd recordingEnd_ = RecordingEnd::Open;
  std::optional<ScriptError> error_;
  std::optional<std::string> expectedState_;
};

// The whole script, for kervandal-sim to check before it runs any of it.
ParsedScript ParseScript(std::istream& in);

// The script file at path, opened for a ScriptReader; nothing, and error set
// (as line 0: "cannot open script PATH: REASON"), when it cannot be opened or
// is no regular file: a folder, a device or a named pipe is refused.
std::unique_ptr<std::istream> OpenScriptFile(const std::string& path,
                                             std::optional<ScriptError>& error);

// The script in the file at path; a file that OpenScriptFile refuses is
// refused as a whole, as line 0.
ParsedScript ParseScriptFile(const std::string& path);

// At most limit bytes of text, every byte that is not printable ASCII written
// as \xNN and each of alsoEscaped after a backslash, and "..." after a text
// that was cut: what a message may show of what a file holds, so that no
// message grows with the file or carries its control bytes.
std::string Printable(std::string_view text, std::size_t limit, std::string_view alsoEscaped = {});

// Printable text between double quotes, its quotes and backslashes escaped: a
// bad word quoted in a message.
std::string Quoted(std::string_view text, std::size_t limit);

// "line N: message", or the message alone for line 0, as kervandal-sim and
// the game window report it.
std::string Describe(const ScriptError& error);

// Plain decimal digits (leading zeros allowed, no sign) no larger than limit.
std::optional<std::int64_t> ParseCount(const std::string& word, std::int64_t limit);

// An optional sign, then decimal digits; the value must fit 32 bits.
std::optional<std::int32_t> ParseInt32(std::string_view word);

}  // namespace kv
