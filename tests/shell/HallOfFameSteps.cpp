// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/HallOfFameSteps.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <QFile>
#include <QImage>
#include <QTest>
#include <string>
#include <vector>

#include "session/HallOfFame.h"
#include "session/HallOfFameFile.h"
#include "shell/Settings.h"
#include "tests/TempFolder.h"
#include "tests/shell/EndingSteps.h"
#include "tests/shell/RecordingCheck.h"
#include "tests/shell/ScreenPictures.h"
#include "tests/sim/SimProcess.h"

namespace kv::test {
namespace {

// Not the account's: given in the settings, as Preferences or the table keep
// it, with letters beyond ASCII.
const QString kPlayerName = QStringLiteral("Ōno Ryō");

// Opens the file anew on each call, so a caller that polls sees what the running game has written
// since the last look.
std::vector<HallOfFameEntry> EntriesOf(const QString& path) {
  HallOfFameFile store(path.toStdString());
  return store.Read().entries;
}

// Ends the game as ending says and waits until it has ended.
void End(GameCopy& game, DisplayServer& server, GameEnding ending) {
  // The game must still be running here: QProcess gives 0 as the id of a process that is not, and
  // kill() with 0 signals the caller's whole process group.
  const auto pid = static_cast<pid_t>(game.Process().processId());
  switch (ending) {
    case GameEnding::CloseBox: {
      // The title finds the window, so exactly one may match; otherwise the close could go to a
      // different one.
      const std::vector<ShownWindow> windows = server.AwaitWindows(kGameTitle, 1);
      ASSERT_EQ(windows.size(), 1u) << "the game window is not alone";
      ASSERT_TRUE(server.Close(windows.front()));
      break;
    }
    case GameEnding::Sigterm:
      ASSERT_EQ(::kill(pid, SIGTERM), 0);
      break;
    case GameEnding::Sigkill:
      // On Unix this sends SIGKILL, which the game cannot catch: nothing is written on the way
      // out, and only what already reached the disk remains.
      game.Process().kill();
      break;
  }
  // A failed assertion leaves End alone; the calling steps carry on after it.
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
  // Reached only by a value outside the enumerators, as each of the three returns above.
  return "";
}

QString HallOfFameOf(const GameCopy& game) {
  return game.Path(QStringLiteral("kervandal.halloffame"));
}

// Plays a round into the table, ends the game in the given way, then starts and closes the same
// copy once more before looking at the file. The entry must survive both the ending and that
// second run.
void RoundKeptThroughTheEnding(DisplayServer& server, GameEnding ending) {
  GameCopy game(ScoreFile::Writable);
  Settings settings;
  settings.hallOfFameName = kPlayerName;
  // An empty string means the settings were stored; a failure shows the returned text.
  ASSERT_EQ(game.KeepSettings(settings), QString());
  ASSERT_TRUE(StartRecordingFromALowBest(game, server))
      << "the game did not start or GAME did not close the title screen";
  ASSERT_TRUE(ClearAStageWithANewBest(server, game).has_value()) << "no stage cleared";
  // Written as the best score is, within about a second of the stage cleared.
  const QString table = HallOfFameOf(game);
  // The wait has to come before the ending: after a SIGKILL no later write could bring the entry
  // in.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !EntriesOf(table).empty(); }, kGameWaitLimitMs))
      << "the round did not reach " << table.toStdString();
  End(game, server, ending);

  // The next start reads the table and counts its own round at its close.
  ASSERT_TRUE(game.Start({}, server.GameEnvironment()));
  ASSERT_TRUE(server.LeaveTitleScreen().has_value()) << "no second start";
  End(game, server, GameEnding::CloseBox);
  const std::vector<HallOfFameEntry> entries = EntriesOf(table);
  // Still one entry: the second run neither lost the round nor added one.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, kPlayerName.toStdString());
  // Clearing stage 1 leads to stage 2; a round that got further passes too.
  EXPECT_GE(entries[0].result.stage, 2);
  const TempFolder folder;
  const std::string recording = folder.File("round.sim");
  WriteWhole(recording, entries[0].recording);
  ExpectRecordingChecksOut(QString::fromStdString(recording));
}

// Compares two renderings of one recording: the last frame the runner draws from it, and what the
// game's play area shows once the round is watched from the table. The game is closed before the
// entry is read and started again for the watching.
void WatchedRoundEndsOnTheRunnersLastFrame(DisplayServer& server) {
  GameCopy game(ScoreFile::Writable);
  Settings settings;
  settings.hallOfFameName = kPlayerName;
  // The table is found by its caption, in the game's own language.
  settings.language = QStringLiteral("ja");
  ASSERT_EQ(game.KeepSettings(settings), QString());
  ASSERT_TRUE(StartRecordingFromALowBest(game, server))
      << "the game did not start or GAME did not close the title screen";
  ASSERT_TRUE(ClearAStageWithANewBest(server, game).has_value()) << "no stage cleared";
  const QString table = HallOfFameOf(game);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !EntriesOf(table).empty(); }, kGameWaitLimitMs))
      << "the round did not reach " << table.toStdString();
  End(game, server, GameEnding::CloseBox);
  const std::vector<HallOfFameEntry> entries = EntriesOf(table);
  ASSERT_EQ(entries.size(), 1u);

  // The runner's last frame of the entry's recording.
  const QString script = game.Path(QStringLiteral("watched.sim"));
  const QString framePath = game.Path(QStringLiteral("watched.bmp"));
  QFile file(script);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The frame command follows the recording with nothing between them, so it relies on the
  // recording ending in a newline to stand on a line of its own.
  file.write(QByteArray::fromStdString(entries[0].recording) + "frame " + framePath.toUtf8() +
             '\n');
  // Closing flushes the script, which the runner then opens by its path.
  file.close();
  ASSERT_EQ(kv::sim::test::RunSimProgram({script.toStdString()}, KV_BINARY_DIR).status, 0);
  const QImage frame(framePath);
  // A missing or unreadable picture loads as a null image of size 0 x 0 and stops the test here.
  ASSERT_EQ(frame.size(), kPlayArea.size());

  ASSERT_TRUE(game.Start({}, server.GameEnvironment()));
  const std::optional<ShownWindow> window = server.LeaveTitleScreen();
  ASSERT_TRUE(window.has_value()) << "no second start";
  ASSERT_TRUE(server.Type({QStringLiteral("ctrl+h")}));
  const QString caption = QStringLiteral("殿堂");
  ASSERT_EQ(server.AwaitWindows(caption, 1).size(), 1u) << "Ctrl+H opened no table";
  // Return watches the chosen entry once its check has passed, and the table
  // closes for it.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return server.Type({QStringLiteral("Return")}) && server.Windows(caption).empty(); },
      kGameWaitLimitMs))
      << "the round was not watched";
  QImage screen;
  // The area is relative to the window's corner: with the window at (100, 50) it moves 100 right
  // and 50 down on the screen.
  const QRect playArea = kPlayAreaShown.translated(window->area.topLeft());
  EXPECT_EQ(AwaitPicture(server, playArea, frame, &screen, kStageIndicator), "")
      << ShownAs(screen, playArea.topLeft(), frame, kGrass, "grass");
  ASSERT_TRUE(server.Type({QStringLiteral("Escape")}));
  End(game, server, GameEnding::CloseBox);
  EXPECT_EQ(game.Process().exitCode(), 0);
}

}  // namespace kv::test
