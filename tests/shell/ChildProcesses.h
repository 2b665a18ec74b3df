// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Other programs a window test runs beside its own event loop: tools that run
// to their end (xdotool, wtype, grim, swaymsg) and companions that run until
// the test ends them (a window manager, a selection owner, a compositor). The
// event loop keeps turning meanwhile, as it does in the game.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace kv::test {

// Turns a real event loop, which sleeps until the server has something for it,
// until done() holds or limitMs have passed; returns done().
inline bool RunEventLoopUntil(const std::function<bool()>& done, int limitMs) {
  if (done()) return true;
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
  poll.start();
  loop.exec();
  return done();
}

// Runs program to its end while the event loop turns; true when it ended by
// itself with status 0.
inline bool RunClient(const QString& program, const QStringList& arguments, int limitMs = 30000) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(program, arguments);
  if (!process.waitForStarted()) return false;
  RunEventLoopUntil([&process] { return process.state() == QProcess::NotRunning; }, limitMs);
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished();
    return false;
  }
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Runs a tool to its end, as RunClient does, and expects it to succeed.
inline void RunTool(const QString& program, const QStringList& arguments) {
  EXPECT_TRUE(RunClient(program, arguments))
      << program.toStdString() << " " << arguments.join(QLatin1Char(' ')).toStdString();
}

// A helper that runs until the test ends it, such as a selection owner or a
// window manager. It is stopped when it goes out of scope.
class Companion {
 public:
  Companion(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    process_.setProcessEnvironment(environment);
    // Their chatter about requests served would only clutter the test log.
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    process_.start(program, arguments);
    started_ = process_.waitForStarted(10000);
  }
  ~Companion() { Stop(); }
  Companion(const Companion&) = delete;
  Companion& operator=(const Companion&) = delete;

  bool Started() const { return started_; }
  QProcess& Process() { return process_; }

  void Stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }

 private:
  QProcess process_;
  bool started_ = false;
};

}  // namespace kv::test
