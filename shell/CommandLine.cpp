// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CommandLine.h"

#include <QFile>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/Release.h"

namespace kv {
namespace {

constexpr int kExitUsage = 2;

constexpr const char* kUsage = "Usage: kervandal [--record FILE | --replay FILE]\n";

// What --help prints after the usage line.
constexpr const char* kHelp =
    "Drive your tanks across the bridge while shells cross the river in five lanes.\n"
    "\n"
    "  --record FILE  write the session to FILE as it goes, as a kervandal-sim script\n"
    "                 that replays it; kervandal-sim --check FILE checks the replay\n"
    "  --replay FILE  play the recording FILE back in the window, at the game's pace,\n"
    "                 instead of playing\n"
    "  -h, --help     print this help\n"
    "  --version      print the version, the copyright and the licence\n"
    "\n"
    "Without options the game runs as it always has. Qt's own options, such as\n"
    "-platform NAME, -display DISPLAY or -style STYLE, are taken too.\n";

// Qt's own options, which QApplication takes out of the command line (those of
// QGuiApplication, QApplication and the X11 platform, with one dash or two);
// the first kind takes the next argument as its value.
constexpr std::array<const char*, 16> kQtOptionsWithValue{
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "icon",   "name",
    "visual"};
constexpr std::array<const char*, 6> kQtFlags{"reverse", "widgetcount", "testability",
                                              "nograb",  "dograb",      "sync"};
// Written with their value after "=".
constexpr std::array<const char*, 3> kQtOptionsWithEquals{
    "style=", "stylesheet=", "qmljsdebugger="};

bool IsOneOf(QStringView name, const auto& names) {
  for (const char* candidate : names) {
    if (name == QLatin1String(candidate)) return true;
  }
  return false;
}

bool StartsWithOneOf(QStringView name, const auto& prefixes) {
  for (const char* prefix : prefixes) {
    if (name.startsWith(QLatin1String(prefix))) return true;
  }
  return false;
}

// The arguments after the program's name, without Qt's own options and their
// values; "--" ends the options for Qt as for us.
QStringList WithoutQtOptions(int argc, const char* const* argv) {
  QStringList ours{QStringLiteral("kervandal")};
  for (int i = 1; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    if (argument == QLatin1String("--")) {
      for (; i < argc; ++i) ours += QString::fromLocal8Bit(argv[i]);
      break;
    }
    QStringView name(argument);
    if (!name.startsWith(u'-')) {
      ours += argument;
      continue;
    }
    name = name.mid(name.startsWith(u"--") ? 2 : 1);
    if (IsOneOf(name, kQtOptionsWithValue)) {
      ++i;
    } else if (!IsOneOf(name, kQtFlags) && !StartsWithOneOf(name, kQtOptionsWithEquals)) {
      ours += argument;
    }
  }
  return ours;
}

CommandLine Answer(std::FILE* stream, const std::string& text, int status) {
  std::fputs(text.c_str(), stream);
  return {.options = {}, .exitStatus = status};
}

// What the arguments ask for, or what is wrong with them: the same mistakes
// worded as kervandal-sim words them.
struct Reading {
  bool help = false;
  bool version = false;
  LaunchOptions options;
  std::string problem;  // the first mistake; empty when there is none
};

// Keeps the first mistake: the one the message names.
void Mistake(Reading& reading, std::string text) {
  if (reading.problem.empty()) reading.problem = std::move(text);
}

// Reads one argument, and the next one when it is the value of an option
// that takes one; returns how many it used.
int ReadArgument(const QStringList& arguments, int at, Reading& reading) {
  const QString& argument = arguments[at];
  if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
    reading.help = true;
    return 1;
  }
  if (argument == QLatin1String("--version")) {
    reading.version = true;
    return 1;
  }
  const qsizetype equals = argument.indexOf(u'=');
  const QString name = equals < 0 ? argument : argument.left(equals);
  std::optional<std::string>* file = name == QLatin1String("--record")   ? &reading.options.record
                                     : name == QLatin1String("--replay") ? &reading.options.replay
                                                                         : nullptr;
  if (file == nullptr) {
    Mistake(reading, argument.startsWith(u'-') && argument != QLatin1String("-")
                         ? "unknown option " + name.toStdString()
                         : "unexpected argument " + argument.toStdString());
    return 1;
  }
  if (equals < 0 && at + 1 >= arguments.size()) {
    Mistake(reading, name.toStdString() + " needs a value");
    return 1;
  }
  const QString value = equals < 0 ? arguments[at + 1] : argument.mid(equals + 1);
  if (value.isEmpty()) Mistake(reading, name.toStdString() + " needs a file name");
  *file = QFile::encodeName(value).toStdString();
  return equals < 0 ? 2 : 1;
}

// Reads every argument after the program's name; after a mistake, --help and
// --version still count.
Reading ReadArguments(const QStringList& arguments) {
  Reading reading;
  for (int at = 0; at < arguments.size();) {
    if (arguments[at] == QLatin1String("--")) {
      for (++at; at < arguments.size(); ++at) {
        Mistake(reading, "unexpected argument " + arguments[at].toStdString());
      }
      break;
    }
    at += ReadArgument(arguments, at, reading);
  }
  if (reading.options.record && reading.options.replay) {
    Mistake(reading, "--record and --replay cannot be used together");
  }
  return reading;
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  QStringList arguments = WithoutQtOptions(argc, argv);
  arguments.removeFirst();
  const Reading reading = ReadArguments(arguments);
  // As with GNU programs, --help and --version answer whatever else is there.
  if (reading.help) return Answer(stdout, std::string(kUsage) + kHelp, EXIT_SUCCESS);
  if (reading.version) return Answer(stdout, VersionText("kervandal"), EXIT_SUCCESS);
  if (!reading.problem.empty()) {
    return Answer(stderr, "kervandal: " + reading.problem + '\n' + kUsage, kExitUsage);
  }
  return {.options = reading.options, .exitStatus = std::nullopt};
}

}  // namespace kv
