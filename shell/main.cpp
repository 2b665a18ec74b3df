// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the application object, the command line, the four
// windows in their creation order, and the event loop.
//
//   kervandal [--record FILE | --replay FILE]
//
// Without options the game runs as it always has. --record writes the session
// as a kervandal-sim script as it goes; --replay plays such a recording back.
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/qt/DetectableAutoRepeat.h"
#include "session/RecordingFile.h"
#include "session/ScriptParser.h"
#include "shell/AboutWindow.h"
#include "shell/AppTitle.h"
#include "shell/Bell.h"
#include "shell/ErrorBox.h"
#include "shell/Fonts.h"
#include "shell/GameWindow.h"
#include "shell/HelpWindow.h"
#include "shell/ProgramFiles.h"
#include "shell/ResourcePicture.h"
#include "shell/TitleScreen.h"
#include "shell/Translations.h"

namespace {

// What the command line asks for beyond a game: file names in the system's
// encoding, or what is wrong with it.
struct LaunchOptions {
  std::optional<std::string> record;
  std::optional<std::string> replay;
  QString problem;
};

QCommandLineOption FileOption(const char* name, const char* description) {
  return QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(description),
                            QStringLiteral("file"));
}

// Reads the options that Qt left over. --help and an unknown option end the
// program at once, with the parser's own text.
LaunchOptions ParseLaunchOptions(const QApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Drive your tanks across the bridge while shells cross the river in five lanes."));
  parser.addHelpOption();
  const QCommandLineOption record =
      FileOption("record",
                 "Write the session to <file> as it goes, as a kervandal-sim script that "
                 "replays it; kervandal-sim --check <file> checks the replay.");
  const QCommandLineOption replay =
      FileOption("replay",
                 "Play the recording <file> back in the window, at the game's pace, instead "
                 "of playing.");
  parser.addOptions({record, replay});
  parser.process(app);

  LaunchOptions options;
  for (const auto& [option, file] :
       {std::pair{&record, &options.record}, {&replay, &options.replay}}) {
    if (!parser.isSet(*option)) continue;
    *file = QFile::encodeName(parser.value(*option)).toStdString();
    if ((*file)->empty()) options.problem = QStringLiteral("A file name cannot be empty.");
  }
  if (!parser.positionalArguments().isEmpty()) {
    options.problem =
        QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().front());
  } else if (options.record && options.replay) {
    options.problem = QStringLiteral("--record and --replay cannot be used together.");
  }
  return options;
}

// The game's files. A replay leaves the player's best score alone: it starts
// from the recorded one and writes none.
kv::SessionSetup GameFiles(const LaunchOptions& options) {
  kv::SessionSetup files = kv::ProgramFiles();
  if (options.replay) files.scoreFile.reset();
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Keys act on their release, so a held key must not send releases of its
  // own: on X11 the server is asked to stop sending them.
  const kv::DetectableAutoRepeat autoRepeat;
  // Only the name: a display name would be appended to every window title.
  QApplication::setApplicationName(QString::fromUtf8(kv::kApplicationTitle));
  // Lets Wayland desktops match the window with its launcher and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kervandal.kervandal"));
  kv::InstallFontSubstitutes();
  // The texts follow the player's preferred language. Windows take their texts
  // when they are made, so this comes first.
  const kv::Translations translations(kv::PreferredLanguage());
  // Every window uses the game's face; as the program's default it also keeps
  // the toolkit from loading a second face for the controls that set none.
  QApplication::setFont(kv::GameFont(-12));
  QApplication::setWindowIcon(
      QIcon(QPixmap::fromImage(kv::ResourcePicture(QStringLiteral(":/pictures/icon.bmp")))));
  const LaunchOptions options = ParseLaunchOptions(app);
  if (!options.problem.isEmpty()) {
    // As the parser itself reports a bad option.
    std::fputs(qPrintable(QCoreApplication::applicationName() + QStringLiteral(": ") +
                          options.problem + QLatin1Char('\n')),
               stderr);
    return EXIT_FAILURE;
  }
  // A recording is read whole before any window opens, so that a bad one
  // ends the program after its error box and nothing else.
  kv::ParsedScript recording;
  if (options.replay) {
    recording = kv::ParseScriptFile(*options.replay);
    if (recording.error) {
      kv::ShowErrorBox(kv::Describe(*recording.error));
      return EXIT_FAILURE;
    }
  }

  // The game window is created first and is the main window. If its creation
  // failed, the error box has been shown; the program ends there and leaves
  // the score file as it was.
  kv::SystemBell bell;
  const auto gameWindow = std::make_unique<kv::GameWindow>(GameFiles(options), bell);
  if (gameWindow->ExitStatus() != EXIT_SUCCESS) return gameWindow->ExitStatus();
  if (options.record) gameWindow->Record(std::make_unique<kv::RecordingFile>(*options.record));
  if (options.replay) gameWindow->Replay(std::move(recording.commands));
  // Shown before the other three are made, which takes longer than making
  // the game window itself: the player sees the game sooner. Nothing opens
  // them before the event loop turns, and by then all of them exist.
  gameWindow->show();
  const auto titleScreen = std::make_unique<kv::TitleScreen>();
  const auto helpWindow = std::make_unique<kv::HelpWindow>();
  const auto aboutWindow = std::make_unique<kv::AboutWindow>();
  // Handed over once all exist; they live until the end of main, past the
  // event loop that opens them.
  titleScreen->SetHelpWindow(helpWindow.get());
  gameWindow->SetSecondaryWindows({titleScreen.get(), helpWindow.get(), aboutWindow.get()});

  // Without a window manager a shown window is never activated by itself, and
  // its first activation is what opens the title screen.
  gameWindow->activateWindow();
  const int loopStatus = QApplication::exec();
  return gameWindow->ExitStatus() != EXIT_SUCCESS ? gameWindow->ExitStatus() : loopStatus;
}
