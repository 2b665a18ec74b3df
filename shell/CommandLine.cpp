// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CommandLine.h"

#include <QCommandLineParser>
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

// What is wrong with the options beyond what the parser finds, if anything.
QString ProblemWith(const QCommandLineParser& parser, const LaunchOptions& options) {
  if ((options.record && options.record->empty()) || (options.replay && options.replay->empty())) {
    return QStringLiteral("A file name cannot be empty.");
  }
  if (!parser.positionalArguments().isEmpty()) {
    return QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().front());
  }
  if (options.record && options.replay) {
    return QStringLiteral("--record and --replay cannot be used together.");
  }
  return {};
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  QCommandLineParser parser;
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  const QCommandLineOption record(QStringLiteral("record"), QString(), QStringLiteral("file"));
  const QCommandLineOption replay(QStringLiteral("replay"), QString(), QStringLiteral("file"));
  parser.addOptions({help, version, record, replay});
  const bool parsed = parser.parse(WithoutQtOptions(argc, argv));
  // As with GNU programs, --help and --version answer whatever else is there.
  if (parser.isSet(help)) return Answer(stdout, std::string(kUsage) + kHelp, EXIT_SUCCESS);
  if (parser.isSet(version)) return Answer(stdout, VersionText("kervandal"), EXIT_SUCCESS);

  CommandLine result;
  for (const auto& [option, file] :
       {std::pair{&record, &result.options.record}, std::pair{&replay, &result.options.replay}}) {
    if (parser.isSet(*option)) *file = QFile::encodeName(parser.value(*option)).toStdString();
  }
  const QString problem = parsed ? ProblemWith(parser, result.options) : parser.errorText();
  if (!problem.isEmpty()) {
    return Answer(stderr, "kervandal: " + problem.toStdString() + '\n' + kUsage, kExitUsage);
  }
  return result;
}

}  // namespace kv
