// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/GameCopy.h"

#include <QDir>
#include <QFile>

#include "shell/SettingsFile.h"

namespace kv::test {

GameCopy::GameCopy(ScoreFile scoreFile) {
  const QString program = folder_.filePath(QStringLiteral("kervandal"));
  prepared_ = QFile::copy(QStringLiteral(KV_GAME_PROGRAM), program) &&
              (scoreFile == ScoreFile::Writable ||
               QDir(folder_.path()).mkdir(QStringLiteral("kervandal.ini")));
  // The tile sheet is read from the working folder.
  process_.setWorkingDirectory(QStringLiteral(KV_BINARY_DIR));
  process_.setProgram(program);
}

bool GameCopy::Start(const QStringList& arguments, const QProcessEnvironment& environment) {
  if (!prepared_) return false;
  process_.setArguments(arguments);
  // The player's settings are the copy's own unless the test gives some: a
  // test that changes one never writes the tester's.
  QProcessEnvironment gameEnvironment = environment;
  if (!gameEnvironment.contains(QStringLiteral("XDG_CONFIG_HOME"))) {
    gameEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path(QStringLiteral("config")));
  }
  process_.setProcessEnvironment(gameEnvironment);
  process_.start();
  return process_.waitForStarted(kGameWaitLimitMs);
}

QString GameCopy::KeepSettings(const kv::Settings& settings) const {
  kv::SettingsStore store(Path(QStringLiteral("config/kervandal/kervandal.conf")));
  store.Change(settings);
  return store.TakeProblem().value_or(QString());
}

bool GameCopy::AwaitExit() {
  return process_.state() == QProcess::NotRunning || process_.waitForFinished(kGameWaitLimitMs);
}

QString ReadText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace kv::test
