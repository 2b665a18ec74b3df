// The program entry: the application object, the four windows in their
// creation order, and the event loop.
#include <QApplication>
#include <QIcon>
#include <cstdlib>
#include <memory>

#include "platform/qt/DetectableAutoRepeat.h"
#include "shell/AboutWindow.h"
#include "shell/AppTitle.h"
#include "shell/Bell.h"
#include "shell/Fonts.h"
#include "shell/GameWindow.h"
#include "shell/HelpWindow.h"
#include "shell/ProgramFiles.h"
#include "shell/TitleScreen.h"
#include "shell/Translations.h"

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
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.bmp")));

  // The game window is created first and is the main window. If its creation
  // failed, the error box has been shown; the program ends there and leaves
  // the score file as it was.
  kv::SystemBell bell;
  const auto gameWindow = std::make_unique<kv::GameWindow>(kv::ProgramFiles(), bell);
  if (gameWindow->ExitStatus() != EXIT_SUCCESS) return gameWindow->ExitStatus();
  const auto titleScreen = std::make_unique<kv::TitleScreen>();
  const auto helpWindow = std::make_unique<kv::HelpWindow>();
  const auto aboutWindow = std::make_unique<kv::AboutWindow>();
  // Handed over once all exist; they live until the end of main, past the
  // event loop that opens them.
  titleScreen->SetHelpWindow(helpWindow.get());
  gameWindow->SetSecondaryWindows({titleScreen.get(), helpWindow.get(), aboutWindow.get()});

  gameWindow->show();
  // Without a window manager a shown window is never activated by itself, and
  // its first activation is what opens the title screen.
  gameWindow->activateWindow();
  const int loopStatus = QApplication::exec();
  return gameWindow->ExitStatus() != EXIT_SUCCESS ? gameWindow->ExitStatus() : loopStatus;
}
