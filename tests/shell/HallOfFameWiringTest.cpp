// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame in the game, on Qt's offscreen platform: Ctrl+H and the
// pad open it from the game window and the title screen; a round that enters
// it opens it at its Game Over with its name to type, and the name is kept;
// a round watched in the game window leaves the player's round, the best
// score and the recording being made exactly as they were, ends on the
// runner's last frame of its recording, and Escape or, at its end, any key
// leaves it.
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QSize>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bmp.h"
#include "session/HallOfFameFile.h"
#include "shell/HallOfFameWindow.h"
#include "shell/InputAction.h"
#include "shell/RoundWatching.h"
#include "shell/SettingsFile.h"
#include "shell/TitleScreen.h"
#include "tests/MemorySink.h"
#include "tests/shell/GameWindowProbe.h"
#include "tests/shell/ModalWindows.h"
#include "tests/sim/SimProcess.h"

namespace {

using kv::test::GameWindowProbe;
using kv::test::kWaitLimitMs;

// The game window over a game with a hall of fame, its table, and the
// player's settings; the ticks are the test's to give.
struct WiredGame {
  WiredGame(const kv::SessionSetup& setup, kv::Bell& bell, kv::SettingsStore& settings)
      : window(setup, bell), table(*window.Session().HallOfFameStore(), &window) {
    window.TickTimer()->stop();
    window.SetSecondaryWindows({.hallOfFameWindow = &table});
    window.WatchRoundsWith(kv::WatchingSetup(setup));
    window.UseSettings(settings);
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) window.Tick();
  }
  kv::HallOfFameFile& Store() { return *window.Session().HallOfFameStore(); }

  GameWindowProbe window;
  kv::HallOfFameWindow table;
};

void Keys(QWidget& window, Qt::Key key, int times) {
  for (int i = 0; i < times; ++i) QTest::keyClick(&window, key);
}

// A round begun with F2 whose first stage is cleared between two ticks, so
// that no shell moves meanwhile: each tank steered to a column of its own and
// driven across and parked, the next one brought back to the bottom (as the
// tests against real servers clear it, tests/shell/EndingSteps.cpp).
void BeginAndClearAStage(WiredGame& game) {
  QTest::keyClick(&game.window, Qt::Key_F2);
  for (const int column : {0, -7, -14, -21, 7, 14, 21}) {
    Keys(game.window, column < 0 ? Qt::Key_Left : Qt::Key_Right, std::abs(column));
    Keys(game.window, Qt::Key_Up, 30);
    Keys(game.window, Qt::Key_Down, 30);
  }
}

// Drives tank after tank off the bridge until the round is over.
void LoseTheRound(WiredGame& game) {
  for (int tank = 0; tank < 40 && game.window.State().playing; ++tank) {
    Keys(game.window, Qt::Key_Up, 8);
    Keys(game.window, Qt::Key_Left, 40);
    game.Ticks(30);
  }
  ASSERT_FALSE(game.window.State().playing) << "the round should be over";
}

class HallOfFameWiringTest : public ::testing::Test {
 protected:
  HallOfFameWiringTest() { setup_ = SetupIn(folder_); }

  // A game that keeps its best score and hall of fame in folder, writing the
  // best as it is reached.
  static kv::SessionSetup SetupIn(const kv::test::TempFolder& folder) {
    kv::SessionSetup setup = kv::test::SetupIn(folder);
    setup.bestScoreWrites = kv::BestScoreWrites::AsReached;
    setup.hallOfFameFile = folder.File("halloffame.txt");
    setup.playerName = "Aiko";
    return setup;
  }

  QLineEdit* NameEdit(const kv::HallOfFameWindow& table) const {
    for (QLineEdit* edit : table.findChildren<QLineEdit*>()) {
      if (edit->isVisible()) return edit;
    }
    return nullptr;
  }

  kv::test::TempFolder folder_;
  kv::SessionSetup setup_;
  kv::test::CountingBell bell_;
  kv::SettingsStore settings_{QString::fromStdString(folder_.File("kervandal.conf"))};
  kv::test::ModalWatchdog watchdog_;
};

TEST_F(HallOfFameWiringTest, CtrlHAndThePadOpenTheTableFromTheGameWindowAndTheTitleScreen) {
  WiredGame game(setup_, bell_, settings_);
  kv::TitleScreen title(&game.window);
  title.SetHallOfFameWindow(&game.table);
  game.window.show();
  const struct {
    const char* name;
    QWidget* window;
    std::function<void()> ask;
  } cases[] = {
      {"Ctrl+H in the game window", &game.window,
       [&] { QTest::keyClick(&game.window, Qt::Key_H, Qt::ControlModifier); }},
      {"Ctrl+H on the title screen", &title,
       [&] { QTest::keyClick(&title, Qt::Key_H, Qt::ControlModifier); }},
      {"the right stick on the title screen", &title,
       [&] { kv::SendCommand(title, {kv::InputCommand::HallOfFame}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.window == &title) title.show();
    QDialog* opened = nullptr;
    kv::test::WhenModal([&](QDialog& dialog) {
      opened = &dialog;
      QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    c.ask();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return opened != nullptr && !opened->isVisible(); }, kWaitLimitMs));
    EXPECT_EQ(opened, &game.table);
    title.hide();
  }
  EXPECT_FALSE(watchdog_.Fired()) << "a window stayed open";
}

TEST_F(HallOfFameWiringTest, AnEnteringRoundOpensTheTableAtGameOverWithItsNameToType) {
  kv::Settings named = settings_.Current();
  named.hallOfFameName = QStringLiteral("Kazu");
  settings_.Change(named);
  WiredGame game(setup_, bell_, settings_);
  game.window.show();
  game.Ticks(1);
  BeginAndClearAStage(game);
  game.Ticks(1);
  ASSERT_EQ(game.window.State().stage, 2);
  QString offered;
  bool focused = false;
  kv::test::WhenModal(
      [&](QDialog& dialog) {
        QLineEdit* edit = NameEdit(game.table);
        if (edit == nullptr) {
          dialog.close();
          return;
        }
        offered = edit->text();
        focused = game.table.focusWidget() == edit;
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Mio"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(&dialog, Qt::Key_Escape);
      },
      &game.table);
  LoseTheRound(game);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !offered.isEmpty() && !game.table.isVisible(); }, kWaitLimitMs));
  EXPECT_EQ(offered, QStringLiteral("Kazu")) << "the name given last is offered";
  EXPECT_TRUE(focused);
  const std::vector<kv::HallOfFameEntry> entries = game.Store().Read().entries;
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "Mio");
  EXPECT_EQ(entries[0].result.stage, 2);
  EXPECT_EQ(settings_.Current().hallOfFameName, QStringLiteral("Mio"));
  EXPECT_FALSE(watchdog_.Fired()) << "a window stayed open";
}

// Watching, as the table asks the game window for it, in the middle of the
// round that the entry is the start of.
class WatchingTest : public HallOfFameWiringTest {
 protected:
  // A round with a cleared stage, played on for a while with watch() in its
  // middle and then closed; what --record wrote.
  // Each in a folder of its own, from the same best score.
  std::string PlayedWith(const std::function<void(WiredGame&)>& watch) {
    kv::test::MemoryRecording recording;
    const kv::test::TempFolder folder;
    setup_ = SetupIn(folder);
    {
      WiredGame game(setup_, bell_, settings_);
      game.window.Session().Record(std::make_unique<kv::test::MemorySink>(recording));
      game.window.show();
      game.Ticks(2);
      BeginAndClearAStage(game);
      game.Ticks(60);
      watch(game);
      QTest::keyClick(&game.window, Qt::Key_Up);
      game.Ticks(30);
      game.window.close();
    }
    return recording.written;
  }

  static kv::HallOfFameEntry BestEntry(WiredGame& game) {
    const std::vector<kv::HallOfFameEntry> entries = game.Store().Read().entries;
    EXPECT_FALSE(entries.empty()) << "the round did not enter";
    return entries.empty() ? kv::HallOfFameEntry{} : entries.front();
  }
  static QImage PlayAreaShown(const GameWindowProbe& window) {
    return window.PlayArea()->grab().toImage();
  }
  // The play area shows, pixel for pixel, the last frame of kervandal-sim
  // playing the entry's recording.
  void ExpectTheRunnersLastFrame(const kv::HallOfFameEntry& entry, const QImage& shown) {
    const kv::sim::test::ProcessResult run =
        kv::sim::test::RunSimProgram({"--sheet", kv::test::SetupIn(folder_).tileSheet, "-"},
                                     folder_.Path(), entry.recording + "frame watched.bmp\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const kv::Image frame = kv::LoadBmp(folder_.File("watched.bmp"));
    const QImage play =
        shown.copy(0, 0, frame.Width(), frame.Height()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(play.size(), QSize(frame.Width(), frame.Height()));
    for (int y = 0; y < frame.Height(); ++y) {
      for (int x = 0; x < frame.Width(); ++x) {
        ASSERT_EQ(play.pixel(x, y) & 0xFFFFFFu, frame.Pixel(x, y)) << x << "," << y;
      }
    }
  }
  static bool Paused(const GameWindowProbe& window) {
    return window.findChild<QWidget*>(QStringLiteral("PauseOverlay"))->isVisible();
  }
};

TEST_F(WatchingTest, TheRoundInPlayStandsStillAndTheRecordingAndBestScoreStayAsTheyWere) {
  const std::string unwatched = PlayedWith([](WiredGame&) {});
  const std::string watched = PlayedWith([&](WiredGame& game) {
    const kv::GameState before = game.window.State();
    const std::int64_t ticks = game.window.Session().Ticks();
    const QImage shown = PlayAreaShown(game.window);
    const std::string best = kv::test::ReadWhole(*setup_.scoreFile);
    const kv::HallOfFame table = game.Store().Read();
    game.table.onWatch(BestEntry(game));
    game.Ticks(40);
    EXPECT_NE(PlayAreaShown(game.window), shown) << "the watched round does not show";
    QTest::keyPress(&game.window, Qt::Key_F);
    game.Ticks(40);
    QTest::keyRelease(&game.window, Qt::Key_F);
    // No key reaches the round meanwhile.
    Keys(game.window, Qt::Key_Left, 3);
    Keys(game.window, Qt::Key_Return, 2);
    game.Ticks(10);
    EXPECT_TRUE(game.window.State() == before) << "the round moved while watched";
    EXPECT_EQ(game.window.Session().Ticks(), ticks);
    QTest::keyClick(&game.window, Qt::Key_Escape);
    EXPECT_EQ(PlayAreaShown(game.window), shown) << "the round's own frame is not back";
    EXPECT_EQ(game.window.ScoreValue()->text().toStdString(),
              game.window.Session().Captions().score);
    EXPECT_TRUE(Paused(game.window)) << "the round should wait for its player";
    EXPECT_TRUE(game.window.State() == before);
    EXPECT_EQ(kv::test::ReadWhole(*setup_.scoreFile), best);
    EXPECT_TRUE(game.Store().Read() == table);
    QTest::keyClick(&game.window, Qt::Key_P);
    EXPECT_FALSE(Paused(game.window));
  });
  EXPECT_EQ(watched, unwatched);
  const std::string path = folder_.File("watched.sim");
  kv::test::WriteWhole(path, watched);
  const kv::sim::test::ProcessResult check = kv::sim::test::RunSimProgram(
      {"--sheet", kv::test::SetupIn(folder_).tileSheet, "--check", path}, folder_.Path());
  EXPECT_EQ(check.status, 0) << check.out << check.err;
}

TEST_F(WatchingTest, AtItsEndTheLastFrameStaysUntilAKey) {
  WiredGame game(setup_, bell_, settings_);
  game.window.show();
  game.Ticks(2);
  BeginAndClearAStage(game);
  game.Ticks(60);
  // The table that the round opens at its Game Over, closed.
  bool closed = false;
  kv::test::WhenModal(
      [&](QDialog& dialog) {
        dialog.close();
        closed = true;
      },
      &game.table);
  LoseTheRound(game);
  ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, kWaitLimitMs));
  const kv::HallOfFameEntry entry = BestEntry(game);
  const QImage own = PlayAreaShown(game.window);
  game.table.onWatch(entry);
  // Fast all the way, and well past its end.
  QTest::keyPress(&game.window, Qt::Key_Right);
  game.Ticks(static_cast<int>(entry.result.ticks) / kv::RoundWatching::kFastSteps + 50);
  QTest::keyRelease(&game.window, Qt::Key_Right);
  const QImage last = PlayAreaShown(game.window);
  EXPECT_NE(last, own);
  ExpectTheRunnersLastFrame(entry, last);
  EXPECT_FALSE(game.window.GameOverBanner()->isHidden()) << "its own Game Over stays";
  game.Ticks(20);
  EXPECT_EQ(PlayAreaShown(game.window), last);
  QTest::keyClick(&game.window, Qt::Key_Up);
  EXPECT_EQ(PlayAreaShown(game.window), own);
  EXPECT_FALSE(Paused(game.window)) << "no round was in play";
  EXPECT_FALSE(watchdog_.Fired());
}

}  // namespace
