// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Other programs a window test runs beside its own event loop: tools that run
// to their end (xdotool, wtype, grim, swaymsg) and companions that run until
// the test ends them (a window manager, a selection owner, a compositor). The
// event loop keeps turning meanwhile, as it does in the game.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

namespace kv::test {

// Turns a real event loop, which sleeps until the server has something for it,
// until done() holds or limitMs have passed; returns done().
bool RunEventLoopUntil(const std::function<bool()>& done, int limitMs);

// Runs program to its end while the event loop turns; true when it ended by
// itself with status 0.
bool RunClient(const QString& program, const QStringList& arguments, int limitMs = 30000,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Runs a tool to its end, as RunClient does, and expects it to succeed.
void RunTool(const QString& program, const QStringList& arguments);

// What becomes of a companion's standard output: most only chatter, but an X
// server started with -displayfd 1 says there which display it took.
enum class CompanionOutput { Discarded, Kept };

// A helper that runs until the test ends it, such as a selection owner or a
// window manager. It is stopped when it goes out of scope.
class Companion {
 public:
  Companion(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
            CompanionOutput output = CompanionOutput::Discarded);
  ~Companion() { Stop(); }
  Companion(const Companion&) = delete;
  Companion& operator=(const Companion&) = delete;

  bool Started() const { return started_; }
  QProcess& Process() { return process_; }
  void Stop();

 private:
  QProcess process_;
  bool started_ = false;
};

}  // namespace kv::test
