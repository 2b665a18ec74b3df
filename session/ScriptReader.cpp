// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/ScriptReader.h"

#include <array>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/RegularFileStream.h"
#include "session/ScriptText.h"

namespace kv {

namespace {

// Reads a script from a stream and hands out one command for each call of Next. ReadLine fills
// line_ and tells how the line ended; Next counts it, notes an expected state, and skips blank
// lines and comments; Parse checks the words against kSyntax and builds the command. Problems met
// on the way end in Fail, which keeps the error. Once ended_ is set, by the end of the input, a
// cut last line or an error, Next reads no more. OpenScriptFile supplies a stream that a reader
// can own.
constexpr std::int64_t kMaxTicks = 2147483647;
constexpr std::int64_t kMaxKey = 65535;
// The largest unsigned 32-bit value; Command::number is 64 bits wide, so it is held there without
// turning negative.
constexpr std::int64_t kMaxRng = 4294967295;
constexpr std::int64_t kAnyNumberOfLines = std::numeric_limits<std::int64_t>::max();

// How many words after the command name each command takes.
struct CommandSyntax {
  std::string_view name;
  CommandKind kind;
  int minArgs;
  int maxArgs;
  std::string_view argName;
};

// Rows are found by name, so their order does not matter. A command with a numeric argument also
// needs its case in ReadArgument, or its word is stored as a path.
constexpr std::array<CommandSyntax, 10> kSyntax{{
    {"hiscore", CommandKind::Hiscore, 1, 1, "a best score"},
    {"rng", CommandKind::Rng, 1, 1, "a generator state"},
    {"tick", CommandKind::Tick, 0, 1, "a tick count"},
    {"key", CommandKind::Key, 1, 1, "a key code"},
    {"start", CommandKind::Start, 0, 0, ""},
    {"state", CommandKind::State, 0, 0, ""},
    {"save", CommandKind::Save, 0, 0, ""},
    {"sheet", CommandKind::Sheet, 1, 1, "a file name"},
    {"mask", CommandKind::Mask, 1, 1, "a file name"},
    {"frame", CommandKind::Frame, 1, 1, "a file name"},
}};

// The most of a bad word that an error quotes, so that no message grows with
// the input.
constexpr std::size_t kQuotedLength = 24;

constexpr std::string_view kSpace = " \t\r\n\v\f";

// The result is a view into text and copies nothing: in Next it points into line_ and is good only
// until the next ReadLine.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  for (auto start = text.find_first_not_of(kSpace); start != std::string_view::npos;) {
    const auto end = text.find_first_of(kSpace, start);
    // For the last word end is npos, and substr cuts the oversized length to what is left: in "key
    // 37" the second word starts at 4 and runs to the end.
    words.emplace_back(text.substr(start, end - start));
    start = end == std::string_view::npos ? end : text.find_first_not_of(kSpace, end);
  }
  return words;
}

const CommandSyntax* FindSyntax(const std::string& name) {
  for (const CommandSyntax& syntax : kSyntax) {
    if (syntax.name == name) return &syntax;
  }
  return nullptr;
}

// Fills the command's argument; returns what is wrong with it, if anything.
std::optional<std::string> ReadArgument(const std::string& word, Command& command) {
  switch (command.kind) {
    case CommandKind::Tick:
      if (auto count = ParseCount(word, kMaxTicks)) {
        command.number = *count;
        return std::nullopt;
      }
      return "tick count " + Quoted(word, kQuotedLength) + " is not a number from 0 to 2147483647";
    case CommandKind::Key:
      if (auto code = ParseCount(word, kMaxKey)) {
        command.number = *code;
        return std::nullopt;
      }
      return "key code " + Quoted(word, kQuotedLength) + " is not a number from 0 to 65535";
    case CommandKind::Rng:
      if (auto generator = ParseCount(word, kMaxRng)) {
        command.number = *generator;
        return std::nullopt;
      }
      return "generator state " + Quoted(word, kQuotedLength) +
             " is not a number from 0 to 4294967295";
    case CommandKind::Hiscore:
      if (auto score = ParseInt32(word)) {
        command.number = *score;
        return std::nullopt;
      }
      return "best score " + Quoted(word, kQuotedLength) + " is not a 32-bit whole number";
    default:
      command.path = word;
      return std::nullopt;
  }
}

// Parses one non-blank, non-comment line.
std::optional<std::string> ParseLine(const std::vector<std::string>& words, Command& command) {
  const CommandSyntax* syntax = FindSyntax(words.front());
  if (syntax == nullptr) return "unknown command " + Quoted(words.front(), kQuotedLength);
  command.kind = syntax->kind;
  // The default for a bare "tick"; "tick 0" overwrites it and asks for no ticks.
  command.number = syntax->kind == CommandKind::Tick ? 1 : 0;
  const int args = static_cast<int>(words.size()) - 1;
  if (args < syntax->minArgs) {
    return std::string(syntax->name) + " needs " + std::string(syntax->argName);
  }
  // The name is not counted in args: "tick 3 4" has two, over the maximum of one, and gives "tick
  // takes only a tick count".
  if (args > syntax->maxArgs) {
    return syntax->maxArgs == 0
               ? std::string(syntax->name) + " takes no arguments"
               : std::string(syntax->name) + " takes only " + std::string(syntax->argName);
  }
  if (args == 1) return ReadArgument(words[1], command);
  return std::nullopt;
}

}  // namespace

std::string Describe(const ScriptError& error) {
  if (error.line == 0) return error.message;
  return "line " + std::to_string(error.line) + ": " + error.message;
}

ScriptReader::ScriptReader(std::istream& in, PartialLine partialLine)
    : in_(in), partialLine_(partialLine) {}

// owned_ must stay declared before in_ in the class: members are initialised in that order, and
// in_ binds to the stream that owned_ already holds. The pointer must not be null.
ScriptReader::ScriptReader(std::unique_ptr<std::istream> in, PartialLine partialLine)
    : owned_(std::move(in)), in_(*owned_), partialLine_(partialLine) {}

ScriptReader::LineEnd ScriptReader::ReadLine() {
  // One byte more than a line may hold: a line that fills it is too long.
  in_.getline(line_.data(), static_cast<std::streamsize>(line_.size()));
  // gcount includes the newline that getline removes, so an empty line gives 1 and only a read
  // that got nothing gives 0.
  const auto got = static_cast<std::size_t>(in_.gcount());
  // Tested before fail(), because a getline that finds nothing at the end sets both flags. Bytes
  // without a newline are a cut line, even when there are 4096 of them.
  if (in_.eof()) {
    lineLength_ = got;
    return got == 0 ? LineEnd::None : LineEnd::Cut;
  }
  // A full buffer sets the fail flag without the end flag. 4096 bytes and their newline still
  // pass, since getline looks for the newline before it gives up; one byte more does not. A stream
  // that had failed earlier yields no bytes and counts as the end.
  if (in_.fail()) return got == 0 ? LineEnd::None : LineEnd::TooLong;
  lineLength_ = got - 1;  // the newline was read but not kept
  return LineEnd::Newline;
}

std::optional<Command> ScriptReader::Next() { return Next(kAnyNumberOfLines); }

std::optional<Command> ScriptReader::Next(std::int64_t maxLines) {
  // Each line read uses up one of maxLines, comments and blank lines included; with zero or less
  // nothing is read and ended_ stays as it was.
  for (std::int64_t read = 0; !ended_ && read < maxLines; ++read) {
    const LineEnd end = ReadLine();
    if (end == LineEnd::None) {
      ended_ = true;
      break;
    }
    // Counted after the test for the end, which is no line, and before the failures below, so that
    // Fail reports the number of the line at fault.
    lines_.Add();
    if (end == LineEnd::TooLong) {
      return Fail("the line is longer than " + std::to_string(kMaxLineLength) + " bytes");
    }
    if (end == LineEnd::Cut) {
      // Under Run the line is still parsed below, and its command returned; ended_ makes the
      // following call give nothing. Under Withhold the line is dropped whole, even if it is an
      // expect comment, but its number is kept.
      ended_ = true;
      cutLine_ = lines_.Count();
      if (partialLine_ == PartialLine::Withhold) break;
    }
    const std::string_view line = Trim(std::string_view(line_.data(), lineLength_));
    if (line.starts_with(kExpectComment)) {
      expectedState_ = std::string(line.substr(kExpectComment.size()));
      recordingEnd_ = RecordingEnd::Expected;
    }
    // Leaves recordingEnd_ alone, so blank lines and other comments around the closing state
    // command do not spoil the match.
    if (line.empty() || line.front() == '#') continue;
    return Parse(line);
  }
  return std::nullopt;
}

std::optional<Command> ScriptReader::Parse(std::string_view line) {
  Command command;
  command.line = lines_.Count();
  std::optional<std::string> problem = ParseLine(SplitWords(line), command);
  // The best score replaces the one loaded at creation, before anything
  // has run that could read it.
  if (!problem && command.kind == CommandKind::Hiscore && anyCommand_) {
    problem = "hiscore must come before every other command";
  }
  if (problem) return Fail(*problem);
  // Set only after the check above, so a hiscore passes as the first command and a second one is
  // refused.
  anyCommand_ = true;
  // Only a state command directly after the expect comment, as commands go, completes the end. Any
  // further command, a second state included, sets it back to Open.
  recordingEnd_ = recordingEnd_ == RecordingEnd::Expected && command.kind == CommandKind::State
                      ? RecordingEnd::StateAfterExpected
                      : RecordingEnd::Open;
  return command;
}

// Returns nothing, so that callers can return its result as their own while the reason waits in
// error_.
std::optional<Command> ScriptReader::Fail(std::string message) {
  error_ = ScriptError{lines_.Count(), std::move(message)};
  ended_ = true;
  return std::nullopt;
}

bool ScriptReader::EndsAsRecording() const {
  // The test of cutLine_ matters under Run: a last "state" without its newline is parsed and
  // completes the match, yet the recording was not written whole.
  return ended_ && !error_ && cutLine_ == 0 && recordingEnd_ == RecordingEnd::StateAfterExpected;
}

std::unique_ptr<std::istream> OpenScriptFile(const std::string& path,
                                             std::optional<ScriptError>& error) {
  auto file = std::make_unique<RegularFileStream>(path);
  // An empty Problem means the stream is ready; error is then left untouched.
  if (file->Problem().empty()) return file;
  error = ScriptError{0, "cannot open script " + path + ": " + file->Problem()};
  return nullptr;
}

}  // namespace kv
