// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Preferences: the player's keys, the bell and its volume, what another
// program taking the focus does to a round, the language, and full screen or
// the window's scale. Every change
// applies at once, through the settings store, which keeps it in the
// settings file.

#include <QString>
#include <functional>
#include <vector>

#include "shell/DialogControls.h"
#include "shell/GameDialog.h"
#include "shell/InputAction.h"
#include "shell/KeyBindings.h"
#include "shell/Settings.h"

class QCheckBox;
class QComboBox;
class QEvent;
class QKeyEvent;
class QSlider;

namespace kv {

class SettingsStore;

class PreferencesWindow : public kv::GameDialog, public kv::CommandTarget {
  Q_OBJECT

 public:
  // labels names the keys as the active layout shows them; both it and store
  // must outlive the window.
  PreferencesWindow(QWidget* parent, kv::SettingsStore& store, const kv::KeyLabels& labels);
  ~PreferencesWindow() override;
  PreferencesWindow(const PreferencesWindow&) = delete;
  PreferencesWindow& operator=(const PreferencesWindow&) = delete;

  // The D-pad moves through the controls (up and down) and changes the one in
  // focus (left and right), a face button activates it, Start closes the
  // window.
  void OnCommand(const kv::InputAction& action) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // One cell of the key table: a direction's first or second key, or all the
  // keys of a command.
  struct KeyCell {
    kv::DialogLabel* label;
    kv::KeyHolder place;
    int row;
    int column;
    // What passes the label's events to the window; the label owns it.
    QObject* hook = nullptr;
  };
  // What happens to the row that holds a key the player gives another row.
  enum class Handover { Move, Swap };

  void BuildKeyTable();
  void BuildOptions();
  void PlaceControls();
  void ConnectControls();

  // Shows settings in every control, without taking them as changes.
  void ShowSettings(const kv::Settings& settings);
  QString KeysText(const kv::KeyHolder& place, const kv::KeyBindings& keys) const;
  // Applies edit to the current settings at once, and says whether the store
  // had a problem with them.
  void Change(const std::function<void(kv::Settings&)>& edit);
  void ShowMessage(const QString& text);

  // The key table's keyboard and mouse: a cell chosen with Return, Space or a
  // click listens for the next key press, which becomes its key.
  bool OnCellEvent(KeyCell& cell, QEvent& event);
  bool OnChosenCellKey(KeyCell& cell, const QKeyEvent& key);
  bool OnListeningKey(KeyCell& cell, const QKeyEvent& key);
  void Listen(KeyCell* cell);
  void PaintCell(const KeyCell& cell);
  void MoveInTable(const KeyCell& from, int rows, int columns);
  void ClearCell(const KeyCell& cell);

  // A key for a cell, asking first when another row holds it.
  void OfferDirectionKey(const KeyCell& cell, kv::PhysicalKey key);
  void OfferCommandKey(const KeyCell& cell, const QKeySequence& key);
  bool AskToTake(const QString& keyName, const kv::KeyHolder& holder, Handover handover,
                 const QString& givenBack);
  // Whether holder is the only key of a direction, which it must keep.
  bool IsLastKey(const kv::KeyHolder& holder, const kv::KeyBindings& keys) const;
  void SayNeedsAKey(const kv::KeyHolder& holder);

  // The gamepad's moves through the controls it can use.
  void MovePadFocus(int step);
  void ChangeFocusedControl(int step);
  void Activate(QWidget* control);

  kv::SettingsStore& store_;
  const kv::KeyLabels& labels_;

  // The window owns its controls through Qt's parent chain.
  kv::DialogPanel* const keysBar_;
  kv::DialogLabel* const keysTitle_;
  kv::DialogLabel* const restoreButton_;
  kv::DialogPanel* const keyTable_;
  std::vector<KeyCell> cells_;
  std::vector<kv::DialogLabel*> rowNames_;
  QCheckBox* bellCheck_ = nullptr;
  kv::DialogLabel* volumeName_ = nullptr;
  QSlider* volumeSlider_ = nullptr;
  kv::DialogLabel* volumeValue_ = nullptr;
  QCheckBox* focusCheck_ = nullptr;
  kv::DialogLabel* languageName_ = nullptr;
  QComboBox* languageList_ = nullptr;
  kv::DialogLabel* languageNote_ = nullptr;
  QCheckBox* fullScreenCheck_ = nullptr;
  kv::DialogLabel* scaleName_ = nullptr;
  QComboBox* scaleList_ = nullptr;
  kv::DialogLabel* messageLine_ = nullptr;
  kv::DialogPanel* const commandBar_;
  kv::DialogLabel* const okButton_;

  // The cell waiting for its new key, if any.
  KeyCell* listening_ = nullptr;
};

}  // namespace kv
