// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/HallOfFameSteps.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <QTest>
#include <string>
#include <vector>

#include "session/HallOfFame.h"
#include "session/HallOfFameFile.h"
#include "shell/Settings.h"
#include "tests/TempFolder.h"
#include "tests/shell/EndingSteps.h"
#include "tests/shell/RecordingCheck.h"

namespace kv::test {
namespace {

// Not the account's: given in the settings, as Preferences or the table keep
// it, with letters beyond ASCII.
const QString kPlayerName = QStringLiteral("Ōno Ryō");

std::vector<HallOfFameEntry> EntriesOf(const QString& path) {
  HallOfFameFile store(path.toStdString());
  return store.Read().entries;
}

// Ends the game as ending says and waits until it has ended.
void End(GameCopy& game, DisplayServer& server, GameEnding ending) {
  const auto pid = static_cast<pid_t>(game.Process().processId());
  switch (ending) {
    case GameEnding::CloseBox: {
      const std::vector<ShownWindow> windows = server.AwaitWindows(kGameTitle, 1);
      ASSERT_EQ(windows.size(), 1u) << "the game window is not alone";
      ASSERT_TRUE(server.Close(windows.front()));
      break;
    }
    case GameEnding::Sigterm:
      ASSERT_EQ(::kill(pid, SIGTERM), 0);
      break;
    case GameEnding::Sigkill:
      game.Process().kill();
      break;
  }
  ASSERT_TRUE(game.AwaitExit()) << "the game did not end";
}

}  // namespace

const char* EndingName(GameEnding ending) {
  switch (ending) {
    case GameEnding::CloseBox:
      return "CloseBox";
    case GameEnding::Sigterm:
      return "SIGTERM";
    case GameEnding::Sigkill:
      return "SIGKILL";
  }
  return "";
}

QString HallOfFameOf(const GameCopy& game) {
  return game.Path(QStringLiteral("kervandal.halloffame"));
}

void RoundKeptThroughTheEnding(DisplayServer& server, GameEnding ending) {
  GameCopy game(ScoreFile::Writable);
  Settings settings;
  settings.hallOfFameName = kPlayerName;
  ASSERT_EQ(game.KeepSettings(settings), QString());
  ASSERT_TRUE(StartRecordingFromALowBest(game, server))
      << "the game did not start or GAME did not close the title screen";
  ASSERT_TRUE(ClearAStageWithANewBest(server, game).has_value()) << "no stage cleared";
  // Written as the best score is, within about a second of the stage cleared.
  const QString table = HallOfFameOf(game);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !EntriesOf(table).empty(); }, kGameWaitLimitMs))
      << "the round did not reach " << table.toStdString();
  End(game, server, ending);

  // The next start reads the table and counts its own round at its close.
  ASSERT_TRUE(game.Start({}, server.GameEnvironment()));
  ASSERT_TRUE(server.LeaveTitleScreen().has_value()) << "no second start";
  End(game, server, GameEnding::CloseBox);
  const std::vector<HallOfFameEntry> entries = EntriesOf(table);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, kPlayerName.toStdString());
  EXPECT_GE(entries[0].result.stage, 2);
  const TempFolder folder;
  const std::string recording = folder.File("round.sim");
  WriteWhole(recording, entries[0].recording);
  ExpectRecordingChecksOut(QString::fromStdString(recording));
}

}  // namespace kv::test
