// The program entry: the application object, the four windows in their
// creation order, and the event loop.
#include <QApplication>
#include <QIcon>
#include <cstdlib>
#include <memory>
#include <utility>

#include "shell/AboutWindow.h"
#include "shell/AppTitle.h"
#include "shell/Fonts.h"
#include "shell/GameWindow.h"
#include "shell/HelpWindow.h"
#include "shell/ProgramFiles.h"
#include "shell/TitleScreen.h"

namespace {

// Creates a window and points its program-wide reference at it.
template <typename Window, typename... Args>
std::unique_ptr<Window> Create(Window*& reference, Args&&... args) {
  auto window = std::make_unique<Window>(std::forward<Args>(args)...);
  reference = window.get();
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  // The pictures live in the shell's static library; without this the linker
  // would drop them.
  Q_INIT_RESOURCE(pictures);
  QApplication app(argc, argv);
  // Only the name: a display name would be appended to every window title.
  QApplication::setApplicationName(QString::fromUtf8(kv::kApplicationTitle));
  // Lets Wayland desktops match the window with its launcher and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kervandal.kervandal"));
  kv::InstallFontSubstitutes();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.bmp")));

  // The game window is created first and is the main window. If its creation
  // failed, the error box has been shown; the program ends there and leaves
  // the score file as it was.
  const std::unique_ptr<kv::GameWindow> gameWindow = Create(Dor50_10, kv::ProgramFiles());
  if (gameWindow->ExitStatus() != EXIT_SUCCESS) return gameWindow->ExitStatus();
  const std::unique_ptr<kv::TitleScreen> titleDlg = Create(TitleDlg);
  const std::unique_ptr<kv::HelpWindow> helpDlg = Create(HelpDlg);
  const std::unique_ptr<kv::AboutWindow> aboutBox = Create(AboutBox);

  gameWindow->show();
  // Without a window manager a shown window is never activated by itself, and
  // its first activation is what opens the title screen.
  gameWindow->activateWindow();
  const int loopStatus = QApplication::exec();
  return gameWindow->ExitStatus() != EXIT_SUCCESS ? gameWindow->ExitStatus() : loopStatus;
}
