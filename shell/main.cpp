// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the application object, the command line, the four
// windows in their creation order, and the event loop.
//
//   kervandal [--record FILE | --replay FILE]
//
// Without options the game runs as it always has. --record writes the session
// as a kervandal-sim script as it goes; --replay plays such a recording back.
// The command line itself is read in shell/CommandLine.cpp; how the program
// ends is in shell/ProgramEnding.h.
#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QPixmap>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/devices/DetectableAutoRepeat.h"
#include "platform/devices/Gamepads.h"
#include "platform/devices/InputDeviceWatch.h"
#include "session/GameSession.h"
#include "session/HallOfFameFile.h"
#include "session/RecordingFile.h"
#include "session/ReplayPlayer.h"
#include "session/ScriptReader.h"
#include "shell/AboutWindow.h"
#include "shell/AppTitle.h"
#include "shell/Bell.h"
#include "shell/CommandLine.h"
#include "shell/ContentSize.h"
#include "shell/ErrorBox.h"
#include "shell/Fonts.h"
#include "shell/GameWindow.h"
#include "shell/HallOfFameWindow.h"
#include "shell/HelpWindow.h"
#include "shell/PreferencesWindow.h"
#include "shell/ProgramEnding.h"
#include "shell/ProgramFiles.h"
#include "shell/ResourcePicture.h"
#include "shell/RoundWatching.h"
#include "shell/SettingsFile.h"
#include "shell/TitleScreen.h"
#include "shell/Translations.h"

namespace {

// The name a round enters the hall of fame under until the player gives
// one: the account's full name (the first field of its comment), else its
// login name.
std::string AccountName() {
  const passwd* account = getpwuid(getuid());
  if (account == nullptr) return {};
  const std::string comment = account->pw_gecos != nullptr ? account->pw_gecos : "";
  const std::string fullName = comment.substr(0, comment.find(','));
  if (!fullName.empty()) return fullName;
  return account->pw_name != nullptr ? account->pw_name : "";
}

// The game's files. A replay leaves the player's best score and hall of fame
// alone: it starts from the recorded best score and writes nothing.
kv::SessionSetup GameFiles(const kv::LaunchOptions& options, const kv::Settings& settings) {
  kv::SessionSetup files = kv::ProgramFiles();
  if (options.replay) {
    files.scoreFile.reset();
    files.hallOfFameFile.reset();
  }
  files.playerName =
      settings.hallOfFameName.isEmpty() ? AccountName() : settings.hallOfFameName.toStdString();
  return files;
}

// The language of the player's choice, else the first of the desktop's
// preferred ones that the game speaks.
kv::Language LanguageOf(const kv::Settings& settings) {
  if (const std::optional<kv::Language> chosen = kv::LanguageOfCode(settings.language)) {
    return *chosen;
  }
  return kv::PreferredLanguage();
}

// The bell follows the player's sound settings from the start, and at once
// when they change.
void RingAsSet(kv::SystemBell& bell, kv::SettingsStore& settings) {
  const auto apply = [&bell](const kv::Settings& current) {
    bell.SetSound(current.bell, current.bellVolume);
  };
  apply(settings.Current());
  QObject::connect(&settings, &kv::SettingsStore::Changed, &settings, apply);
}

// A settings file that could not be read is said once, on standard error,
// where the desktop keeps a program's messages; the game starts with the
// defaults.
void SayProblem(kv::SettingsStore& settings) {
  if (const std::optional<QString> problem = settings.TakeProblem()) {
    std::fprintf(stderr, "kervandal: %s\n", qUtf8Printable(*problem));
  }
}

// The same for the hall of fame, read once at the start: a damaged file is
// moved aside now, before a round writes a new one, and said once here; the
// hall of fame's window says what goes wrong later.
void SayHallOfFameProblems(kv::GameSession& game) {
  kv::HallOfFameFile* store = game.HallOfFameStore();
  if (store == nullptr) return;
  store->Read();
  for (const std::string& problem : store->TakeProblems()) {
    std::fprintf(stderr, "kervandal: %s\n", problem.c_str());
  }
}

// How RunGame ended: the program's status, and the signal that ended it, if
// one did.
struct GameEnd {
  int status = EXIT_SUCCESS;
  std::optional<int> signal;
};

// The application's name, fonts, icon and language, which every window takes
// when it is made.
void SetUpApplication() {
  // Only the name: a display name would be appended to every window title.
  QApplication::setApplicationName(QString::fromUtf8(kv::kApplicationTitle));
  // Lets Wayland desktops match the window with its launcher and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kervandal.kervandal"));
  kv::InstallFontSubstitutes();
  // Every window uses the game's face; as the program's default it also keeps
  // the toolkit from loading a second face for the controls that set none.
  QApplication::setFont(kv::GameFont(-12));
  QApplication::setWindowIcon(
      QIcon(QPixmap::fromImage(kv::ResourcePicture(QStringLiteral(":/pictures/icon.bmp")))));
}

// A recording is read as it plays, so that a long one starts at once. Its
// start is read before any window opens, so that a file that is no recording
// ends the program after its error box and nothing else: then this shows the
// box and gives no player.
std::optional<kv::ReplayPlayer> OpenReplay(const std::string& path) {
  std::optional<kv::ScriptError> error;
  std::optional<kv::ReplayPlayer> replay;
  if (std::unique_ptr<std::istream> file = kv::OpenScriptFile(path, error)) {
    replay.emplace(std::make_unique<kv::ScriptReader>(std::move(file), kv::PartialLine::Withhold));
    error = replay->Error();
  }
  if (!error) return replay;
  kv::ShowErrorBox(kv::Describe(*error));
  return std::nullopt;
}

// The secondary windows, children of the game window so that the desktop
// keeps them above it: a Wayland compositor honours no stay-on-top request,
// only that relation. They go before it, each leaving its parent.
struct SecondaryWindowSet {
  SecondaryWindowSet(kv::GameWindow& gameWindow, kv::GameSession& game, kv::SettingsStore& settings,
                     const kv::KeyLabels& keyLabels)
      : titleScreen(std::make_unique<kv::TitleScreen>(&gameWindow)),
        helpWindow(std::make_unique<kv::HelpWindow>(&gameWindow)),
        aboutWindow(std::make_unique<kv::AboutWindow>(&gameWindow)),
        preferencesWindow(
            std::make_unique<kv::PreferencesWindow>(&gameWindow, settings, keyLabels)) {
    // Only a game that keeps a hall of fame shows one: a replay keeps none.
    if (kv::HallOfFameFile* store = game.HallOfFameStore()) {
      hallOfFameWindow = std::make_unique<kv::HallOfFameWindow>(*store, &gameWindow);
    }
    // Handed over once all exist; nothing opens them before the event loop
    // turns.
    titleScreen->SetHelpWindow(helpWindow.get());
    titleScreen->SetHallOfFameWindow(hallOfFameWindow.get());
    helpWindow->SetPreferencesWindow(preferencesWindow.get());
    gameWindow.SetSecondaryWindows({titleScreen.get(), helpWindow.get(), aboutWindow.get(),
                                    preferencesWindow.get(), hallOfFameWindow.get()});
  }

  std::unique_ptr<kv::TitleScreen> titleScreen;
  std::unique_ptr<kv::HelpWindow> helpWindow;
  std::unique_ptr<kv::AboutWindow> aboutWindow;
  std::unique_ptr<kv::PreferencesWindow> preferencesWindow;
  std::unique_ptr<kv::HallOfFameWindow> hallOfFameWindow;
};

// The game from its window's showing to the end of the event loop.
GameEnd PlayGame(kv::GameWindow& gameWindow, kv::GameSession& game, kv::SettingsStore& settings) {
  // Beside the keyboard; without a gamepad, or where SDL cannot read any, the
  // game is played with the keys alone. SDL is loaded only once a device
  // that can be a pad is plugged in.
  kv::Gamepads gamepads(kv::kInputDevices);
  gameWindow.UseGamepads(gamepads);
  const kv::ProgramEnding ending(gameWindow, game);
  // Shown before the other three are made, which takes longer than making
  // the game window itself: the player sees the game sooner.
  gameWindow.show();
  const SecondaryWindowSet secondaryWindows(gameWindow, game, settings,
                                            gameWindow.PressedKeyLabels());
  // Without a window manager a shown window is never activated by itself, and
  // its first activation is what opens the title screen.
  gameWindow.activateWindow();
  const int loopStatus = QApplication::exec();
  const int windowStatus = gameWindow.ExitStatus();
  return {windowStatus != EXIT_SUCCESS ? windowStatus : loopStatus, ending.EndingSignal()};
}

// Everything of the game, from its first window to its last: run with the
// application object made, and all of it gone when this returns, the best
// score saved and the recording finished.
GameEnd RunGame(const kv::LaunchOptions& options) {
  // Keys act on their release, so a held key must not send releases of its
  // own: on X11 the server is asked to stop sending them.
  const kv::DetectableAutoRepeat autoRepeat;
  SetUpApplication();
  kv::SettingsStore settings(kv::SettingsFilePath());
  SayProblem(settings);
  // The texts follow the language the player chose, else the desktop's.
  // Windows take their texts when they are made, so this comes first.
  const kv::Translations translations(LanguageOf(settings.Current()));
  std::optional<kv::ReplayPlayer> replay;
  if (options.replay) {
    replay = OpenReplay(*options.replay);
    if (!replay) return {EXIT_FAILURE, std::nullopt};
  }
  // The game window is created first and is the main window. If its creation
  // failed, the error box has been shown; the program ends there and leaves
  // the score file as it was.
  // The game itself outlives its window: what ends the program closes it
  // after the window has gone.
  kv::SystemBell bell;
  RingAsSet(bell, settings);
  const kv::SessionSetup files = GameFiles(options, settings.Current());
  kv::GameSession game(files);
  const auto gameWindow = std::make_unique<kv::GameWindow>(game, bell);
  gameWindow->WatchRoundsWith(kv::WatchingSetup(files));
  if (gameWindow->ExitStatus() != EXIT_SUCCESS) return {gameWindow->ExitStatus(), std::nullopt};
  SayHallOfFameProblems(game);
  if (options.record) game.Record(std::make_unique<kv::RecordingFile>(*options.record));
  if (replay) gameWindow->Replay(std::move(*replay));
  gameWindow->UseSettings(settings);
  return PlayGame(*gameWindow, game, settings);
}

// The toolkit's messages while the application object is made, held back:
// where no display can be had they only say in three ways what
// FatalWithoutDisplay says in one.
std::vector<std::pair<QtMsgType, QString>>& HeldMessages() {
  static std::vector<std::pair<QtMsgType, QString>> messages;
  return messages;
}

// Qt gives up with a fatal message, and then aborts, when no display can be
// had: its platform plugin cannot connect to any. Nothing of the game exists
// yet, so the program ends there with one line that says why.
void FatalWithoutDisplay(QtMsgType type, const QMessageLogContext& /*context*/,
                         const QString& message) {
  if (type != QtFatalMsg) {
    HeldMessages().emplace_back(type, message);
    return;
  }
  std::fputs(
      "kervandal: no display to show the game on (is DISPLAY or WAYLAND_DISPLAY set, "
      "and its server running?)\n",
      stderr);
  std::_Exit(EXIT_FAILURE);
}

// Hands the held messages to the toolkit's own handler, now that the
// application object exists.
void ReleaseHeldMessages(QtMessageHandler toolkitMessages) {
  qInstallMessageHandler(toolkitMessages);
  for (const auto& [type, message] : HeldMessages()) {
    if (toolkitMessages != nullptr) {
      toolkitMessages(type, QMessageLogContext(), message);
    } else {
      qWarning().noquote() << message;
    }
  }
  HeldMessages().clear();
}

}  // namespace

int main(int argc, char** argv) {
  // Read before the application object, which needs a display: --help,
  // --version and a mistake are answered from a text console too.
  const kv::CommandLine commandLine = kv::ReadCommandLine(argc, argv);
  if (commandLine.exitStatus) return *commandLine.exitStatus;
  kv::IgnoreBrokenPipes();
  // While the program is still one thread, before the toolkit starts any.
  kv::LeaveOutJoystickDevicesThatAreNone();
  const QtMessageHandler toolkitMessages = qInstallMessageHandler(&FatalWithoutDisplay);
  QApplication app(argc, argv);
  ReleaseHeldMessages(toolkitMessages);
  const GameEnd end = RunGame(commandLine.options);
  if (end.signal) kv::EndBySignal(*end.signal);
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
  // Qt 6.4's Wayland connection, torn down with the application object, now
  // and then never finishes: it waits for its event thread, which waits in
  // wl_display_read_events for another reader of the connection that never
  // comes (no thread of ours reads it). Everything of ours is done by now,
  // the score saved and the recording finished, so on that platform the
  // program ends here, without the toolkit's teardown; the compositor lets go
  // of a client whose connection closes.
  if (kv::OnWayland()) {
    std::fflush(nullptr);
    std::_Exit(end.status);
  }
#endif
  return end.status;
}
