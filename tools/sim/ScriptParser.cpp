/*
 * Turns script text into a list of commands, or into one error that names the first bad line. Each
 * line is trimmed, skipped if blank or a comment, split into words and looked up in a table that
 * gives its kind and the number of arguments it takes. Only then is an argument read, as a number
 * or as a file name. Nothing is run here, and no state is kept between calls.
 */
#include "tools/sim/ScriptParser.h"

#include <array>
#include <charconv>
#include <sstream>
#include <string_view>

namespace kv::sim {

namespace {

constexpr std::int64_t kMaxTicks = 2147483647;
constexpr std::int64_t kMaxKey = 65535;

// How many words after the command name each command takes.
struct CommandSyntax {
  std::string_view name;
  CommandKind kind;
  int minArgs;
  int maxArgs;
  // Completes the messages "needs ..." and "takes only ...", so it is empty where no argument is
  // allowed.
  std::string_view argName;
};

constexpr std::array<CommandSyntax, 8> kSyntax{{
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
  // The '\r' lets lines with Windows endings through: "  tick 5\r" has first 2 and last 7, which
  // leaves the 6 characters "tick 5".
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
    // ParseLine comes here only with an argument the table allows, so what remains are the
    // commands that take a file.
    default:
      command.path = word;
      return std::nullopt;
  }
}

// Parses one non-blank, non-comment line.
std::optional<std::string> ParseLine(const std::vector<std::string>& words, Command& command) {
  const CommandSyntax* syntax = FindSyntax(words.front());
  if (syntax == nullptr) return "unknown command \"" + words.front() + "\"";
  command.kind = syntax->kind;
  // A bare "tick" means one tick; ReadArgument replaces the number when a count is given.
  command.number = syntax->kind == CommandKind::Tick ? 1 : 0;
  const int args = static_cast<int>(words.size()) - 1;
  if (args < syntax->minArgs) {
    return std::string(syntax->name) + " needs " + std::string(syntax->argName);
  }
  if (args > syntax->maxArgs) {
    // Words are split at spaces, so a file name containing one ends up here as too many arguments.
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
  // Rejects a number too large for 64 bits, trailing characters as in "12x", and a value above the
  // limit; the limit itself is accepted.
  if (error != std::errc{} || end != last || value > limit) return std::nullopt;
  return value;
}

ParsedScript ParseScript(std::istream& in) {
  ParsedScript result;
  int lineNumber = 0;
  for (std::string raw; std::getline(in, raw);) {
    // Blank and comment lines count too, so that the number matches the line in the script.
    ++lineNumber;
    const std::string line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    Command command;
    command.line = lineNumber;
    if (auto problem = ParseLine(SplitWords(line), command)) {
      // Drops the good commands before the bad line, so an error never comes with half a script.
      result.commands.clear();
      result.error = ScriptError{lineNumber, *problem};
      return result;
    }
    result.commands.push_back(std::move(command));
  }
  return result;
}

}  // namespace kv::sim
