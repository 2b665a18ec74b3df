// SPDX-License-Identifier: GPL-3.0-or-later
// The game started where no display can be had (a text console, a service):
// one line says why, and the status is 1, instead of the toolkit's abort.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

namespace {

constexpr int kGameEndLimitMs = 60000;

class NoDisplay : public ::testing::TestWithParam<QStringList> {};

TEST_P(NoDisplay, OneLineAndStatusOne) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  QProcess game;
  game.setProcessEnvironment(environment);
  game.setWorkingDirectory(QStringLiteral(KV_BINARY_DIR));
  game.start(QStringLiteral(KV_GAME_PROGRAM), GetParam());
  ASSERT_TRUE(game.waitForFinished(kGameEndLimitMs));
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "the program crashed or aborted";
  EXPECT_EQ(game.exitCode(), 1);
  const QString said = QString::fromLocal8Bit(game.readAllStandardError());
  EXPECT_TRUE(said.endsWith(QStringLiteral("\n")) &&
              said.contains(QStringLiteral("kervandal: no display")))
      << said.toStdString();
  // The toolkit's own warnings may come before it; the last line is ours.
  EXPECT_TRUE(said.trimmed()
                  .split(QLatin1Char('\n'))
                  .last()
                  .startsWith(QStringLiteral("kervandal: no display")))
      << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(CommandLines, NoDisplay,
                         ::testing::Values(QStringList{},
                                           QStringList{QStringLiteral("--replay"),
                                                       QStringLiteral("missing.sim")}));

}  // namespace
