// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/EndingSteps.h"

#include <signal.h>

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace kv::test {

// Prepares a recorded game with a low best score, then plays it with bursts of keys until its
// score file holds a better one. The start step writes that file and must come first. Success is
// judged from the file alone, where a text without a score reads as -1 and so never counts as a
// new best.
int StoredBest(const QString& scoreFile) {
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("Hiscore=(\\d+)")).match(ReadText(scoreFile));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

void DefaultEndingSignals() {
  for (const int number : {SIGTERM, SIGHUP, SIGINT}) ::signal(number, SIG_DFL);
}

QString RecordingOf(const GameCopy& game) { return game.Path(QStringLiteral("session.sim")); }

QString ScoreFileOf(const GameCopy& game) { return game.Path(QStringLiteral("kervandal.ini")); }

bool StartRecordingFromALowBest(GameCopy& game, DisplayServer& server) {
  QFile stored(ScoreFileOf(game));
  if (!stored.open(QIODevice::WriteOnly) ||
      stored.write(QStringLiteral("[Score]\nHiscore=%1\n").arg(kLowBest).toUtf8()) < 0) {
    return false;
  }
  // Puts the score on disk before the game starts and reads it.
  stored.close();
  // Runs in the child before the game is loaded, so the test runner's own signal handling stays
  // unchanged.
  game.Process().setChildProcessModifier(&DefaultEndingSignals);
  return game.Start({QStringLiteral("--record"), RecordingOf(game)}, server.GameEnvironment()) &&
         server.LeaveTitleScreen().has_value() && server.AwaitFocusAlone(kGameTitle);
}

QStringList StageKeys() {
  QStringList keys{QStringLiteral("F2")};
  const auto press = [&keys](const char* key, int times) {
    for (int i = 0; i < times; ++i) keys << QString::fromLatin1(key);
  };
  // Column -7 gives 7 Left, 30 Up and 30 Down; column 0 gives no sideways key.
  for (const int column : {0, -7, -14, -21, 7, 14, 21}) {
    press(column < 0 ? "Left" : "Right", column < 0 ? -column : column);
    press("Up", 30);
    press("Down", 30);
  }
  return keys;
}

std::optional<int> ClearAStageWithANewBest(DisplayServer& server, const GameCopy& game) {
  const QString scoreFile = ScoreFileOf(game);
  // The game writes a new best within about a second of reaching it.
  for (int round = 0; round < 20; ++round) {
    if (!server.KeysAtOnce(StageKeys())) return std::nullopt;
    if (QTest::qWaitFor([&] { return StoredBest(scoreFile) > kLowBest; }, 1500)) {
      return StoredBest(scoreFile);
    }
  }
  return std::nullopt;
}

}  // namespace kv::test
