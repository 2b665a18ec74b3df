// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hall of fame: the ten best rounds, each with the recording that replays
// it, and the player's statistics with a chart of the recent rounds' scores.
// An entry is watched, its recording saved, its name changed; the whole table
// is cleared after a question. Every entry is checked by replaying its
// recording away from the window's thread, so that a long table never holds
// the window up; only an entry whose recording leads to its result may be
// watched.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/HallOfFame.h"
#include "session/RoundReplay.h"
#include "shell/DialogControls.h"
#include "shell/GameDialog.h"
#include "shell/InputAction.h"

class QEvent;
class QKeyEvent;
class QLineEdit;
class QShowEvent;
class QHideEvent;

namespace kv {

class HallOfFameFile;
class ScoreChart;

class HallOfFameWindow : public kv::GameDialog, public kv::CommandTarget {
  Q_OBJECT

 public:
  // The store must outlive the window.
  HallOfFameWindow(kv::HallOfFameFile& store, QWidget* parent);
  ~HallOfFameWindow() override;
  HallOfFameWindow(const HallOfFameWindow&) = delete;
  HallOfFameWindow& operator=(const HallOfFameWindow&) = delete;

  // Reads the store and shows what it holds. With entryToName, that entry is
  // marked and its name waits in an edit, filled with suggestedName when one
  // is given, for the player to keep with Return.
  void ShowTable(std::optional<std::int64_t> entryToName = {}, std::string suggestedName = {});

  // The D-pad's up and down move through the entries, left and right through
  // the commands; a face button acts on the control in focus; Start closes.
  void OnCommand(const kv::InputAction& action) override;

  // Called once the window has closed and its modal loop has ended, with the
  // entry the player chose to watch.
  std::function<void(const kv::HallOfFameEntry&)> onWatch;
  // Called after a name has been kept in the store.
  std::function<void(const std::string&)> onNameChosen;

  // Ends an edit of a name by keeping it, whichever way the window closes.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // What the last column says of an entry.
  enum class Mark { Checking, Verified, Mismatch };
  static constexpr int kColumns = 8;
  // One row of the table: its ground and its cells, left to right.
  struct Row {
    kv::DialogPanel* panel;
    std::array<kv::DialogLabel*, kColumns> cells;
  };

  void BuildTable();
  void BuildStatistics();
  void PlaceControls();
  void ConnectControls();

  void FillRow(std::size_t index);
  void FillStatistics(const kv::PlayStatistics& statistics);
  void PaintRows();
  void UpdateCommands();
  void Select(std::optional<std::size_t> index);
  void MoveSelection(int step);
  // Shows the store's problems since the last call after earlier ones, on
  // the status line; an empty line goes.
  void ShowProblems(QStringList earlier = {});

  // The checks of the entries still marked as being checked, each on the
  // window's own thread pool; a result from before the table was last filled
  // or the window last hidden is dropped.
  void StartChecks();
  void ApplyCheck(std::uint64_t generation, std::int64_t id, kv::EntryCheck check);

  // The name edit over the name cell of row index.
  void EditName(std::size_t index, const QString& name);
  void KeepName();
  void DropNameEdit();
  bool OnEditEvent(QEvent& event);

  void Watch();
  void Save();
  void Clear();
  void Activate(QWidget* control);
  void MoveFocus(int step);

  kv::HallOfFameFile& store_;
  // The locale of the language the texts are in: the dates follow it.
  const QLocale locale_;

  std::vector<kv::HallOfFameEntry> entries_;
  std::vector<Mark> marks_;
  std::optional<std::size_t> selected_;
  std::optional<std::int64_t> marked_;
  // The row whose name is being edited, if any.
  std::optional<std::size_t> editing_;

  QThreadPool checks_;
  std::uint64_t generation_ = 0;
  bool checksRunning_ = false;
  // Where the last recording was saved, so the next one goes there too.
  QString saveFolder_;

  // The window owns its controls through Qt's parent chain.
  kv::DialogPanel* const titleBar_;
  kv::DialogLabel* const title_;
  kv::DialogPanel* const table_;
  std::array<kv::DialogLabel*, kColumns> headings_{};
  std::vector<Row> rows_;
  QLineEdit* const nameEdit_;
  std::array<kv::DialogLabel*, 3> statisticNames_{};
  std::array<kv::DialogLabel*, 3> statisticValues_{};
  kv::DialogLabel* const chartTitle_;
  kv::ScoreChart* const chart_;
  kv::DialogLabel* const statusLine_;
  kv::DialogPanel* const commandBar_;
  kv::DialogLabel* const watchButton_;
  kv::DialogLabel* const saveButton_;
  kv::DialogLabel* const clearButton_;
  kv::DialogLabel* const renameButton_;
  kv::DialogLabel* const closeButton_;
};

}  // namespace kv
