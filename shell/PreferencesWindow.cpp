// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PreferencesWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyCombination>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QSignalBlocker>
#include <QSize>
#include <QSlider>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <utility>

#include "game/KeyCodes.h"
#include "shell/Colours.h"
#include "shell/ErrorBox.h"
#include "shell/EventHook.h"
#include "shell/Fonts.h"
#include "shell/KeyQuestion.h"
#include "shell/SettingsFile.h"
#include "shell/Translations.h"
#include "shell/WindowScale.h"

namespace {

using namespace kv::rgb;

// A little taller than the game window, for the key table's thirteen rows and
// room for languages whose words run longer than English ones.
constexpr QSize kPreferencesClientSize(480, 506);

// The key table: one row per direction, then one per command.
constexpr int kTableLeft = 8;
constexpr int kTableTop = 36;
constexpr int kTableWidth = 464;
constexpr int kRowHeight = 19;
constexpr int kNameLeft = 6;
constexpr int kNameWidth = 166;
constexpr int kCellLeft = 176;
constexpr int kCellWidth = 140;
constexpr int kCellGap = 4;
constexpr int kCellHeight = 17;

constexpr int kCommandBarHeight = 30;
// Three lines of text.
constexpr int kMessageHeight = 48;

// A row's name and the object name its controls are found by.
struct RowText {
  const char* objectName;
  const char* name;
};

// In the order of kv::kDirections.
constexpr std::array<RowText, 4> kDirectionRows{{
    {"Left", QT_TRANSLATE_NOOP("kv::PreferencesWindow", "← 左")},
    {"Up", QT_TRANSLATE_NOOP("kv::PreferencesWindow", "↑ 上")},
    {"Right", QT_TRANSLATE_NOOP("kv::PreferencesWindow", "→ 右")},
    {"Down", QT_TRANSLATE_NOOP("kv::PreferencesWindow", "↓ 下")},
}};

// In the order of kv::kBindableCommands.
constexpr std::array<RowText, 9> kCommandRows{{
    {"Pause", QT_TRANSLATE_NOOP("kv::PreferencesWindow", "一時停止")},
    {"NewGame", QT_TRANSLATE_NOOP("kv::PreferencesWindow", "START（新しいゲーム）")},
    {"Help", QT_TRANSLATE_NOOP("kv::PreferencesWindow", "ヘルプ")},
    {"About", QT_TRANSLATE_NOOP("kv::PreferencesWindow", "バージョン情報")},
    {"HallOfFame", QT_TRANSLATE_NOOP("kv::PreferencesWindow", "ハイスコア")},
    {"FullScreen", QT_TRANSLATE_NOOP("kv::PreferencesWindow", "全画面表示")},
    {"Mute", QT_TRANSLATE_NOOP("kv::PreferencesWindow", "ベルのオン・オフ")},
    {"Preferences", QT_TRANSLATE_NOOP("kv::PreferencesWindow", "設定")},
    {"Quit", QT_TRANSLATE_NOOP("kv::PreferencesWindow", "終了")},
}};

const RowText& RowTextOf(const kv::KeyHolder& place) {
  if (place.direction) return kDirectionRows.at(static_cast<std::size_t>(*place.direction));
  const auto at =
      std::find(kv::kBindableCommands.begin(), kv::kBindableCommands.end(), place.command);
  return kCommandRows.at(
      static_cast<std::size_t>(std::distance(kv::kBindableCommands.begin(), at)));
}

// The modifiers a command's key may carry: the keypad's is a property of the
// key, not one the player holds.
constexpr Qt::KeyboardModifiers kShortcutModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// A modifier on its own is no command's key: it is held for the key after it.
bool IsModifierOnly(int qtKey) {
  constexpr std::array kModifiers{Qt::Key_Shift,   Qt::Key_Control, Qt::Key_Alt,
                                  Qt::Key_Meta,    Qt::Key_AltGr,   Qt::Key_Super_L,
                                  Qt::Key_Super_R, Qt::Key_Hyper_L, Qt::Key_Hyper_R};
  return std::find(kModifiers.begin(), kModifiers.end(), qtKey) != kModifiers.end();
}

}  // namespace

namespace kv {

PreferencesWindow::PreferencesWindow(QWidget* parent, SettingsStore& store, const KeyLabels& labels)
    : GameDialog(parent, QStringLiteral("Kervandal"), kPreferencesClientSize),
      store_(store),
      labels_(labels),
      keysBar_(Named(new DialogPanel(this, kNavy, Bevel::None), "KeysBar")),
      keysTitle_(Named(new DialogLabel(keysBar_, tr("キー"), Qt::AlignLeft), "KeysTitle")),
      restoreButton_(BarCommand(keysBar_, tr("初期設定に戻す"), "RestoreKeys", Qt::AlignRight)),
      keyTable_(Named(new DialogPanel(this, kTeal, Bevel::Lowered), "KeyTable")),
      commandBar_(Named(new DialogPanel(this, kNavy, Bevel::None), "CommandBar")),
      okButton_(BarCommand(commandBar_, QStringLiteral("OK"), "OKButton", Qt::AlignHCenter)) {
  setObjectName(QStringLiteral("PreferencesDlg"));
  // The title screen's colours: white on olive, with navy bars.
  QPalette colors = palette();
  colors.setColor(QPalette::Window, kOlive);
  colors.setColor(QPalette::WindowText, kWhite);
  setPalette(colors);
  setAutoFillBackground(true);
  keysTitle_->SetTextColour(kWhite);
  keysTitle_->setFont(GameFont(24, Weight::Bold, Slant::Italic));

  BuildKeyTable();
  BuildOptions();
  PlaceControls();
  ConnectControls();
  ShowSettings(store_.Current());
}

void PreferencesWindow::BuildKeyTable() {
  const auto addRow = [this](const KeyHolder& place, int row, int columns) {
    const RowText& text = RowTextOf(place);
    auto* name = new DialogLabel(keyTable_, tr(text.name), Qt::AlignLeft);
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    name->setObjectName(QString::fromLatin1(text.objectName) + QStringLiteral("Name"));
    rowNames_.push_back(name);
    for (int column = 0; column < columns; ++column) {
      auto* label = new DialogLabel(keyTable_, QString(), Qt::AlignLeft);
      label->setObjectName(
          QString::fromLatin1(text.objectName) +
          (columns == 1 ? QStringLiteral("Keys") : QStringLiteral("Key%1").arg(column + 1)));
      label->setFocusPolicy(Qt::StrongFocus);
      label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      label->setContentsMargins(4, 0, 4, 0);
      KeyHolder cellPlace = place;
      cellPlace.slot = place.direction ? column : 0;
      cells_.push_back({label, cellPlace, row, column});
    }
  };
  int row = 0;
  for (const Direction direction : kDirections)
    addRow({direction, 0, InputCommand::None}, row++, 2);
  for (const InputCommand command : kBindableCommands) addRow({std::nullopt, 0, command}, row++, 1);
  // The cells stay where they are from here on, so each hook keeps its own.
  for (KeyCell& cell : cells_) {
    cell.hook = new EventHook(*cell.label,
                              [this, &cell](QEvent& event) { return OnCellEvent(cell, event); });
    PaintCell(cell);
  }
}

PreferencesWindow::~PreferencesWindow() {
  // The window's own parts go before its controls do, and a window closing
  // as it goes moves the focus through them: from here on the cells' events
  // stay with the cells.
  for (const KeyCell& cell : cells_) cell.label->removeEventFilter(cell.hook);
}

void PreferencesWindow::BuildOptions() {
  bellCheck_ = Named(new QCheckBox(tr("ベルを鳴らす"), this), "BellCheck");
  volumeName_ = Named(new DialogLabel(this, tr("音量"), Qt::AlignLeft), "VolumeName");
  volumeSlider_ = Named(new QSlider(Qt::Horizontal, this), "VolumeSlider");
  volumeSlider_->setRange(0, kLoudestBell);
  volumeSlider_->setSingleStep(1);
  volumeSlider_->setPageStep(10);
  // A drag changes the volume once, where it is let go: each change is a
  // write of the settings file, and the bell rings only in a round anyway.
  volumeSlider_->setTracking(false);
  volumeValue_ = Named(new DialogLabel(this, QString(), Qt::AlignRight), "VolumeValue");
  focusCheck_ =
      Named(new QCheckBox(tr("ほかのプログラムに切り替えたら一時停止する"), this), "FocusCheck");
  languageName_ = Named(new DialogLabel(this, tr("言語"), Qt::AlignLeft), "LanguageName");
  languageList_ = Named(new QComboBox(this), "LanguageList");
  languageList_->addItem(tr("デスクトップの言語"), QString());
  for (const Language language : kLanguages) {
    languageList_->addItem(LanguageName(language), LanguageCode(language));
  }
  languageNote_ = Named(
      new DialogLabel(this, tr("言語は次にゲームを起動したときに切り替わります"), Qt::AlignLeft),
      "LanguageNote");
  fullScreenCheck_ = Named(new QCheckBox(tr("全画面で遊ぶ"), this), "FullScreenCheck");
  scaleName_ = Named(new DialogLabel(this, tr("ウィンドウの倍率"), Qt::AlignLeft), "ScaleName");
  scaleList_ = Named(new QComboBox(this), "ScaleList");
  for (int scale = 1; scale <= kLargestWindowScale; ++scale) {
    scaleList_->addItem(QStringLiteral("%1×").arg(scale), scale);
  }
  // What the store could not read or keep, or why a key must stay: yellow on
  // red, as a warning.
  messageLine_ = Named(new DialogLabel(this, QString(), Qt::AlignLeft), "MessageLine");
  messageLine_->setWordWrap(true);
  messageLine_->SetTextColour(kYellow);
  messageLine_->SetBackground(Background::Filled, kRed);
  messageLine_->setContentsMargins(4, 2, 4, 2);
  messageLine_->hide();
}

void PreferencesWindow::PlaceControls() {
  keysBar_->setGeometry(0, 0, width(), kCommandBarHeight);
  keysTitle_->setGeometry(8, 2, 150, 25);
  restoreButton_->setGeometry(166, 4, 306, 22);
  // Room on the right for the slant of its last letter.
  restoreButton_->setContentsMargins(0, 0, 4, 0);
  SetFontHeight(restoreButton_, 20);
  const int rows = static_cast<int>(rowNames_.size());
  keyTable_->setGeometry(kTableLeft, kTableTop, kTableWidth, rows * kRowHeight + 2);
  for (int row = 0; row < rows; ++row) {
    rowNames_[static_cast<std::size_t>(row)]->setGeometry(kNameLeft, 2 + row * kRowHeight,
                                                          kNameWidth, kCellHeight);
  }
  for (const KeyCell& cell : cells_) {
    const bool wide = !cell.place.direction;
    const int left = kCellLeft + cell.column * (kCellWidth + kCellGap);
    const int cellWidth = wide ? 2 * kCellWidth + kCellGap : kCellWidth;
    cell.label->setGeometry(left, 2 + cell.row * kRowHeight, cellWidth, kCellHeight);
  }
  const int below = kTableTop + rows * kRowHeight + 2;
  bellCheck_->setGeometry(8, below + 8, 200, 20);
  volumeName_->setGeometry(214, below + 11, 80, 16);
  volumeSlider_->setGeometry(298, below + 8, 124, 20);
  volumeValue_->setGeometry(426, below + 11, 46, 16);
  focusCheck_->setGeometry(8, below + 34, 464, 20);
  languageName_->setGeometry(8, below + 65, 100, 16);
  languageList_->setGeometry(112, below + 60, 260, 24);
  languageNote_->setGeometry(8, below + 90, 464, 16);
  fullScreenCheck_->setGeometry(8, below + 114, 200, 20);
  scaleName_->setGeometry(214, below + 117, 118, 16);
  scaleList_->setGeometry(336, below + 112, 136, 24);
  messageLine_->setGeometry(8, below + 142, 464, kMessageHeight);
  commandBar_->setGeometry(0, height() - kCommandBarHeight, width(), kCommandBarHeight);
  okButton_->setGeometry(width() - 80, 2, 72, 25);
}

void PreferencesWindow::ConnectControls() {
  // Tab and the arrows go through the controls top to bottom.
  std::vector<QWidget*> order{restoreButton_};
  for (const KeyCell& cell : cells_) order.push_back(cell.label);
  order.insert(order.end(), {bellCheck_, volumeSlider_, focusCheck_, languageList_,
                             fullScreenCheck_, scaleList_, okButton_});
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  connect(restoreButton_, &DialogLabel::Clicked, this,
          [this] { Change([](Settings& settings) { settings.keys = KeyBindings::Defaults(); }); });
  connect(okButton_, &DialogLabel::Clicked, this, [this] { Guarded([this] { accept(); }); });
  connect(bellCheck_, &QCheckBox::clicked, this, [this](bool on) {
    Change([on](Settings& settings) { settings.bell = on ? BellSound::On : BellSound::Off; });
  });
  connect(volumeSlider_, &QSlider::valueChanged, this, [this](int volume) {
    Change([volume](Settings& settings) { settings.bellVolume = volume; });
  });
  connect(focusCheck_, &QCheckBox::clicked, this, [this](bool pauses) {
    Change([pauses](Settings& settings) {
      settings.focusLoss = pauses ? FocusLoss::PausesRound : FocusLoss::RoundRunsOn;
    });
  });
  connect(languageList_, &QComboBox::currentIndexChanged, this, [this](int index) {
    const QString code = languageList_->itemData(index).toString();
    Change([code](Settings& settings) { settings.language = code; });
  });
  connect(fullScreenCheck_, &QCheckBox::clicked, this, [this](bool on) {
    Change([on](Settings& settings) {
      settings.screenMode = on ? ScreenMode::FullScreen : ScreenMode::Windowed;
    });
  });
  connect(scaleList_, &QComboBox::currentIndexChanged, this, [this](int index) {
    const int scale = scaleList_->itemData(index).toInt();
    Change([scale](Settings& settings) { settings.windowScale = scale; });
  });
}

void PreferencesWindow::ShowSettings(const Settings& settings) {
  for (KeyCell& cell : cells_) {
    if (&cell != listening_) cell.label->setText(KeysText(cell.place, settings.keys));
  }
  const QSignalBlocker bellQuiet(bellCheck_);
  const QSignalBlocker volumeQuiet(volumeSlider_);
  const QSignalBlocker focusQuiet(focusCheck_);
  const QSignalBlocker languageQuiet(languageList_);
  const QSignalBlocker fullScreenQuiet(fullScreenCheck_);
  const QSignalBlocker scaleQuiet(scaleList_);
  bellCheck_->setChecked(settings.bell == BellSound::On);
  volumeSlider_->setValue(settings.bellVolume);
  volumeValue_->setText(QString::number(settings.bellVolume) + QLatin1Char('%'));
  focusCheck_->setChecked(settings.focusLoss == FocusLoss::PausesRound);
  // A code the file holds in another form ("de-AT") shows as its language.
  const std::optional<Language> language = LanguageOfCode(settings.language);
  const int index = language ? languageList_->findData(LanguageCode(*language)) : 0;
  languageList_->setCurrentIndex(std::max(index, 0));
  fullScreenCheck_->setChecked(settings.screenMode == ScreenMode::FullScreen);
  scaleList_->setCurrentIndex(std::max(scaleList_->findData(settings.windowScale), 0));
}

QString PreferencesWindow::KeysText(const KeyHolder& place, const KeyBindings& keys) const {
  if (place.direction) return labels_.LabelOf(keys.KeyOf(*place.direction, place.slot));
  QStringList names;
  for (const QKeySequence& key : keys.ShortcutsOf(place.command)) {
    names.append(key.toString(QKeySequence::NativeText));
  }
  return names.join(QStringLiteral(", "));
}

void PreferencesWindow::Change(const std::function<void(Settings&)>& edit) {
  Guarded([this, &edit] {
    Settings settings = store_.Current();
    edit(settings);
    store_.Change(settings);
    ShowSettings(store_.Current());
    // The line says how the last change went.
    ShowMessage(store_.TakeProblem().value_or(QString()));
  });
}

void PreferencesWindow::ShowMessage(const QString& text) {
  messageLine_->setText(text);
  // As tall as its text, up to the room above the bottom bar, at the
  // window's scale.
  const int needed = messageLine_->heightForWidth(messageLine_->width());
  messageLine_->resize(messageLine_->width(),
                       std::min(needed, kMessageHeight * WindowScaleOf(*this)));
  messageLine_->setVisible(!text.isEmpty());
}

// --- The key table ---

bool PreferencesWindow::OnCellEvent(KeyCell& cell, QEvent& event) {
  switch (event.type()) {
    case QEvent::ShortcutOverride:
      // While a cell listens every key is for it, a shortcut's too.
      if (listening_ != &cell) return false;
      event.accept();
      return true;
    case QEvent::KeyPress: {
      const auto& key = static_cast<const QKeyEvent&>(event);
      return listening_ == &cell ? OnListeningKey(cell, key) : OnChosenCellKey(cell, key);
    }
    case QEvent::MouseButtonPress:
      if (static_cast<const QMouseEvent&>(event).button() != Qt::LeftButton) return false;
      cell.label->setFocus(Qt::MouseFocusReason);
      Listen(&cell);
      return true;
    case QEvent::FocusIn:
      PaintCell(cell);
      return false;
    case QEvent::FocusOut:
      // Another control, window or program took the keyboard: the next key
      // is not meant for this cell.
      if (listening_ == &cell) Listen(nullptr);
      PaintCell(cell);
      return false;
    default:
      return false;
  }
}

bool PreferencesWindow::OnChosenCellKey(KeyCell& cell, const QKeyEvent& key) {
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (!key.isAutoRepeat()) Listen(&cell);
      return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      ClearCell(cell);
      return true;
    case Qt::Key_Up:
      MoveInTable(cell, -1, 0);
      return true;
    case Qt::Key_Down:
      MoveInTable(cell, 1, 0);
      return true;
    case Qt::Key_Left:
      MoveInTable(cell, 0, -1);
      return true;
    case Qt::Key_Right:
      MoveInTable(cell, 0, 1);
      return true;
    default:
      return false;
  }
}

bool PreferencesWindow::OnListeningKey(KeyCell& cell, const QKeyEvent& key) {
  // A held key repeats the press that chose the cell, or the one just taken.
  if (key.isAutoRepeat()) return true;
  if (key.key() == Qt::Key_Escape) {
    Listen(nullptr);
    return true;
  }
  // Keys the toolkit cannot name would show as nothing.
  if (key.key() == 0 || key.key() == Qt::Key_unknown) return true;
  if (cell.place.direction) {
    // A direction's key is a place on the keyboard, whatever the modifiers.
    Listen(nullptr);
    OfferDirectionKey(cell, PhysicalKey{key.nativeScanCode(), key.key()});
    return true;
  }
  if (IsModifierOnly(key.key())) return true;
  Listen(nullptr);
  OfferCommandKey(cell, QKeySequence(QKeyCombination(key.modifiers() & kShortcutModifiers,
                                                     static_cast<Qt::Key>(key.key()))));
  return true;
}

void PreferencesWindow::Listen(KeyCell* cell) {
  KeyCell* const before = std::exchange(listening_, cell);
  if (before != nullptr && before != cell) {
    before->label->setText(KeysText(before->place, store_.Current().keys));
    PaintCell(*before);
  }
  if (cell != nullptr) {
    cell->label->setText(tr("キーを押してください"));
    PaintCell(*cell);
  }
}

void PreferencesWindow::PaintCell(const KeyCell& cell) {
  // Listening: yellow on red, the game window's bottom bar. Chosen: white on
  // navy, the bars' commands.
  const bool listening = listening_ == &cell;
  const bool chosen = cell.label->hasFocus();
  cell.label->SetBackground(Background::Filled, ToQColor(listening ? kRed
                                                         : chosen  ? kNavy
                                                                   : kWhite));
  cell.label->SetTextColour(ToQColor(listening ? kYellow : chosen ? kWhite : kBlack));
}

void PreferencesWindow::MoveInTable(const KeyCell& from, int rows, int columns) {
  const int row = from.row + rows;
  if (row < 0) {
    restoreButton_->setFocus(Qt::TabFocusReason);
    return;
  }
  if (row > cells_.back().row) {
    bellCheck_->setFocus(Qt::TabFocusReason);
    return;
  }
  // The nearest cell of that row to the column asked.
  const KeyCell* target = nullptr;
  for (const KeyCell& cell : cells_) {
    if (cell.row == row && (target == nullptr || cell.column <= from.column + columns)) {
      target = &cell;
    }
  }
  if (target != nullptr) target->label->setFocus(Qt::TabFocusReason);
}

void PreferencesWindow::ClearCell(const KeyCell& cell) {
  const KeyHolder place = cell.place;
  if (IsLastKey(place, store_.Current().keys)) {
    SayNeedsAKey(place);
    return;
  }
  Change([place](Settings& settings) {
    if (place.direction) {
      settings.keys.SetKey(*place.direction, place.slot, {});
    } else {
      settings.keys.SetShortcuts(place.command, {});
    }
  });
}

// --- A key changing rows ---

void PreferencesWindow::OfferDirectionKey(const KeyCell& cell, PhysicalKey key) {
  const KeyBindings& keys = store_.Current().keys;
  const Direction direction = *cell.place.direction;
  const int slot = cell.place.slot;
  const PhysicalKey old = keys.KeyOf(direction, slot);
  const std::optional<KeyHolder> holder = keys.HolderOf(key);
  if (holder == cell.place) return;
  if (!holder || holder->direction == direction) {
    // Within its own row a key changes places with the one it replaces.
    Change([=](Settings& settings) {
      if (holder) settings.keys.SetKey(direction, holder->slot, old);
      settings.keys.SetKey(direction, slot, key);
    });
    return;
  }
  // A direction that would be left without a key gets this cell's old one.
  const bool last = IsLastKey(*holder, keys);
  if (last && old.IsNone()) {
    SayNeedsAKey(*holder);
    return;
  }
  const Handover handover = last ? Handover::Swap : Handover::Move;
  // Asked once this key's handler has returned, as a pad's windows open.
  QTimer::singleShot(0, this, [=, this] {
    Guarded([&] {
      if (!AskToTake(labels_.LabelOf(key), *holder, handover, labels_.LabelOf(old))) return;
      Change([&](Settings& settings) {
        settings.keys.Release(*holder, key);
        if (handover == Handover::Swap) settings.keys.SetKey(*holder->direction, holder->slot, old);
        settings.keys.SetKey(direction, slot, key);
      });
    });
  });
}

void PreferencesWindow::OfferCommandKey(const KeyCell& cell, const QKeySequence& key) {
  const KeyBindings& keys = store_.Current().keys;
  const InputCommand command = cell.place.command;
  const std::optional<KeyHolder> holder = keys.HolderOf(key);
  // A command's new key replaces all it had.
  if (!holder || (!holder->direction && holder->command == command)) {
    Change([=](Settings& settings) { settings.keys.SetShortcuts(command, {key}); });
    return;
  }
  if (IsLastKey(*holder, keys)) {
    SayNeedsAKey(*holder);
    return;
  }
  QTimer::singleShot(0, this, [=, this] {
    Guarded([&] {
      if (!AskToTake(key.toString(QKeySequence::NativeText), *holder, Handover::Move, QString())) {
        return;
      }
      Change([&](Settings& settings) {
        settings.keys.Release(*holder, key);
        settings.keys.SetShortcuts(command, {key});
      });
    });
  });
}

bool PreferencesWindow::AskToTake(const QString& keyName, const KeyHolder& holder,
                                  Handover handover, const QString& givenBack) {
  const QString row = tr(RowTextOf(holder).name);
  const QString question =
      handover == Handover::Move
          ? tr("「%1」は「%2」のキーです。\nこちらに移しますか？").arg(keyName, row)
          : tr("「%1」は「%2」のキーです。\n「%2」には代わりに「%3」を割り当てますか？")
                .arg(keyName, row, givenBack);
  KeyQuestion ask(this, question, tr("はい"), tr("いいえ"));
  // At the scale of the window it is asked from.
  if (const QScreen* shownOn = screen()) {
    ScaleWindow(ask, WindowScaleOf(*this), shownOn->availableGeometry().size(), WindowSizePolicy());
  }
  return ask.exec() == QDialog::Accepted;
}

bool PreferencesWindow::IsLastKey(const KeyHolder& holder, const KeyBindings& keys) const {
  if (!holder.direction) return false;
  for (int slot = 0; slot < kKeysPerDirection; ++slot) {
    if (slot != holder.slot && !keys.KeyOf(*holder.direction, slot).IsNone()) return false;
  }
  return true;
}

void PreferencesWindow::SayNeedsAKey(const KeyHolder& holder) {
  ShowMessage(tr("「%1」にはキーが少なくとも1つ必要です").arg(tr(RowTextOf(holder).name)));
}

// --- Keyboard and gamepad ---

void PreferencesWindow::showEvent(QShowEvent* event) {
  GameDialog::showEvent(event);
  Listen(nullptr);
  ShowSettings(store_.Current());
  ShowMessage(store_.TakeProblem().value_or(QString()));
  // Return closes the window at once, as in the game's other windows.
  okButton_->setFocus(Qt::OtherFocusReason);
}

void PreferencesWindow::keyPressEvent(QKeyEvent* event) {
  // What the control in focus left: Return and Enter activate it, and the
  // arrows move on from the bars' commands.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const int key = event->key();
  if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
    Activate(focusWidget());
    return;
  }
  if (plain && (key == Qt::Key_Up || key == Qt::Key_Left)) {
    focusNextPrevChild(false);
    return;
  }
  if (plain && (key == Qt::Key_Down || key == Qt::Key_Right)) {
    focusNextPrevChild(true);
    return;
  }
  GameDialog::keyPressEvent(event);
}

void PreferencesWindow::OnCommand(const InputAction& action) {
  switch (action.command) {
    case InputCommand::Steer:
      if (action.key == kKeyUp) MovePadFocus(-1);
      if (action.key == kKeyDown) MovePadFocus(1);
      if (action.key == kKeyLeft) ChangeFocusedControl(-1);
      if (action.key == kKeyRight) ChangeFocusedControl(1);
      return;
    case InputCommand::Confirm:
      Activate(focusWidget());
      return;
    case InputCommand::StartOrPause:
      Guarded([this] { reject(); });
      return;
    default:
      return;
  }
}

void PreferencesWindow::MovePadFocus(int step) {
  // A pad cannot type a key, so it passes over the key cells.
  const std::array<QWidget*, 8> controls{restoreButton_, bellCheck_,    volumeSlider_,
                                         focusCheck_,    languageList_, fullScreenCheck_,
                                         scaleList_,     okButton_};
  const int count = static_cast<int>(controls.size());
  const auto at = std::find(controls.begin(), controls.end(), focusWidget());
  int index = step > 0 ? 0 : count - 1;
  if (at != controls.end())
    index = (static_cast<int>(at - controls.begin()) + step + count) % count;
  controls.at(static_cast<std::size_t>(index))->setFocus(Qt::TabFocusReason);
}

void PreferencesWindow::ChangeFocusedControl(int step) {
  QWidget* control = focusWidget();
  if (control == volumeSlider_) {
    volumeSlider_->triggerAction(step > 0 ? QAbstractSlider::SliderPageStepAdd
                                          : QAbstractSlider::SliderPageStepSub);
  } else if (control == languageList_ || control == scaleList_) {
    auto* list = static_cast<QComboBox*>(control);
    list->setCurrentIndex(std::clamp(list->currentIndex() + step, 0, list->count() - 1));
  } else if (control == bellCheck_ || control == focusCheck_ || control == fullScreenCheck_) {
    static_cast<QAbstractButton*>(control)->click();
  }
}

void PreferencesWindow::Activate(QWidget* control) {
  if (control == bellCheck_ || control == focusCheck_ || control == fullScreenCheck_) {
    static_cast<QAbstractButton*>(control)->click();
  } else if (control == restoreButton_ || control == okButton_) {
    emit static_cast<DialogLabel*>(control)->Clicked();
  }
}

}  // namespace kv
