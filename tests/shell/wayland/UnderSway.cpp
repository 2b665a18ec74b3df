// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program as a native Wayland client of a headless sway of its own, as
// xvfb-run does for X: the tests' own compositor (Sway.h), so that a
// test program drawing on its own platform runs on Wayland unchanged.
//
//   kv-under-sway PROGRAM [ARGUMENT...]
//
// Ends with the program's status, or 125 when the compositor did not start
// and 126 when the program could not be run or was killed. Asked only for its
// list of tests (--gtest_list_tests, as ctest's discovery asks), the program
// runs without a compositor.
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include "tests/shell/wayland/Sway.h"

namespace {

constexpr int kCompositorFailed = 125;
constexpr int kProgramFailed = 126;

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.isEmpty()) return kProgramFailed;
  if (arguments.contains(QStringLiteral("--gtest_list_tests"))) {
    const QString program = arguments.takeFirst();
    return QProcess::execute(program, arguments);
  }
  const kv::test::Sway sway(kv::test::Platform::Wayland);
  if (!sway.Started()) return kCompositorFailed;
  QProcess program;
  program.setProcessEnvironment(sway.ClientEnvironment(kv::test::Platform::Wayland));
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  program.setInputChannelMode(QProcess::ForwardedInputChannel);
  program.start(arguments.takeFirst(), arguments);
  // No limit of its own: the test's time-out ends a program that hangs.
  if (!program.waitForStarted() || !program.waitForFinished(-1) ||
      program.exitStatus() != QProcess::NormalExit) {
    return kProgramFailed;
  }
  return program.exitCode();
}
