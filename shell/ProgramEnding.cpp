// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ProgramEnding.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSessionManager>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "session/GameSession.h"
#include "shell/GameWindow.h"

namespace kv {

namespace {

// The signals that ask the program to end and that a program may answer.
constexpr std::array<int, 3> kEndingSignals{SIGTERM, SIGHUP, SIGINT};

// The handler's end of the socket pair: a signal handler reaches nothing but
// what is global.
volatile sig_atomic_t signalSocket = -1;

// The game that exit() closes. A plain pointer: exit() runs the handler
// among the destructors of static objects, which it must outlast. Only the
// thread that runs the game touches it.
GameSession* gameAtExit = nullptr;
bool closeAtExitRegistered = false;

void OnEndingSignal(int signal) {
  const int savedErrno = errno;
  const auto number = static_cast<unsigned char>(signal);
  // Nothing but the write: the rest waits for the event loop. With the
  // socket full the signal is lost, but one is already waiting there.
  [[maybe_unused]] const ssize_t written = write(signalSocket, &number, 1);
  errno = savedErrno;
}

// Sets handler for each ending signal that `nohup` or a shell's background
// job has not set to be ignored: a program started so keeps ignoring it.
// Returns the signals it set.
std::vector<int> HandleEndingSignals(void (*handler)(int)) {
  std::vector<int> handled;
  for (const int signal : kEndingSignals) {
    struct sigaction previous {};
    if (sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (sigaction(signal, &action, nullptr) == 0) handled.push_back(signal);
  }
  return handled;
}

void SetDefaultAction(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

// The toolkit ends the program with exit() when its connection to the X
// server breaks; neither the window's close nor anything below the event loop
// runs then.
void CloseAtExit() {
  if (gameAtExit == nullptr) return;
  // No window can show an error any more; the terminal, if any, is left.
  if (const std::optional<std::string> problem = gameAtExit->CloseQuietly()) {
    std::fputs((*problem + ".\n").c_str(), stderr);
  }
}

}  // namespace

void IgnoreBrokenPipes() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  sigaction(SIGPIPE, &action, nullptr);
}

ProgramEnding::ProgramEnding(GameWindow& window, GameSession& game) : window_(window), game_(game) {
  // Qt's way for Unix signals: the handler writes to a socket, and a notifier
  // of the event loop reads it. Without the pair the signals keep their
  // default action and still end the program, with the best score on disk.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_.data()) == 0) {
    signalSocket = sockets_[0];
    notifier_ = std::make_unique<QSocketNotifier>(sockets_[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &ProgramEnding::OnSignal);
    handledSignals_ = HandleEndingSignals(&OnEndingSignal);
  }
  // An X11 session manager asks before it ends the session; the best score
  // is written then, whatever the logout does to the program afterwards.
  connect(qApp, &QGuiApplication::commitDataRequest, this,
          [this](QSessionManager& /*manager*/) { game_.SaveNewHiscore(); });
  gameAtExit = &game;
  if (!closeAtExitRegistered) closeAtExitRegistered = std::atexit(&CloseAtExit) == 0;
}

ProgramEnding::~ProgramEnding() {
  gameAtExit = nullptr;
  if (notifier_ == nullptr) return;
  for (const int signal : handledSignals_) SetDefaultAction(signal);
  signalSocket = -1;
  notifier_.reset();
  for (const int socket : sockets_) close(socket);
}

void ProgramEnding::OnSignal() {
  unsigned char number = 0;
  while (read(sockets_[1], &number, 1) == 1) {
    if (!endingSignal_) endingSignal_ = number;
  }
  if (!endingSignal_) return;
  // The game window first, as the player's close would: its game saves the
  // best score and finishes the recording. A failure goes to standard error:
  // at a logout nobody answers an error box, and the session waits for the
  // program. Then whatever else is open, and every event loop, modal ones
  // included.
  window_.ShowErrorsOn(ErrorDisplay::StandardError);
  window_.close();
  QApplication::closeAllWindows();
  QCoreApplication::exit(128 + *endingSignal_);
}

void EndBySignal(int signal) {
  std::fflush(nullptr);
  SetDefaultAction(signal);
  sigset_t only{};
  sigemptyset(&only);
  sigaddset(&only, signal);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
  // SIGINT and the others end the program by default; should one not, the
  // status says the same as a shell would.
  std::_Exit(128 + signal);
}

}  // namespace kv
