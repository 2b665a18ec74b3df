// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame's window over a store of its own: the table in order with
// its columns, the statistics and their chart, the entry named after a round
// (through an input method too) and any entry renamed later, the mark of a
// replayed entry and of a tampered one, watching, saving and clearing, the
// window used with the keyboard alone and with a pad alone, the store's
// problems on its status line, and every text fitting in every language.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFontMetrics>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/KeyCodes.h"
#include "session/HallOfFame.h"
#include "session/HallOfFameFile.h"
#include "session/LiveRound.h"
#include "session/RulesOnlyGame.h"
#include "session/ScriptReader.h"
#include "shell/HallOfFameWindow.h"
#include "shell/InputAction.h"
#include "shell/Translations.h"
#include "tests/TempFolder.h"
#include "tests/shell/DialogCases.h"
#include "tests/shell/FindControl.h"
#include "tests/shell/LabelInk.h"
#include "tests/shell/ModalWindows.h"

namespace {

using kv::HallOfFameEntry;
using kv::InputCommand;
using kv::test::FindControl;
using kv::test::kWaitLimitMs;

// The round of the golden session that clears a stage, played as the game
// plays a round that keeps a hall of fame, with more ticks after it.
HallOfFameEntry PlayedRound(std::int64_t id, std::int64_t playedAt, int ticksAfter) {
  std::ifstream script(std::string(KV_SOURCE_DIR) + "/tests/sim/golden/stage-two.sim");
  kv::ScriptReader reader(script);
  kv::RulesOnlyGame game;
  std::optional<kv::LiveRound> round;
  const auto tick = [&] {
    game.Tick();
    if (round) round->AfterTick(game.State());
  };
  while (const std::optional<kv::Command> command = reader.Next()) {
    if (command->kind == kv::CommandKind::Start) {
      round.emplace(id, std::string(), game.State());
      game.Start();
      round->AfterStart(game.State());
    } else if (command->kind == kv::CommandKind::Tick) {
      for (std::int64_t i = 0; i < command->number; ++i) tick();
    } else if (command->kind == kv::CommandKind::Key) {
      const auto key = static_cast<std::uint16_t>(command->number);
      game.HandleKeyRelease(key);
      if (round) round->AfterKeyRelease(key, game.State());
    }
  }
  for (int i = 0; i < ticksAfter; ++i) tick();
  HallOfFameEntry entry = round->TakeEntry();
  entry.playedAt = playedAt;
  return entry;
}

// An entry whose recording is no round: the window marks it as not verified.
HallOfFameEntry ListedEntry(std::int64_t id, const char* name, kv::RoundResult result,
                            std::int64_t playedAt) {
  return HallOfFameEntry{id, name, result, playedAt, "hiscore 0\nstart\ntick 3\n"};
}

// 2026-12-18 10:48 UTC and a day before it.
constexpr std::int64_t kLastRound = 1797590880;
constexpr std::int64_t kDayBefore = kLastRound - 86400;

// The window over a hall of fame of its own.
class OpenHallOfFame {
 public:
  OpenHallOfFame() : store_(folder_.File("halloffame")) {}

  kv::HallOfFameFile& Store() { return store_; }
  kv::HallOfFameWindow& Window() { return window_; }
  const kv::test::TempFolder& Folder() const { return folder_; }

  void Put(const HallOfFameEntry& entry) { ASSERT_TRUE(store_.Put(entry)); }
  void Show() {
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }
  template <typename Control = QWidget>
  Control* Find(const char* name) const {
    return FindControl<Control>(window_, name);
  }
  template <typename Control = QWidget>
  Control* Find(const QString& name) const {
    return FindControl<Control>(window_, name.toUtf8().constData());
  }
  // A cell of the table: its column's name and its place, from 1.
  QString Cell(const char* column, int place) const {
    return Find<QLabel>(QString::fromLatin1(column) + QString::number(place))->text();
  }
  QString FocusName() const {
    return window_.focusWidget() == nullptr ? QString() : window_.focusWidget()->objectName();
  }
  // The row chosen: white on navy.
  std::optional<int> Chosen() const {
    for (int place = 1; place <= 10; ++place) {
      const QWidget* row = Find(QStringLiteral("Row%1").arg(place));
      if (row->palette().color(QPalette::Window) == QColor(0x00, 0x00, 0x80)) return place;
    }
    return std::nullopt;
  }
  void Type(Qt::Key key) { QTest::keyClick(window_.focusWidget(), key); }
  void Pad(InputCommand command, std::uint16_t key = 0) {
    static_cast<kv::CommandTarget&>(window_).OnCommand({command, key});
  }
  // Waits until a row's check has ended, and gives its mark.
  QString CheckedMark(int place) const {
    const QString ellipsis = QString::fromUtf8("…");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Cell("Check", place) != ellipsis; }, kWaitLimitMs))
        << "row " << place << " never checked";
    return Cell("Check", place);
  }

 private:
  kv::test::TempFolder folder_;
  kv::HallOfFameFile store_;
  kv::HallOfFameWindow window_{store_, nullptr};
};

// Runs step once, from inside the modal loop of the first window of type
// Window in front of the hall of fame.
template <typename Window>
void WhenInFront(std::function<void(Window&)> step) {
  kv::test::WhenModal(
      [step = std::move(step)](QDialog& front) {
        auto* window = qobject_cast<Window*>(&front);
        if (window == nullptr) {
          ADD_FAILURE() << "in front: " << front.objectName().toStdString();
          front.reject();
          return;
        }
        step(*window);
      },
      nullptr);
}

const QString kVerified = QString::fromUtf8("✓");
const QString kMismatch = QString::fromUtf8("✗");

class HallOfFameWindowTest : public ::testing::Test {
 protected:
  ~HallOfFameWindowTest() override { EXPECT_FALSE(watchdog_.Fired()); }

  kv::test::ModalWatchdog watchdog_;
};

TEST_F(HallOfFameWindowTest, ControlsLieWhereTheLayoutPutsThem) {
  OpenHallOfFame hall;
  const kv::HallOfFameWindow& window = hall.Window();
  EXPECT_EQ(window.objectName(), QStringLiteral("HallOfFameDlg"));
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("殿堂"));
  EXPECT_EQ(window.size(), QSize(560, 480));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  const std::array<kv::test::Placement, 13> placements{{
      {"TitleBar", {0, 0, 560, 30}},
      {"RenameButton", {316, 4, 236, 22}},
      {"HallTable", {8, 36, 544, 213}},
      {"RankHeading", {4, 3, 30, 17}},
      {"DateHeading", {390, 3, 132, 17}},
      {"Row1", {2, 21, 540, 19}},
      {"Row10", {2, 192, 540, 19}},
      {"ScoreChart", {262, 277, 290, 92}},
      {"RoundsPlayedValue", {192, 257, 62, 16}},
      {"CommandBar", {0, 450, 560, 30}},
      {"WatchButton", {4, 2, 134, 25}},
      {"CloseButton", {418, 2, 134, 25}},
      {"StatusLine", {8, 396, 544, 48}},
  }};
  kv::test::ExpectPlacements(window, placements);
}

// Best first, by score, then stage, then the older round; every column as the
// player reads it, the dates in the language's own short form.
TEST_F(HallOfFameWindowTest, TheTableShowsTheEntriesInOrderWithTheirColumns) {
  OpenHallOfFame hall;
  hall.Put(ListedEntry(1, "Ayşe", {120, 3, 12, 9250}, kLastRound));
  hall.Put(ListedEntry(2, "Bob", {300, 4, 17, 30050}, kLastRound));
  hall.Put(ListedEntry(3, "Chen", {120, 3, 11, 6000}, kDayBefore));
  hall.Put(ListedEntry(4, "Dana", {120, 2, 6, 200000}, kDayBefore));
  hall.Window().ShowTable();
  hall.Show();

  struct Line {
    const char* name;
    const char* score;
    const char* stage;
    const char* tanks;
    const char* length;
    std::int64_t playedAt;
  };
  const std::array<Line, 4> lines{{
      {"Bob", "300", "4", "17", "10:01", kLastRound},
      {"Chen", "120", "3", "11", "2:00", kDayBefore},
      {"Ayşe", "120", "3", "12", "3:05", kLastRound},
      {"Dana", "120", "2", "6", "66:40", kDayBefore},
  }};
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  for (int place = 1; place <= 4; ++place) {
    SCOPED_TRACE(place);
    const Line& line = lines[static_cast<std::size_t>(place - 1)];
    EXPECT_EQ(hall.Cell("Rank", place), QStringLiteral("%1.").arg(place));
    EXPECT_EQ(hall.Cell("Name", place), QString::fromUtf8(line.name));
    EXPECT_EQ(hall.Cell("Score", place), QString::fromUtf8(line.score));
    EXPECT_EQ(hall.Cell("Stage", place), QString::fromUtf8(line.stage));
    EXPECT_EQ(hall.Cell("Tanks", place), QString::fromUtf8(line.tanks));
    EXPECT_EQ(hall.Cell("Length", place), QString::fromUtf8(line.length));
    EXPECT_EQ(
        hall.Cell("Date", place),
        japanese.toString(QDateTime::fromSecsSinceEpoch(line.playedAt), QLocale::ShortFormat));
    EXPECT_EQ(hall.CheckedMark(place), kMismatch);
  }
  // The empty places keep their numbers only.
  EXPECT_EQ(hall.Cell("Rank", 10), QStringLiteral("10."));
  EXPECT_TRUE(hall.Cell("Name", 5).isEmpty());
  EXPECT_TRUE(hall.Cell("Check", 5).isEmpty());
  EXPECT_EQ(hall.Chosen(), 1);
  EXPECT_FALSE(hall.Find("StatusLine")->isVisible());
}

// The rounds played, the stages they cleared and the time they took, and a
// bar per recent round, oldest on the left, below the zero line for a
// negative score.
TEST_F(HallOfFameWindowTest, TheStatisticsAndTheirChartShowEveryRound) {
  OpenHallOfFame hall;
  hall.Store().CountRound({40, 2, 5, 3000}, kDayBefore);
  hall.Store().CountRound({-10, 1, 0, 500}, kDayBefore + 60);
  hall.Store().CountRound({160, 3, 12, 180000}, kLastRound);
  hall.Window().ShowTable();
  hall.Show();
  EXPECT_EQ(hall.Find<QLabel>("RoundsPlayedValue")->text(), QStringLiteral("3"));
  EXPECT_EQ(hall.Find<QLabel>("StagesClearedValue")->text(), QStringLiteral("3"));
  EXPECT_EQ(hall.Find<QLabel>("TimePlayedValue")->text(), QStringLiteral("1:01:10"));

  const QImage chart = hall.Find("ScoreChart")->grab().toImage();
  // Each bar's columns, left to right, with how far up and down it reaches.
  struct Bar {
    int right;
    int top;
    int bottom;
    QRgb colour;
  };
  std::vector<Bar> bars;
  for (int x = 0; x < chart.width(); ++x) {
    std::optional<Bar> column;
    for (int y = 0; y < chart.height(); ++y) {
      const QRgb pixel = chart.pixel(x, y) & 0xFFFFFF;
      if (pixel != 0xFFFF00 && pixel != 0xFF0000) continue;
      if (!column) column = Bar{x, y, y, pixel};
      column->bottom = y;
    }
    if (!column) continue;
    if (bars.empty() || bars.back().right + 1 < x || bars.back().colour != column->colour) {
      bars.push_back(*column);
    }
    bars.back().right = x;
  }
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_EQ(bars[0].colour, 0xFFFF00u);
  EXPECT_EQ(bars[1].colour, 0xFF0000u);
  EXPECT_EQ(bars[2].colour, 0xFFFF00u);
  // Scores 40 and 160 above a shared zero line, -10 below it.
  EXPECT_EQ(bars[0].bottom, bars[2].bottom);
  EXPECT_LT(bars[2].top, bars[0].top);
  EXPECT_GT(bars[1].top, bars[0].bottom);
  const double ratio =
      double(bars[2].bottom - bars[2].top + 1) / (bars[0].bottom - bars[0].top + 1);
  EXPECT_NEAR(ratio, 4.0, 0.5);
}

// A new entry comes marked, with its name ready to be kept by Return; the
// player's name reaches the store and the game.
TEST_F(HallOfFameWindowTest, TheNewEntryIsMarkedAndItsNameKeptByReturn) {
  OpenHallOfFame hall;
  hall.Put(ListedEntry(1, "", {300, 4, 17, 30050}, kLastRound));
  hall.Put(ListedEntry(2, "", {120, 3, 12, 9250}, kLastRound));
  std::vector<std::string> chosen;
  hall.Window().onNameChosen = [&](const std::string& name) { chosen.push_back(name); };
  hall.Window().ShowTable(2, "Ayşe");
  hall.Show();

  auto* edit = hall.Find<QLineEdit>("NameEdit");
  EXPECT_TRUE(edit->isVisible());
  EXPECT_EQ(hall.FocusName(), QStringLiteral("NameEdit"));
  EXPECT_EQ(edit->text(), QString::fromUtf8("Ayşe"));
  EXPECT_TRUE(hall.Find("Row2")->geometry().contains(edit->geometry().center()));
  EXPECT_EQ(hall.Chosen(), 2);
  EXPECT_EQ(hall.Find<QLabel>("Score2")->palette().color(QPalette::WindowText), QColor(Qt::yellow));
  EXPECT_EQ(hall.Find<QLabel>("Score1")->palette().color(QPalette::WindowText), QColor(Qt::white));

  hall.Type(Qt::Key_Return);
  EXPECT_FALSE(edit->isVisible());
  EXPECT_TRUE(hall.Window().isVisible());
  EXPECT_EQ(hall.Store().Read().entries[1].name,
            "Ay\xC5\x9F"
            "e");
  EXPECT_EQ(chosen, std::vector<std::string>{"Ay\xC5\x9F"
                                             "e"});
  EXPECT_EQ(hall.Cell("Name", 2), QString::fromUtf8("Ayşe"));
  EXPECT_EQ(hall.FocusName(), QStringLiteral("HallTable"));
}

// What an input method composes and commits is the name, byte for byte.
TEST_F(HallOfFameWindowTest, ANameComposedByAnInputMethodIsKeptAsCommitted) {
  OpenHallOfFame hall;
  hall.Put(ListedEntry(7, "", {120, 3, 12, 9250}, kLastRound));
  hall.Window().ShowTable(7, "player");
  hall.Show();
  auto* edit = hall.Find<QLineEdit>("NameEdit");
  EXPECT_TRUE(edit->testAttribute(Qt::WA_InputMethodEnabled));
  QInputMethodEvent composing(QString::fromUtf8("やまだ"), {});
  QCoreApplication::sendEvent(edit, &composing);
  QInputMethodEvent committed;
  committed.setCommitString(QString::fromUtf8("山田"));
  QCoreApplication::sendEvent(edit, &committed);
  QInputMethodEvent more;
  more.setCommitString(QString::fromUtf8("花子"));
  QCoreApplication::sendEvent(edit, &more);
  hall.Type(Qt::Key_Return);
  EXPECT_EQ(hall.Store().Read().entries[0].name,
            "\xE5\xB1\xB1\xE7\x94\xB0\xE8\x8A\xB1\xE5\xAD\x90");
}

// Any entry is renamed later from F2, the rename command and a pad; Escape
// leaves the name as it was, and closing the window keeps what was typed.
TEST_F(HallOfFameWindowTest, AnyEntryIsRenamedLaterAndEscapeLeavesItAsItWas) {
  OpenHallOfFame hall;
  hall.Put(ListedEntry(1, "Ann", {300, 4, 17, 30050}, kLastRound));
  hall.Put(ListedEntry(2, "Ben", {120, 3, 12, 9250}, kLastRound));
  hall.Window().ShowTable();
  hall.Show();
  auto* edit = hall.Find<QLineEdit>("NameEdit");
  EXPECT_FALSE(edit->isVisible());

  hall.Type(Qt::Key_Down);
  hall.Type(Qt::Key_F2);
  EXPECT_EQ(hall.FocusName(), QStringLiteral("NameEdit"));
  EXPECT_EQ(edit->text(), QStringLiteral("Ben"));
  QTest::keyClicks(edit, QStringLiteral("Carl"));
  hall.Type(Qt::Key_Escape);
  EXPECT_FALSE(edit->isVisible());
  EXPECT_TRUE(hall.Window().isVisible());
  EXPECT_EQ(hall.Store().Read().entries[1].name, "Ben");

  QTest::mouseClick(hall.Find("RenameButton"), Qt::LeftButton);
  QTest::keyClicks(edit, QStringLiteral("Dora"));
  hall.Type(Qt::Key_Return);
  EXPECT_EQ(hall.Store().Read().entries[1].name, "Dora");

  hall.Pad(InputCommand::Steer, kv::kKeyUp);
  hall.Find("RenameButton")->setFocus();
  hall.Pad(InputCommand::Confirm);
  EXPECT_EQ(edit->text(), QStringLiteral("Ann"));
  QTest::keyClicks(edit, QStringLiteral("Eve"));
  hall.Window().close();
  EXPECT_EQ(hall.Store().Read().entries[0].name, "Eve");
}

// A recording that replays to its result is verified and may be watched; one
// whose result was changed is not, and says why in its hint.
TEST_F(HallOfFameWindowTest, AReplayedEntryIsVerifiedAndATamperedOneIsNot) {
  OpenHallOfFame hall;
  const HallOfFameEntry real = PlayedRound(10, kLastRound, 0);
  ASSERT_GE(real.result.stage, 2);
  HallOfFameEntry tampered = PlayedRound(11, kDayBefore, 100);
  tampered.result.score += 1000;
  hall.Put(real);
  hall.Put(tampered);
  hall.Window().ShowTable();
  hall.Show();
  EXPECT_EQ(hall.CheckedMark(1), kMismatch);
  EXPECT_EQ(hall.CheckedMark(2), kVerified);
  EXPECT_FALSE(hall.Find<QLabel>("Check1")->toolTip().isEmpty());
  EXPECT_FALSE(hall.Find("WatchButton")->isEnabled());
  hall.Type(Qt::Key_Down);
  EXPECT_TRUE(hall.Find("WatchButton")->isEnabled());
  hall.Type(Qt::Key_Up);
  // Return on a tampered entry watches nothing.
  hall.Type(Qt::Key_Return);
  EXPECT_TRUE(hall.Window().isVisible());
}

// A window closed while its checks run checks again when it is shown again.
TEST_F(HallOfFameWindowTest, AWindowShownAgainFinishesItsChecks) {
  OpenHallOfFame hall;
  for (int i = 0; i < 4; ++i) hall.Put(PlayedRound(20 + i, kLastRound - i, 2000 * i));
  hall.Window().ShowTable();
  hall.Show();
  hall.Window().close();
  hall.Show();
  for (int place = 1; place <= 4; ++place) EXPECT_EQ(hall.CheckedMark(place), kVerified);
}

// Watching closes the window first; the game hears of the entry once the
// window's modal loop has ended.
TEST_F(HallOfFameWindowTest, WatchingClosesTheWindowThenHandsOverTheEntry) {
  OpenHallOfFame hall;
  const HallOfFameEntry real = PlayedRound(30, kLastRound, 0);
  hall.Put(real);
  hall.Window().ShowTable();
  std::optional<HallOfFameEntry> watched;
  bool loopEnded = false;
  bool watchedAfterLoop = false;
  hall.Window().onWatch = [&](const HallOfFameEntry& entry) {
    watched = entry;
    watchedAfterLoop = loopEnded;
  };
  kv::test::WhenIdle([&] {
    ASSERT_EQ(hall.CheckedMark(1), kVerified);
    hall.Type(Qt::Key_Return);
  });
  EXPECT_EQ(hall.Window().exec(), QDialog::Accepted);
  loopEnded = true;
  ASSERT_TRUE(QTest::qWaitFor([&] { return watched.has_value(); }, kWaitLimitMs));
  EXPECT_TRUE(watchedAfterLoop);
  EXPECT_EQ(*watched, hall.Store().Read().entries[0]);
  EXPECT_EQ(watched->recording, real.recording);
}

// Save writes the recording exactly where the player says; a place that
// cannot be written is said in the error box.
TEST_F(HallOfFameWindowTest, SaveWritesTheRecordingAndShowsWhatWentWrong) {
  OpenHallOfFame hall;
  const HallOfFameEntry real = PlayedRound(40, kLastRound, 0);
  hall.Put(real);
  hall.Window().ShowTable();
  // Qt's file dialog keeps its history in the user's settings: the test's
  // go to a folder of its own.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromStdString(hall.Folder().File("config")));
  const auto restore = qScopeGuard([] {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  });
  const std::string saved = hall.Folder().File("round.sim");
  // A link into a folder that is not there: no file to ask about replacing,
  // and nothing can be written through it, whoever runs the test.
  const std::string nowhere = hall.Folder().File("nowhere.sim");
  std::filesystem::create_symlink(hall.Folder().Path() / "no-folder" / "round.sim", nowhere);
  for (const std::string& path : {saved, nowhere}) {
    SCOPED_TRACE(path);
    bool boxSeen = false;
    kv::test::WhenIdle([&] {
      hall.Find("SaveButton")->setFocus();
      WhenInFront<QFileDialog>([&](QFileDialog& files) {
        EXPECT_TRUE(files.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_TRUE(files.selectedFiles().value(0).endsWith(QStringLiteral(".sim")));
        files.selectFile(QString::fromStdString(path));
        if (path == nowhere) {
          WhenInFront<QMessageBox>([&](QMessageBox& box) {
            boxSeen = true;
            box.button(QMessageBox::Ok)->click();
          });
        }
        static_cast<QDialog&>(files).accept();
      });
      hall.Type(Qt::Key_Return);
      hall.Window().reject();
    });
    hall.Window().exec();
    EXPECT_EQ(boxSeen, path == nowhere);
  }
  EXPECT_EQ(kv::test::ReadWhole(saved), real.recording);
  EXPECT_FALSE(std::filesystem::exists(nowhere));
}

// Clear asks first: No leaves everything, Yes empties the table and the
// statistics.
TEST_F(HallOfFameWindowTest, ClearAsksFirstThenEmptiesTheHallOfFame) {
  OpenHallOfFame hall;
  hall.Put(ListedEntry(1, "Ann", {300, 4, 17, 30050}, kLastRound));
  hall.Store().CountRound({300, 4, 17, 30050}, kLastRound);
  hall.Window().ShowTable();
  hall.Show();
  for (const Qt::Key answer : {Qt::Key_Escape, Qt::Key_Return}) {
    bool asked = false;
    kv::test::WhenModal([&](QDialog& question) {
      asked = question.objectName() == QStringLiteral("KeyQuestionDlg");
      EXPECT_TRUE(QTest::qWaitForWindowActive(&question));
      QTest::keyClick(question.focusWidget(), answer);
    });
    QTest::mouseClick(hall.Find("ClearButton"), Qt::LeftButton);
    EXPECT_TRUE(asked);
  }
  EXPECT_EQ(hall.Store().Read(), kv::HallOfFame{});
  EXPECT_TRUE(hall.Cell("Name", 1).isEmpty());
  EXPECT_EQ(hall.Find<QLabel>("RoundsPlayedValue")->text(), QStringLiteral("0"));
  EXPECT_TRUE(hall.Window().isVisible());
}

// Up and Down choose the entry, Left, Right and Tab go through the commands
// that can act, Escape closes.
TEST_F(HallOfFameWindowTest, TheKeyboardAloneChoosesMovesAndCloses) {
  OpenHallOfFame hall;
  for (int i = 1; i <= 3; ++i) hall.Put(ListedEntry(i, "", {100 * i, 2, 5, 500}, kLastRound));
  hall.Window().ShowTable();
  hall.Show();
  EXPECT_EQ(hall.FocusName(), QStringLiteral("HallTable"));
  const std::array<std::pair<Qt::Key, int>, 4> choices{
      {{Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Down, 3}, {Qt::Key_Up, 2}}};
  for (const auto& [key, chosen] : choices) {
    hall.Type(key);
    EXPECT_EQ(hall.Chosen(), chosen);
  }
  // Not verified: no watching, so the way passes over it.
  const std::array<std::pair<Qt::Key, const char*>, 6> moves{{
      {Qt::Key_Right, "SaveButton"},
      {Qt::Key_Right, "ClearButton"},
      {Qt::Key_Tab, "CloseButton"},
      {Qt::Key_Right, "RenameButton"},
      {Qt::Key_Right, "HallTable"},
      {Qt::Key_Left, "RenameButton"},
  }};
  for (const auto& [key, reached] : moves) {
    hall.Type(key);
    EXPECT_EQ(hall.FocusName(), QString::fromLatin1(reached));
  }
  hall.Type(Qt::Key_Left);
  EXPECT_EQ(hall.FocusName(), QStringLiteral("CloseButton"));
  hall.Type(Qt::Key_Return);
  EXPECT_FALSE(hall.Window().isVisible());
  hall.Show();
  hall.Type(Qt::Key_Escape);
  EXPECT_FALSE(hall.Window().isVisible());
}

// A pad alone: the D-pad chooses and moves, a face button watches the entry
// or acts on the command in focus, Start closes.
TEST_F(HallOfFameWindowTest, APadAloneWatchesAnEntryAndCloses) {
  OpenHallOfFame hall;
  hall.Put(ListedEntry(1, "", {500, 5, 25, 500}, kLastRound));
  hall.Put(PlayedRound(2, kLastRound, 0));
  hall.Window().ShowTable();
  std::optional<std::int64_t> watched;
  hall.Window().onWatch = [&](const HallOfFameEntry& entry) { watched = entry.id; };
  kv::test::WhenIdle([&] {
    ASSERT_EQ(hall.CheckedMark(2), kVerified);
    hall.Pad(InputCommand::Steer, kv::kKeyDown);
    EXPECT_EQ(hall.Chosen(), 2);
    hall.Pad(InputCommand::Steer, kv::kKeyRight);
    EXPECT_EQ(hall.FocusName(), QStringLiteral("WatchButton"));
    hall.Pad(InputCommand::Steer, kv::kKeyLeft);
    EXPECT_EQ(hall.FocusName(), QStringLiteral("HallTable"));
    hall.Pad(InputCommand::Confirm);
  });
  EXPECT_EQ(hall.Window().exec(), QDialog::Accepted);
  ASSERT_TRUE(QTest::qWaitFor([&] { return watched.has_value(); }, kWaitLimitMs));
  EXPECT_EQ(watched, 2);

  kv::test::WhenIdle([&] { hall.Pad(InputCommand::StartOrPause); });
  EXPECT_EQ(hall.Window().exec(), QDialog::Rejected);
}

// The store's problems show once on the status line, never in a box that
// would hold the game up.
TEST_F(HallOfFameWindowTest, TheStoresProblemsShowOnTheStatusLine) {
  kv::test::TempFolder folder;
  // A folder where the file should be can be neither read nor replaced.
  std::filesystem::create_directory(folder.Path() / "halloffame");
  kv::HallOfFameFile store(folder.File("halloffame"));
  kv::HallOfFameWindow window(store, nullptr);
  window.ShowTable();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto* status = FindControl<QLabel>(window, "StatusLine");
  EXPECT_TRUE(status->isVisible());
  EXPECT_TRUE(status->text().contains(QString::fromStdString(folder.File("halloffame"))))
      << status->text().toStdString();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Told once: the next reading says nothing more.
  window.ShowTable();
  EXPECT_FALSE(status->isVisible());
}

// Every text shows whole in every language, with the widest figures and
// dates a table holds and the question before clearing.
TEST_F(HallOfFameWindowTest, EveryTextFitsItsControlInEveryLanguage) {
  const auto expectFit = [](const QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      if (label->text().isEmpty() || !label->isVisibleTo(&window)) continue;
      SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
      const QRect shown = label->rect() & label->parentWidget()->rect().translated(-label->pos());
      const QRect ink = kv::test::InkOf(*label);
      EXPECT_TRUE(shown.contains(ink))
          << ink.x() << ',' << ink.y() << ' ' << ink.width() << 'x' << ink.height() << " in "
          << shown.width() << 'x' << shown.height();
    }
  };
  for (const kv::Language language : kv::kLanguages) {
    SCOPED_TRACE(kv::LanguageCode(language).toStdString());
    const kv::Translations translations(language);
    OpenHallOfFame hall;
    // Late in the year, late in the day: the longest dates.
    const std::int64_t late = QDateTime(QDate(2026, 12, 28), QTime(23, 58)).toSecsSinceEpoch();
    for (int i = 0; i < 10; ++i) {
      hall.Put(ListedEntry(i + 1, "WWWWWWWWWWWWWWWWWWWWWWWW", {-99990 + i, 99, 499, 179950}, late));
    }
    // A thousand hours of play, less a little.
    for (int i = 0; i < 60; ++i) hall.Store().CountRound({99999, 99, 499, 2999900}, late);
    hall.Window().ShowTable();
    hall.Show();
    expectFit(hall.Window());
    const QFontMetrics marks(hall.Find<QLabel>("Check1")->font());
    for (const char* mark : {"✓", "✗", "…"}) {
      EXPECT_TRUE(marks.inFontUcs4(QString::fromUtf8(mark).toUcs4().front())) << mark;
    }
    kv::test::WhenModal([&](QDialog& question) {
      expectFit(question);
      question.reject();
    });
    QTest::mouseClick(hall.Find("ClearButton"), Qt::LeftButton);
  }
}

}  // namespace
