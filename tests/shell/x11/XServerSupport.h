#pragma once
// Helpers for tests against the real X server the test program runs on: other
// X clients (xset, xdotool, a window manager) run as child processes while the
// program's own event loop keeps turning, as it does in the game.

#include <QEventLoop>
#include <QObject>
#include <QProcess>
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

}  // namespace kv::test
