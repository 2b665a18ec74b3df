#pragma once
// The X helpers the window-system tests drive from outside the program: xdotool
// for real pointer and key input, xclip to own a selection, wmctrl and openbox
// for a window manager. Each runs on the display the test runs on.

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace kv::test {

// Runs an X helper to its end and expects it to succeed.
inline void RunTool(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.start(program, arguments);
  ASSERT_TRUE(tool.waitForFinished(10000)) << program.toStdString() << " did not finish";
  EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit) << program.toStdString();
  EXPECT_EQ(tool.exitCode(), 0) << program.toStdString() << " "
                                << arguments.join(QLatin1Char(' ')).toStdString() << ": "
                                << tool.readAllStandardError().toStdString();
}

// A helper that runs until the test ends it, such as a selection owner or a
// window manager. It is stopped when it goes out of scope.
class Companion {
 public:
  Companion(const QString& program, const QStringList& arguments) {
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
