// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/ChildProcesses.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QObject>
#include <QTimer>

namespace kv::test {

// Runs other programs through QProcess while the caller's windows stay alive. Waiting for a
// program's end goes through a nested event loop that polls a condition every 5 ms, and a program
// that outlasts its limit is killed. A companion is left running after its start, until Stop or
// its destructor asks it to end and, 5 seconds later, forces it.
bool RunEventLoopUntil(const std::function<bool()>& done, int limitMs) {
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
  // Asked once more because the loop also ends at the time limit, which says nothing about the
  // condition.
  return done();
}

bool RunClient(const QString& program, const QStringList& arguments, int limitMs,
               const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(program, arguments);
  if (!process.waitForStarted()) return false;
  RunEventLoopUntil([&process] { return process.state() == QProcess::NotRunning; }, limitMs);
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    // The killed child must be gone before the local QProcess is destroyed.
    process.waitForFinished();
    return false;
  }
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void RunTool(const QString& program, const QStringList& arguments) {
  EXPECT_TRUE(RunClient(program, arguments))
      << program.toStdString() << " " << arguments.join(QLatin1Char(' ')).toStdString();
}

Companion::Companion(const QString& program, const QStringList& arguments,
                     const QProcessEnvironment& environment, CompanionOutput output) {
  process_.setProcessEnvironment(environment);
  // Their chatter about requests served would only clutter the test log.
  if (output == CompanionOutput::Discarded) process_.setStandardOutputFile(QProcess::nullDevice());
  process_.setStandardErrorFile(QProcess::nullDevice());
  process_.start(program, arguments);
  started_ = process_.waitForStarted(10000);
}

void Companion::Stop() {
  // Lets the destructor follow an explicit Stop without harm.
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  if (!process_.waitForFinished(5000)) {
    process_.kill();
    process_.waitForFinished(5000);
  }
}

}  // namespace kv::test
