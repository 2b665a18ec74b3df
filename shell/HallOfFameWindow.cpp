// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HallOfFameWindow.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QSize>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include "game/KeyCodes.h"
#include "platform/ReplaceFile.h"
#include "session/HallOfFameFile.h"
#include "shell/Colours.h"
#include "shell/ErrorBox.h"
#include "shell/EventHook.h"
#include "shell/Fonts.h"
#include "shell/KeyQuestion.h"

namespace {

using namespace kv::rgb;

// Wider than Preferences, for the table's eight columns and the longer dates
// of some languages; as tall.
constexpr QSize kHallOfFameClientSize(560, 480);

constexpr int kHallBarHeight = 30;
constexpr int kHallTableLeft = 8;
constexpr int kHallTableTop = 36;
constexpr int kHallTableWidth = 544;
constexpr int kHallRowHeight = 19;
constexpr int kHallCellHeight = 17;
// A heading row, then one row per place.
constexpr int kHallTableRows = 1 + static_cast<int>(kv::HallOfFame::kPlaces);
constexpr int kBelowHallTable = kHallTableTop + kHallTableRows * kHallRowHeight + 4;
// Three lines of text.
constexpr int kHallStatusHeight = 48;

// A column: the object name its cells are found by, its heading, and where
// its cells lie in a row.
struct ColumnText {
  const char* objectName;
  const char* heading;
  int left;
  int width;
  Qt::AlignmentFlag alignment;
};

constexpr std::array<ColumnText, 8> kColumnTexts{{
    {"Rank", QT_TRANSLATE_NOOP("kv::HallOfFameWindow", "順位"), 2, 30, Qt::AlignRight},
    {"Name", QT_TRANSLATE_NOOP("kv::HallOfFameWindow", "名前"), 38, 114, Qt::AlignLeft},
    {"Score", QT_TRANSLATE_NOOP("kv::HallOfFameWindow", "スコア"), 154, 52, Qt::AlignRight},
    {"Stage", QT_TRANSLATE_NOOP("kv::HallOfFameWindow", "ステージ"), 208, 44, Qt::AlignRight},
    {"Tanks", QT_TRANSLATE_NOOP("kv::HallOfFameWindow", "戦車"), 254, 58, Qt::AlignRight},
    {"Length", QT_TRANSLATE_NOOP("kv::HallOfFameWindow", "時間"), 314, 62, Qt::AlignRight},
    {"Date", QT_TRANSLATE_NOOP("kv::HallOfFameWindow", "日時"), 388, 132, Qt::AlignLeft},
    {"Check", nullptr, 522, 16, Qt::AlignHCenter},
}};
constexpr std::size_t kNameColumn = 1;
constexpr std::size_t kCheckColumn = 7;

constexpr std::array<const char*, 3> kStatisticNames{
    QT_TRANSLATE_NOOP("kv::HallOfFameWindow", "遊んだ回数"),
    QT_TRANSLATE_NOOP("kv::HallOfFameWindow", "クリアしたステージ"),
    QT_TRANSLATE_NOOP("kv::HallOfFameWindow", "遊んだ時間"),
};
constexpr std::array<const char*, 3> kStatisticObjects{"RoundsPlayed", "StagesCleared",
                                                       "TimePlayed"};

// The game runs 50 ticks a second.
constexpr std::int64_t kTicksPerSecond = 50;

QString RoundLength(std::int64_t ticks) {
  const std::int64_t seconds = ticks / kTicksPerSecond;
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString TimePlayed(std::int64_t ticks) {
  const std::int64_t seconds = ticks / kTicksPerSecond;
  return QStringLiteral("%1:%2:%3")
      .arg(seconds / 3600)
      .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void SetGround(QWidget& widget, kv::Rgb colour) {
  QPalette colours = widget.palette();
  colours.setColor(QPalette::Window, kv::ToQColor(colour));
  widget.setPalette(colours);
}

// A bar command that can be turned off: it shows so in the bar's teal, and
// neither the mouse, the keyboard nor a pad reaches it.
void EnableCommand(kv::DialogLabel& command, bool enabled) {
  command.setEnabled(enabled);
  command.SetTextColour(kv::ToQColor(!enabled ? kTeal : command.hasFocus() ? kYellow : kWhite));
}

// The name a saved recording is offered under: when its round began.
QString RecordingFileName(const kv::HallOfFameEntry& entry) {
  const QDateTime began = QDateTime::fromSecsSinceEpoch(entry.playedAt);
  return QStringLiteral("kervandal-%1.sim").arg(began.toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

}  // namespace

namespace kv {

// The recent rounds' scores as bars, oldest on the left, in the colours of
// the game's captions: yellow above the zero line, red below it.
class ScoreChart : public DialogPanel {
 public:
  explicit ScoreChart(QWidget* parent) : DialogPanel(parent, ToQColor(kNavy), Bevel::Lowered) {}

  void SetScores(std::vector<std::int32_t> scores) {
    scores_ = std::move(scores);
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    DialogPanel::paintEvent(event);
    QPainter painter(this);
    const QRect inner = contentsRect().adjusted(3, 3, -3, -3);
    const auto [lowest, highest] = std::minmax_element(scores_.begin(), scores_.end());
    const std::int64_t top = scores_.empty() ? 1 : std::max<std::int64_t>(*highest, 1);
    const std::int64_t bottom = scores_.empty() ? 0 : std::min<std::int64_t>(*lowest, 0);
    const auto yOf = [&](std::int64_t score) {
      return inner.top() + static_cast<int>((top - score) * (inner.height() - 1) /
                                            std::max<std::int64_t>(top - bottom, 1));
    };
    const int zero = yOf(0);
    const int count = std::max(1, static_cast<int>(scores_.size()));
    // Bars no wider than a few pixels, so a handful of rounds still reads as
    // a chart rather than as blocks.
    const int pitch = std::clamp(inner.width() / count, 2, 12);
    for (std::size_t i = 0; i < scores_.size(); ++i) {
      const int left = inner.left() + static_cast<int>(i) * pitch;
      const int y = yOf(scores_[i]);
      const QRect bar =
          QRect(QPoint(left, std::min(y, zero)), QPoint(left + pitch - 2, std::max(y, zero)));
      painter.fillRect(bar, ToQColor(scores_[i] < 0 ? kRed : kYellow));
    }
    painter.fillRect(QRect(inner.left(), zero, inner.width(), 1), ToQColor(kWhite));
  }

 private:
  std::vector<std::int32_t> scores_;
};

HallOfFameWindow::HallOfFameWindow(HallOfFameFile& store, QWidget* parent)
    : GameDialog(parent, tr("殿堂"), kHallOfFameClientSize),
      store_(store),
      // The dates follow the language of the texts, which the translation
      // names, as Qt's own translations name their layout direction.
      locale_(tr("ja", "the locale code of the dates")),
      titleBar_(Named(new DialogPanel(this, ToQColor(kNavy), Bevel::None), "TitleBar")),
      title_(Named(new DialogLabel(titleBar_, tr("殿堂"), Qt::AlignLeft), "HallTitle")),
      table_(Named(new DialogPanel(this, ToQColor(kTeal), Bevel::Lowered), "HallTable")),
      nameEdit_(Named(new QLineEdit(table_), "NameEdit")),
      chartTitle_(Named(new DialogLabel(this, tr("最近のスコア"), Qt::AlignLeft), "ChartTitle")),
      chart_(Named(new ScoreChart(this), "ScoreChart")),
      statusLine_(Named(new DialogLabel(this, QString(), Qt::AlignLeft), "StatusLine")),
      commandBar_(Named(new DialogPanel(this, ToQColor(kNavy), Bevel::None), "CommandBar")),
      watchButton_(BarCommand(commandBar_, tr("観る"), "WatchButton", Qt::AlignHCenter)),
      saveButton_(BarCommand(commandBar_, tr("保存…"), "SaveButton", Qt::AlignHCenter)),
      clearButton_(BarCommand(commandBar_, tr("消去…"), "ClearButton", Qt::AlignHCenter)),
      renameButton_(BarCommand(titleBar_, tr("名前変更"), "RenameButton", Qt::AlignRight)),
      closeButton_(BarCommand(commandBar_, tr("閉じる"), "CloseButton", Qt::AlignHCenter)) {
  setObjectName(QStringLiteral("HallOfFameDlg"));
  // The title screen's colours, as Preferences has them: white on olive,
  // with navy bars.
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(kOlive));
  colours.setColor(QPalette::WindowText, ToQColor(kWhite));
  setPalette(colours);
  setAutoFillBackground(true);
  title_->SetTextColour(ToQColor(kWhite));
  title_->setFont(GameFont(24, Weight::Bold, Slant::Italic));
  // A check of the entries at a time: the round behind the window keeps the
  // other processor.
  checks_.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));

  BuildTable();
  BuildStatistics();
  PlaceControls();
  ConnectControls();
  UpdateCommands();
}

HallOfFameWindow::~HallOfFameWindow() {
  // The checks not begun yet are not needed; the pool waits for the others.
  checks_.clear();
  checks_.waitForDone();
}

void HallOfFameWindow::BuildTable() {
  table_->setFocusPolicy(Qt::StrongFocus);
  for (std::size_t column = 0; column < kColumnTexts.size(); ++column) {
    const ColumnText& text = kColumnTexts[column];
    auto* heading =
        new DialogLabel(table_, text.heading ? tr(text.heading) : QString(), text.alignment);
    heading->setObjectName(QString::fromLatin1(text.objectName) + QStringLiteral("Heading"));
    heading->SetTextColour(ToQColor(kYellow));
    headings_[column] = heading;
  }
  for (std::size_t index = 0; index < HallOfFame::kPlaces; ++index) {
    const QString place = QString::number(index + 1);
    Row row{new DialogPanel(table_, ToQColor(kTeal), Bevel::None), {}};
    row.panel->setObjectName(QStringLiteral("Row") + place);
    for (std::size_t column = 0; column < kColumnTexts.size(); ++column) {
      auto* cell = new DialogLabel(row.panel, QString(), kColumnTexts[column].alignment);
      cell->setObjectName(QString::fromLatin1(kColumnTexts[column].objectName) + place);
      row.cells[column] = cell;
    }
    // A click chooses the entry, a double click watches it.
    new EventHook(*row.panel, [this, index](QEvent& event) {
      if (event.type() == QEvent::MouseButtonDblClick) {
        if (index >= entries_.size()) return true;
        Select(index);
        Watch();
        return true;
      }
      if (event.type() != QEvent::MouseButtonPress) return false;
      if (index < entries_.size()) Select(index);
      table_->setFocus(Qt::MouseFocusReason);
      return true;
    });
    rows_.push_back(row);
  }
  // The platform's input method composes a name in any script; the edit takes
  // what it commits as it is.
  nameEdit_->setAttribute(Qt::WA_InputMethodEnabled);
  nameEdit_->setFrame(false);
  nameEdit_->setMaxLength(24);
  nameEdit_->hide();
  new EventHook(*nameEdit_, [this](QEvent& event) { return OnEditEvent(event); });
}

void HallOfFameWindow::BuildStatistics() {
  for (std::size_t i = 0; i < kStatisticNames.size(); ++i) {
    statisticNames_[i] = new DialogLabel(this, tr(kStatisticNames[i]), Qt::AlignLeft);
    statisticNames_[i]->setObjectName(QString::fromLatin1(kStatisticObjects[i]) +
                                      QStringLiteral("Name"));
    statisticValues_[i] = new DialogLabel(this, QString(), Qt::AlignRight);
    statisticValues_[i]->setObjectName(QString::fromLatin1(kStatisticObjects[i]) +
                                       QStringLiteral("Value"));
  }
  // What the store could not read or keep: yellow on red, as a warning.
  statusLine_->setWordWrap(true);
  statusLine_->SetTextColour(ToQColor(kYellow));
  statusLine_->SetBackground(Background::Filled, ToQColor(kRed));
  statusLine_->setContentsMargins(4, 2, 4, 2);
  statusLine_->hide();
}

void HallOfFameWindow::PlaceControls() {
  titleBar_->setGeometry(0, 0, width(), kHallBarHeight);
  // Kanji reach a pixel above the cell of the face that stands in for the
  // game's own.
  title_->setGeometry(8, 1, 300, 28);
  title_->setContentsMargins(0, 1, 0, 0);
  renameButton_->setGeometry(316, 4, 236, 22);
  // Room on the right for the slant of its last letter.
  renameButton_->setContentsMargins(0, 0, 4, 0);
  SetFontHeight(renameButton_, 20);
  table_->setGeometry(kHallTableLeft, kHallTableTop, kHallTableWidth,
                      kHallTableRows * kHallRowHeight + 4);
  for (std::size_t column = 0; column < kColumnTexts.size(); ++column) {
    const ColumnText& text = kColumnTexts[column];
    headings_[column]->setGeometry(2 + text.left, 3, text.width, kHallCellHeight);
  }
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    const int top = 2 + (static_cast<int>(index) + 1) * kHallRowHeight;
    rows_[index].panel->setGeometry(2, top, kHallTableWidth - 4, kHallRowHeight);
    for (std::size_t column = 0; column < kColumnTexts.size(); ++column) {
      const ColumnText& text = kColumnTexts[column];
      rows_[index].cells[column]->setGeometry(text.left, 1, text.width, kHallCellHeight);
    }
  }
  for (std::size_t i = 0; i < statisticNames_.size(); ++i) {
    const int top = kBelowHallTable + 8 + static_cast<int>(i) * 22;
    statisticNames_[i]->setGeometry(8, top, 184, 16);
    // Room for the slant of a first letter such as T.
    statisticNames_[i]->setContentsMargins(2, 0, 0, 0);
    statisticValues_[i]->setGeometry(192, top, 62, 16);
  }
  chartTitle_->setGeometry(262, kBelowHallTable + 8, 290, 16);
  chartTitle_->setContentsMargins(2, 0, 0, 0);
  chart_->setGeometry(262, kBelowHallTable + 28, 290, 92);
  statusLine_->setGeometry(8, height() - kHallBarHeight - kHallStatusHeight - 6, 544,
                           kHallStatusHeight);
  commandBar_->setGeometry(0, height() - kHallBarHeight, width(), kHallBarHeight);
  const std::array commands{watchButton_, saveButton_, clearButton_, closeButton_};
  for (std::size_t i = 0; i < commands.size(); ++i) {
    commands[i]->setGeometry(4 + static_cast<int>(i) * 138, 2, 134, 25);
    commands[i]->setContentsMargins(0, 1, 0, 0);
    SetFontHeight(commands[i], 18);
  }
}

void HallOfFameWindow::ConnectControls() {
  // Tab and the arrows go from top to bottom: the command above the table,
  // the table, the commands below it.
  const std::array<QWidget*, 6> order{renameButton_, table_,       watchButton_,
                                      saveButton_,   clearButton_, closeButton_};
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  connect(watchButton_, &DialogLabel::Clicked, this, [this] { Watch(); });
  connect(saveButton_, &DialogLabel::Clicked, this, [this] { Save(); });
  connect(clearButton_, &DialogLabel::Clicked, this, [this] { Clear(); });
  connect(renameButton_, &DialogLabel::Clicked, this, [this] {
    if (selected_) EditName(*selected_, QString::fromStdString(entries_[*selected_].name));
  });
  connect(closeButton_, &DialogLabel::Clicked, this, [this] { Guarded([this] { reject(); }); });
}

// --- The table ---

void HallOfFameWindow::ShowTable(std::optional<std::int64_t> entryToName,
                                 std::string suggestedName) {
  Guarded([&] {
    DropNameEdit();
    const HallOfFame table = store_.Read();
    ShowProblems();
    entries_ = table.entries;
    marks_.assign(entries_.size(), Mark::Checking);
    marked_ = entryToName;
    for (std::size_t index = 0; index < rows_.size(); ++index) FillRow(index);
    FillStatistics(table.statistics);
    const auto named = std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) {
      return entryToName && entry.id == *entryToName;
    });
    const std::size_t markedIndex = static_cast<std::size_t>(named - entries_.begin());
    Select(named != entries_.end() ? std::optional(markedIndex)
           : entries_.empty()      ? std::nullopt
                                   : std::optional<std::size_t>(0));
    StartChecks();
    if (named != entries_.end()) {
      EditName(markedIndex,
               QString::fromStdString(suggestedName.empty() ? named->name : suggestedName));
    } else {
      table_->setFocus(Qt::OtherFocusReason);
    }
  });
}

void HallOfFameWindow::FillRow(std::size_t index) {
  Row& row = rows_[index];
  row.cells[0]->setText(QStringLiteral("%1.").arg(index + 1));
  if (index >= entries_.size()) {
    for (std::size_t column = 1; column < row.cells.size(); ++column) {
      row.cells[column]->clear();
      row.cells[column]->setToolTip(QString());
    }
    return;
  }
  const HallOfFameEntry& entry = entries_[index];
  // A name longer than its cell ends in an ellipsis; its hint shows it whole.
  DialogLabel* name = row.cells[kNameColumn];
  const QString fullName = QString::fromStdString(entry.name);
  const QString shown =
      QFontMetrics(name->font()).elidedText(fullName, Qt::ElideRight, name->width() - 2);
  name->setText(shown);
  name->setToolTip(shown == fullName ? QString() : fullName);
  row.cells[2]->setText(QString::number(entry.result.score));
  row.cells[3]->setText(QString::number(entry.result.stage));
  row.cells[4]->setText(QString::number(entry.result.tanksParked));
  row.cells[5]->setText(RoundLength(entry.result.ticks));
  row.cells[6]->setText(
      locale_.toString(QDateTime::fromSecsSinceEpoch(entry.playedAt), QLocale::ShortFormat));
  DialogLabel* check = row.cells[kCheckColumn];
  switch (marks_[index]) {
    case Mark::Checking:
      check->setText(QString::fromUtf8("…"));
      check->setToolTip(tr("記録を再生して確かめています"));
      break;
    case Mark::Verified:
      check->setText(QString::fromUtf8("✓"));
      check->setToolTip(tr("記録を再生するとこの結果になります"));
      break;
    case Mark::Mismatch:
      check->setText(QString::fromUtf8("✗"));
      check->setToolTip(tr("記録を再生してもこの結果になりません"));
      break;
  }
}

void HallOfFameWindow::FillStatistics(const PlayStatistics& statistics) {
  statisticValues_[0]->setText(locale_.toString(static_cast<qlonglong>(statistics.roundsPlayed)));
  statisticValues_[1]->setText(locale_.toString(static_cast<qlonglong>(statistics.stagesCleared)));
  statisticValues_[2]->setText(TimePlayed(statistics.ticksPlayed));
  std::vector<std::int32_t> scores;
  for (const RecentRound& round : statistics.recent) scores.push_back(round.score);
  chart_->SetScores(std::move(scores));
}

void HallOfFameWindow::PaintRows() {
  // The chosen entry: white on navy, as Preferences' chosen cell. The entry
  // being named: yellow, as the game's own captions.
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    const bool chosen = selected_ == index;
    const bool named = index < entries_.size() && marked_ == entries_[index].id;
    SetGround(*rows_[index].panel, chosen ? kNavy : kTeal);
    for (DialogLabel* cell : rows_[index].cells) {
      cell->SetTextColour(ToQColor(named ? kYellow : kWhite));
    }
  }
}

void HallOfFameWindow::UpdateCommands() {
  const bool chosen = selected_.has_value();
  EnableCommand(*watchButton_, chosen && marks_[*selected_] == Mark::Verified);
  EnableCommand(*saveButton_, chosen);
  EnableCommand(*renameButton_, chosen);
}

void HallOfFameWindow::Select(std::optional<std::size_t> index) {
  selected_ = index;
  PaintRows();
  UpdateCommands();
}

void HallOfFameWindow::MoveSelection(int step) {
  if (entries_.empty()) return;
  const int last = static_cast<int>(entries_.size()) - 1;
  const int from = selected_ ? static_cast<int>(*selected_) : (step > 0 ? -1 : last + 1);
  Select(static_cast<std::size_t>(std::clamp(from + step, 0, last)));
}

void HallOfFameWindow::ShowProblems(QStringList earlier) {
  for (const std::string& problem : store_.TakeProblems()) {
    earlier.append(QString::fromStdString(problem));
  }
  statusLine_->setText(earlier.join(QLatin1Char('\n')));
  // As tall as its text, up to the room above the bottom bar.
  const int needed = statusLine_->heightForWidth(statusLine_->width());
  statusLine_->resize(statusLine_->width(), std::min(needed, kHallStatusHeight));
  statusLine_->setVisible(!earlier.isEmpty());
}

// --- The checks ---

void HallOfFameWindow::StartChecks() {
  ++generation_;
  checks_.clear();
  checksRunning_ = true;
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    if (marks_[index] != Mark::Checking) continue;
    // The check has a copy of its own: the table may be filled again while it
    // runs.
    QtConcurrent::run(&checks_, [entry = entries_[index]] {
      try {
        return CheckEntry(entry);
      } catch (...) {
        // A recording too much for the memory left is
        // not one the window can vouch for.
        return EntryCheck::Mismatch;
      }
    }).then(this, [this, generation = generation_, id = entries_[index].id](EntryCheck check) {
      ApplyCheck(generation, id, check);
    });
  }
}

void HallOfFameWindow::ApplyCheck(std::uint64_t generation, std::int64_t id, EntryCheck check) {
  if (generation != generation_) return;
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    if (entries_[index].id != id) continue;
    marks_[index] = check == EntryCheck::Verified ? Mark::Verified : Mark::Mismatch;
    FillRow(index);
    UpdateCommands();
  }
}

// --- The name ---

void HallOfFameWindow::EditName(std::size_t index, const QString& name) {
  if (index >= entries_.size()) return;
  editing_ = index;
  const DialogLabel* cell = rows_[index].cells[kNameColumn];
  nameEdit_->setGeometry(QRect(cell->mapTo(table_, QPoint(-2, 0)), cell->size() + QSize(4, 0)));
  nameEdit_->setText(name);
  // Typing replaces a suggested name at once.
  nameEdit_->selectAll();
  nameEdit_->show();
  nameEdit_->setFocus(Qt::OtherFocusReason);
}

void HallOfFameWindow::KeepName() {
  if (!editing_) return;
  const std::size_t index = *std::exchange(editing_, std::nullopt);
  const std::string name = nameEdit_->text().trimmed().toStdString();
  // The focus goes back to the table before the edit goes, not onwards.
  if (nameEdit_->hasFocus()) table_->setFocus(Qt::OtherFocusReason);
  nameEdit_->hide();
  Guarded([&] {
    const bool kept = store_.Rename(entries_[index].id, name);
    ShowProblems();
    if (!kept) return;
    entries_[index].name = name;
    FillRow(index);
    if (onNameChosen) onNameChosen(name);
  });
}

void HallOfFameWindow::DropNameEdit() {
  editing_.reset();
  if (nameEdit_->hasFocus()) table_->setFocus(Qt::OtherFocusReason);
  nameEdit_->hide();
}

bool HallOfFameWindow::OnEditEvent(QEvent& event) {
  if (event.type() == QEvent::FocusOut) {
    // Another window or an input method's pop-up leaves the name being typed;
    // anything else in this window ends it.
    const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) KeepName();
    return false;
  }
  if (event.type() != QEvent::KeyPress) return false;
  switch (static_cast<QKeyEvent&>(event).key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      KeepName();
      return true;
    case Qt::Key_Escape:
      DropNameEdit();
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_F2:
      // The table's keys wait until the name is done.
      return true;
    default:
      return false;
  }
}

void HallOfFameWindow::done(int result) {
  KeepName();
  GameDialog::done(result);
}

// --- The commands ---

void HallOfFameWindow::Watch() {
  Guarded([this] {
    if (!selected_ || marks_[*selected_] != Mark::Verified) return;
    // The game window plays it once this window's modal loop has ended.
    HallOfFameEntry entry = entries_[*selected_];
    done(QDialog::Accepted);
    QTimer::singleShot(0, this, [this, entry = std::move(entry)] {
      Guarded([&] {
        if (onWatch) onWatch(entry);
      });
    });
  });
}

void HallOfFameWindow::Save() {
  Guarded([this] {
    if (!selected_) return;
    const HallOfFameEntry entry = entries_[*selected_];
    const QDir folder(saveFolder_.isEmpty() ? QDir::homePath() : saveFolder_);
    // Qt's own dialog, which the keyboard alone can work on every desktop.
    const QString path = QFileDialog::getSaveFileName(
        this, tr("記録を保存"), folder.filePath(RecordingFileName(entry)),
        tr("Kervandal の記録 (*.sim)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty()) return;
    saveFolder_ = QFileInfo(path).absolutePath();
    const std::string_view recording = entry.recording;
    ReplaceFileContents(QFile::encodeName(path).toStdString(),
                        std::span<const std::string_view>(&recording, 1));
  });
}

void HallOfFameWindow::Clear() {
  Guarded([this] {
    KeyQuestion ask(this, tr("殿堂の記録と成績をすべて消去しますか？"), tr("はい"), tr("いいえ"));
    if (ask.exec() != QDialog::Accepted) return;
    store_.Clear();
    // Clearing's own problems come before what the reading after it finds.
    QStringList problems;
    for (const std::string& problem : store_.TakeProblems()) {
      problems.append(QString::fromStdString(problem));
    }
    ShowTable();
    if (!problems.isEmpty())
      ShowProblems(problems + statusLine_->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts));
  });
}

// --- Keyboard and gamepad ---

void HallOfFameWindow::showEvent(QShowEvent* event) {
  GameDialog::showEvent(event);
  // Checks stopped when the window was last hidden begin again.
  if (!checksRunning_) StartChecks();
  if (editing_) {
    nameEdit_->setFocus(Qt::OtherFocusReason);
  } else {
    table_->setFocus(Qt::OtherFocusReason);
  }
}

void HallOfFameWindow::hideEvent(QHideEvent* event) {
  // What a check finds from now on belongs to a table no longer shown.
  ++generation_;
  checks_.clear();
  checksRunning_ = false;
  GameDialog::hideEvent(event);
}

void HallOfFameWindow::keyPressEvent(QKeyEvent* event) {
  // What the control in focus left: the table's keys, and the arrows moving on
  // from the bar's commands.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  switch (plain ? event->key() : 0) {
    case Qt::Key_Up:
      MoveSelection(-1);
      return;
    case Qt::Key_Down:
      MoveSelection(1);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Activate(focusWidget());
      return;
    case Qt::Key_F2:
      emit renameButton_->Clicked();
      return;
    case Qt::Key_Left:
      MoveFocus(-1);
      return;
    case Qt::Key_Right:
      MoveFocus(1);
      return;
    default:
      GameDialog::keyPressEvent(event);
  }
}

void HallOfFameWindow::OnCommand(const InputAction& action) {
  switch (action.command) {
    case InputCommand::Steer:
      if (editing_) return;
      if (action.key == kKeyUp) MoveSelection(-1);
      if (action.key == kKeyDown) MoveSelection(1);
      if (action.key == kKeyLeft) MoveFocus(-1);
      if (action.key == kKeyRight) MoveFocus(1);
      return;
    case InputCommand::Confirm:
      // A pad cannot type: on the name, a face button keeps it as it is.
      if (editing_) {
        KeepName();
      } else {
        Activate(focusWidget());
      }
      return;
    case InputCommand::StartOrPause:
    case InputCommand::HallOfFame:
      Guarded([this] { reject(); });
      return;
    default:
      return;
  }
}

void HallOfFameWindow::Activate(QWidget* control) {
  if (control == table_ || control == nullptr) {
    Watch();
    return;
  }
  const std::array commands{renameButton_, watchButton_, saveButton_, clearButton_, closeButton_};
  for (DialogLabel* command : commands) {
    if (control == command && command->isEnabled()) emit command->Clicked();
  }
}

void HallOfFameWindow::MoveFocus(int step) {
  std::vector<QWidget*> controls{table_};
  // Round the bottom bar and on to the command above the table.
  for (DialogLabel* command :
       {watchButton_, saveButton_, clearButton_, closeButton_, renameButton_}) {
    if (command->isEnabled()) controls.push_back(command);
  }
  const int count = static_cast<int>(controls.size());
  const auto at = std::find(controls.begin(), controls.end(), focusWidget());
  const int from = at == controls.end() ? 0 : static_cast<int>(at - controls.begin());
  controls[static_cast<std::size_t>((from + step + count) % count)]->setFocus(Qt::TabFocusReason);
}

}  // namespace kv
