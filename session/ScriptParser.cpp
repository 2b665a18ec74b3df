// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/ScriptParser.h"

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>

namespace kv {

namespace {

// Turns a whole script into a list of commands or a single error. ParseScript takes the stream
// line by line, trims each line, picks up the expected state from its comment, and passes the
// words of what is neither blank nor a comment to ParseLine. That looks the name up in kSyntax,
// checks the number of words, and leaves the conversion of an argument to ReadArgument. These two
// helpers return the text of a problem, or nothing on success, and ParseScript adds the line
// number.
constexpr std::int64_t kMaxTicks = 2147483647;
constexpr std::int64_t kMaxKey = 65535;

// How many words after the command name each command takes.
struct CommandSyntax {
  std::string_view name;
  CommandKind kind;
  int minArgs;
  int maxArgs;
  std::string_view argName;
};

// A new command needs a row here, and also a case in ReadArgument if its argument is a number.
// ParseLine reads one argument at most, so a maxArgs above 1 would let further words through
// unread.
constexpr std::array<CommandSyntax, 9> kSyntax{{
    {"hiscore", CommandKind::Hiscore, 1, 1, "a best score"},
    {"tick", CommandKind::Tick, 0, 1, "a tick count"},
    {"key", CommandKind::Key, 1, 1, "a key code"},
    {"start", CommandKind::Start, 0, 0, ""},
    {"state", CommandKind::State, 0, 0, ""},
    {"save", CommandKind::Save, 0, 0, ""},
    {"sheet", CommandKind::Sheet, 1, 1, "a file name"},
    {"mask", CommandKind::Mask, 1, 1, "a file name"},
    {"frame", CommandKind::Frame, 1, 1, "a file name"},
}};

std::string Trim(const std::string& text) {
  // The carriage return is in the set, so a line ending in CR LF reads the same as one ending in
  // LF.
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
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
      return "tick count \"" + word + "\" is not a number from 0 to 2147483647";
    case CommandKind::Key:
      if (auto code = ParseCount(word, kMaxKey)) {
        command.number = *code;
        return std::nullopt;
      }
      return "key code \"" + word + "\" is not a number from 0 to 65535";
    case CommandKind::Hiscore:
      if (auto score = ParseInt32(word)) {
        command.number = *score;
        return std::nullopt;
      }
      return "best score \"" + word + "\" is not a 32-bit whole number";
    default:
      // Only commands with one argument get here, so this is the file name of sheet, mask or
      // frame. It is a single word: a name with a space in it has already been refused as too many
      // arguments.
      command.path = word;
      return std::nullopt;
  }
}

// Parses one non-blank, non-comment line.
std::optional<std::string> ParseLine(const std::vector<std::string>& words, Command& command) {
  // Needs at least one word; ParseScript sees to that by skipping blank lines first.
  const CommandSyntax* syntax = FindSyntax(words.front());
  if (syntax == nullptr) return "unknown command \"" + words.front() + "\"";
  command.kind = syntax->kind;
  // A bare "tick" runs one tick; with an argument, ReadArgument overwrites this number.
  command.number = syntax->kind == CommandKind::Tick ? 1 : 0;
  const int args = static_cast<int>(words.size()) - 1;
  if (args < syntax->minArgs) {
    return std::string(syntax->name) + " needs " + std::string(syntax->argName);
  }
  if (args > syntax->maxArgs) {
    return syntax->maxArgs == 0
               ? std::string(syntax->name) + " takes no arguments"
               : std::string(syntax->name) + " takes only " + std::string(syntax->argName);
  }
  if (args == 1) return ReadArgument(words[1], command);
  return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> ParseCount(const std::string& word, std::int64_t limit) {
  // from_chars would take a minus sign; a count has none.
  if (word.empty() || word.front() < '0' || word.front() > '9') return std::nullopt;
  std::int64_t value = 0;
  const char* last = word.data() + word.size();
  const auto [end, error] = std::from_chars(word.data(), last, value);
  // Each test stops a different word: a number too big for 64 bits sets error, "12x" leaves end
  // short of last, and "70000" converts well but exceeds a limit of 65535.
  if (error != std::errc{} || end != last || value > limit) return std::nullopt;
  return value;
}

std::optional<std::int32_t> ParseInt32(std::string_view word) {
  // from_chars takes a minus sign but no plus sign.
  const bool plus = word.starts_with('+');
  if (plus) word.remove_prefix(1);
  // After a plus sign a minus is not skipped, so "+-5" is refused here; from_chars would otherwise
  // take the remaining "-5".
  const std::string_view digits = !plus && word.starts_with('-') ? word.substr(1) : word;
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
  std::int32_t value = 0;
  // Converts word with its minus sign, not digits: -2147483648 fits 32 bits, while 2147483648 does
  // not.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::string Describe(const ScriptError& error) {
  if (error.line == 0) return error.message;
  return "line " + std::to_string(error.line) + ": " + error.message;
}

ParsedScript ParseScript(std::istream& in) {
  ParsedScript result;
  int lineNumber = 0;
  for (std::string raw; std::getline(in, raw);) {
    // Blank lines and comments count too, so the number in an error is the line's place in the
    // file.
    ++lineNumber;
    const std::string line = Trim(raw);
    // Has to come before the skip below, which drops this line as a comment. A later such comment
    // replaces an earlier one. The prefix ends in a space that Trim removes when no text follows,
    // so a bare "# expect:" does not match.
    if (line.starts_with(kExpectComment)) result.expectedState = line.substr(kExpectComment.size());
    if (line.empty() || line.front() == '#') continue;
    Command command;
    command.line = lineNumber;
    std::optional<std::string> problem = ParseLine(SplitWords(line), command);
    // The best score replaces the one loaded at creation, before anything
    // has run that could read it.
    if (!problem && command.kind == CommandKind::Hiscore && !result.commands.empty()) {
      problem = "hiscore must come before every other command";
    }
    // The first problem ends the parse and drops the commands and the expected state gathered so
    // far, so a caller never gets part of a script.
    if (problem) return ParsedScript{{}, ScriptError{lineNumber, *problem}, std::nullopt};
    result.commands.push_back(std::move(command));
  }
  return result;
}

ParsedScript ParseScriptFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) return ParsedScript{{}, ScriptError{0, "cannot open script " + path}, std::nullopt};
  return ParseScript(file);
}

}  // namespace kv
