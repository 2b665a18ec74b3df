// SPDX-License-Identifier: GPL-3.0-or-later
// Preferences: keys chosen from the keyboard, a key taken from another row
// only when the player says yes, Escape and Delete on a cell, the defaults
// restored, the other settings reaching the store at once, the window used
// with a pad alone, and every text fitting its control in every language.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "game/KeyCodes.h"
#include "shell/KeyBindings.h"
#include "shell/PreferencesWindow.h"
#include "shell/Settings.h"
#include "shell/SettingsFile.h"
#include "shell/Translations.h"
#include "tests/TempFolder.h"
#include "tests/shell/FindControl.h"
#include "tests/shell/LabelInk.h"
#include "tests/shell/ModalWindows.h"

namespace {

using kv::Direction;
using kv::InputCommand;
using kv::PhysicalKey;
using kv::test::FindControl;
using kv::test::kWaitLimitMs;
using kv::test::ModalWatchdog;

// What a cell says while it waits for a key.
const QString kListening = QString::fromUtf8("キーを押してください");

// The desktop's codes for the A and P keys on a PC keyboard under X11.
constexpr quint32 kScanCodeA = 38;
constexpr quint32 kScanCodeP = 33;

// The window over a settings file of its own, open on the screen.
class OpenPreferences {
 public:
  OpenPreferences() : store_(QString::fromStdString(folder_.File("kervandal.conf"))) {}

  kv::SettingsStore& Store() { return store_; }
  kv::PreferencesWindow& Window() { return window_; }
  const kv::Settings& Current() const { return store_.Current(); }
  bool FileWritten() const {
    return QFile::exists(QString::fromStdString(folder_.File("kervandal.conf")));
  }

  void Show() {
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }
  template <typename Control = QWidget>
  Control* Find(const char* name) const {
    return FindControl<Control>(window_, name);
  }
  QString TextOf(const char* name) const { return Find<QLabel>(name)->text(); }
  QWidget* Focus() const { return window_.focusWidget(); }
  QString FocusName() const { return Focus() == nullptr ? QString() : Focus()->objectName(); }

  // A key as the player types it, to the control in focus.
  void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focus(), key, modifiers);
  }
  // A key with the desktop's code for its place, which QTest's events lack.
  void TypeAt(Qt::Key key, quint32 scanCode, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, scanCode, 0, 0, text);
    QCoreApplication::sendEvent(Focus(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, scanCode, 0, 0, text);
    QCoreApplication::sendEvent(Focus(), &release);
  }
  // Chooses a cell with the mouse, which sets it listening.
  void ClickCell(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton); }
  // Clicks a check box on its box.
  void ClickBox(const char* name) { ClickBoxOf(*Find(name)); }
  static void ClickBoxOf(QWidget& box) {
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box.height() / 2));
  }

 private:
  kv::test::TempFolder folder_;
  kv::SettingsStore store_;
  kv::KeyLabels labels_;
  kv::PreferencesWindow window_{nullptr, store_, labels_};
};

// Runs answer inside the key question's modal loop once it has opened, and
// waits until it has closed again.
void AnswerQuestion(const std::function<void(QDialog&)>& answer) {
  bool answered = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (question == nullptr || question->objectName() != QStringLiteral("KeyQuestionDlg")) return;
    poll.stop();
    answered = true;
    // Keys reach the question once it has the keyboard.
    EXPECT_TRUE(QTest::qWaitForWindowActive(question));
    answer(*question);
  });
  poll.start();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return answered && QApplication::activeModalWidget() == nullptr; }, kWaitLimitMs))
      << "no question, or it stayed open";
}

kv::KeyBindings DefaultKeys() { return kv::KeyBindings::Defaults(); }

// A pad's action, as the game window hands it to the window in front.
void PressOnPad(QDialog& window, InputCommand command, std::uint16_t key = 0) {
  dynamic_cast<kv::CommandTarget&>(window).OnCommand({command, key});
}

class PreferencesWindowTest : public ::testing::Test {
 protected:
  ~PreferencesWindowTest() override { EXPECT_FALSE(watchdog_.Fired()); }

  ModalWatchdog watchdog_;
};

// From OK, where the window opens, Tab goes round to the top; the arrows go
// through the key table by rows and columns; Return listens; the key pressed
// then steers, kept by its place on the keyboard.
TEST_F(PreferencesWindowTest, KeyboardAloneGivesADirectionANewKey) {
  OpenPreferences prefs;
  prefs.Show();
  EXPECT_EQ(prefs.FocusName(), QStringLiteral("OKButton"));
  const std::array<std::pair<Qt::Key, const char*>, 7> moves{{
      {Qt::Key_Tab, "RestoreKeys"},
      {Qt::Key_Down, "LeftKey1"},
      {Qt::Key_Right, "LeftKey2"},
      {Qt::Key_Down, "UpKey2"},
      {Qt::Key_Down, "RightKey2"},
      {Qt::Key_Left, "RightKey1"},
      {Qt::Key_Up, "UpKey1"},
  }};
  for (const auto& [key, reached] : moves) {
    prefs.Type(key);
    EXPECT_EQ(prefs.FocusName(), QString::fromLatin1(reached));
  }
  prefs.Type(Qt::Key_Return);
  EXPECT_EQ(prefs.TextOf("UpKey1"), kListening);
  prefs.TypeAt(Qt::Key_A, kScanCodeA, QStringLiteral("a"));

  EXPECT_EQ(prefs.Current().keys.KeyOf(Direction::Up, 0), (PhysicalKey{kScanCodeA, Qt::Key_A}));
  EXPECT_EQ(prefs.Current().keys.KeyOf(Direction::Up, 1), PhysicalKey{});
  EXPECT_EQ(prefs.TextOf("UpKey1"), QStringLiteral("A"));
  EXPECT_EQ(prefs.FocusName(), QStringLiteral("UpKey1"));
  EXPECT_TRUE(prefs.FileWritten());
}

// A command's key comes with its modifiers; a modifier alone is no key yet.
TEST_F(PreferencesWindowTest, ACommandTakesAKeyWithItsModifiers) {
  OpenPreferences prefs;
  prefs.Show();
  prefs.ClickCell("HelpKeys");
  EXPECT_EQ(prefs.TextOf("HelpKeys"), kListening);
  prefs.Type(Qt::Key_Control, Qt::ControlModifier);
  EXPECT_EQ(prefs.TextOf("HelpKeys"), kListening);
  EXPECT_EQ(prefs.Current().keys, DefaultKeys());
  prefs.Type(Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);

  const QKeySequence chosen(Qt::CTRL | Qt::SHIFT | Qt::Key_J);
  EXPECT_EQ(prefs.Current().keys.ShortcutsOf(InputCommand::Help), QList<QKeySequence>{chosen});
  EXPECT_EQ(prefs.TextOf("HelpKeys"), chosen.toString(QKeySequence::NativeText));
}

// Escape while a cell listens only stops it listening; the next Escape
// closes the window.
TEST_F(PreferencesWindowTest, EscapeLeavesAListeningCellAsItWas) {
  for (const char* cell : {"LeftKey1", "PauseKeys"}) {
    SCOPED_TRACE(cell);
    OpenPreferences prefs;
    prefs.Show();
    const QString before = prefs.TextOf(cell);
    prefs.ClickCell(cell);
    prefs.Type(Qt::Key_Escape);
    EXPECT_EQ(prefs.TextOf(cell), before);
    EXPECT_EQ(prefs.Current().keys, DefaultKeys());
    EXPECT_TRUE(prefs.Window().isVisible());
    prefs.Type(Qt::Key_Escape);
    EXPECT_FALSE(prefs.Window().isVisible());
    EXPECT_FALSE(prefs.FileWritten());
  }
}

// One way of answering the question before a key changes rows.
struct Answer {
  const char* name;
  void (*answer)(QDialog&);
  bool yes;
};

void TypeToQuestion(QDialog& question, Qt::Key key) {
  QTest::keyClick(question.focusWidget(), key);
}

const std::array<Answer, 6> kAnswers{{
    {"Return", [](QDialog& q) { TypeToQuestion(q, Qt::Key_Return); }, true},
    {"Escape", [](QDialog& q) { TypeToQuestion(q, Qt::Key_Escape); }, false},
    {"click on No",
     [](QDialog& q) { QTest::mouseClick(FindControl<QWidget>(q, "NoButton"), Qt::LeftButton); },
     false},
    {"pad's face button", [](QDialog& q) { PressOnPad(q, InputCommand::Confirm); }, true},
    {"pad's Start", [](QDialog& q) { PressOnPad(q, InputCommand::StartOrPause); }, false},
    {"pad to No, face button",
     [](QDialog& q) {
       PressOnPad(q, InputCommand::Steer, kv::kKeyRight);
       PressOnPad(q, InputCommand::Confirm);
     },
     false},
}};

// P pauses; given to ↑, it leaves the pause only on yes, which keeps Pause.
TEST_F(PreferencesWindowTest, AKeyAnotherRowHoldsMovesOnlyOnYes) {
  for (const Answer& answer : kAnswers) {
    SCOPED_TRACE(answer.name);
    OpenPreferences prefs;
    prefs.Show();
    prefs.ClickCell("UpKey1");
    prefs.TypeAt(Qt::Key_P, kScanCodeP, QStringLiteral("p"));
    AnswerQuestion(answer.answer);

    const kv::KeyBindings& keys = prefs.Current().keys;
    const QList<QKeySequence> pauseKeys = keys.ShortcutsOf(InputCommand::Pause);
    if (answer.yes) {
      EXPECT_EQ(keys.KeyOf(Direction::Up, 0), (PhysicalKey{kScanCodeP, Qt::Key_P}));
      EXPECT_EQ(pauseKeys, QList<QKeySequence>{QKeySequence(Qt::Key_Pause)});
      EXPECT_EQ(prefs.TextOf("UpKey1"), QStringLiteral("P"));
    } else {
      EXPECT_EQ(keys, DefaultKeys());
      EXPECT_EQ(prefs.TextOf("UpKey1"), QString::fromUtf8("↑"));
    }
  }
}

// A direction is never left without a key: taking its only one swaps the two
// keys after asking, and where there is nothing to give back it is refused
// without a question, as Delete on it is.
TEST_F(PreferencesWindowTest, ADirectionKeepsAtLeastOneKey) {
  OpenPreferences prefs;
  prefs.Show();
  prefs.ClickCell("LeftKey1");
  prefs.Type(Qt::Key_Right);
  AnswerQuestion([](QDialog& q) { TypeToQuestion(q, Qt::Key_Return); });
  EXPECT_EQ(prefs.Current().keys.KeyOf(Direction::Left, 0), (PhysicalKey{0, Qt::Key_Right}));
  EXPECT_EQ(prefs.Current().keys.KeyOf(Direction::Right, 0), (PhysicalKey{0, Qt::Key_Left}));

  const kv::KeyBindings swapped = prefs.Current().keys;
  auto* message = prefs.Find<QLabel>("MessageLine");
  EXPECT_FALSE(message->isVisible());
  prefs.ClickCell("UpKey2");
  prefs.Type(Qt::Key_Down);
  // A question would open here, and stay until the watchdog hid it.
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(prefs.Current().keys, swapped);
  EXPECT_TRUE(message->isVisible());
  EXPECT_TRUE(message->text().contains(QString::fromUtf8("↓ 下"))) << message->text().toStdString();

  prefs.Find("LeftKey1")->setFocus();
  prefs.Type(Qt::Key_Delete);
  EXPECT_EQ(prefs.Current().keys, swapped);
  // With a second key, the first may go.
  prefs.ClickCell("LeftKey2");
  prefs.TypeAt(Qt::Key_A, kScanCodeA, QStringLiteral("a"));
  prefs.Find("LeftKey1")->setFocus();
  prefs.Type(Qt::Key_Backspace);
  EXPECT_EQ(prefs.Current().keys.KeyOf(Direction::Left, 0), PhysicalKey{});
  EXPECT_EQ(prefs.Current().keys.KeyOf(Direction::Left, 1), (PhysicalKey{kScanCodeA, Qt::Key_A}));
  EXPECT_FALSE(message->isVisible());
  // A command may have none.
  prefs.Find("QuitKeys")->setFocus();
  prefs.Type(Qt::Key_Delete);
  EXPECT_TRUE(prefs.Current().keys.ShortcutsOf(InputCommand::Quit).isEmpty());
  EXPECT_TRUE(prefs.TextOf("QuitKeys").isEmpty());
}

// Restore defaults gives back every key and nothing else.
TEST_F(PreferencesWindowTest, RestoreDefaultsBringsBackEveryKey) {
  OpenPreferences prefs;
  kv::Settings changed = prefs.Current();
  changed.keys.SetKey(Direction::Down, 1, {kScanCodeA, Qt::Key_A});
  changed.keys.SetShortcuts(InputCommand::Mute, {});
  changed.bell = kv::BellSound::Off;
  prefs.Store().Change(changed);
  prefs.Show();
  EXPECT_EQ(prefs.TextOf("DownKey2"), QStringLiteral("A"));
  EXPECT_TRUE(prefs.TextOf("MuteKeys").isEmpty());

  QTest::mouseClick(prefs.Find("RestoreKeys"), Qt::LeftButton);
  EXPECT_EQ(prefs.Current().keys, DefaultKeys());
  EXPECT_EQ(prefs.Current().bell, kv::BellSound::Off);
  EXPECT_TRUE(prefs.TextOf("DownKey2").isEmpty());
  EXPECT_EQ(prefs.TextOf("MuteKeys"), QStringLiteral("M"));
}

// The bell, its volume, the focus and the language reach the store as they
// change, from the mouse and the keyboard.
TEST_F(PreferencesWindowTest, EveryOtherSettingReachesTheStoreAtOnce) {
  OpenPreferences prefs;
  prefs.Show();
  EXPECT_TRUE(prefs.Find<QCheckBox>("BellCheck")->isChecked());
  EXPECT_TRUE(prefs.Find<QCheckBox>("FocusCheck")->isChecked());
  EXPECT_EQ(prefs.Find<QComboBox>("LanguageList")->currentIndex(), 0);

  prefs.ClickBox("BellCheck");
  EXPECT_EQ(prefs.Current().bell, kv::BellSound::Off);
  prefs.Find("BellCheck")->setFocus();
  prefs.Type(Qt::Key_Return);
  EXPECT_EQ(prefs.Current().bell, kv::BellSound::On);

  prefs.Find("VolumeSlider")->setFocus();
  prefs.Type(Qt::Key_PageDown);
  EXPECT_EQ(prefs.Current().bellVolume, 90);
  prefs.Type(Qt::Key_Home);
  EXPECT_EQ(prefs.Current().bellVolume, 0);
  EXPECT_EQ(prefs.TextOf("VolumeValue"), QStringLiteral("0%"));

  prefs.Find("FocusCheck")->setFocus();
  prefs.Type(Qt::Key_Space);
  EXPECT_EQ(prefs.Current().focusLoss, kv::FocusLoss::RoundRunsOn);

  auto* languages = prefs.Find<QComboBox>("LanguageList");
  languages->setFocus();
  prefs.Type(Qt::Key_Down);
  EXPECT_EQ(prefs.Current().language, QStringLiteral("ja"));
  languages->setCurrentIndex(languages->findText(QString::fromUtf8("Русский")));
  EXPECT_EQ(prefs.Current().language, QStringLiteral("ru"));
  languages->setCurrentIndex(0);
  EXPECT_TRUE(prefs.Current().language.isEmpty());

  EXPECT_FALSE(prefs.Find<QCheckBox>("FullScreenCheck")->isChecked());
  prefs.ClickBox("FullScreenCheck");
  EXPECT_EQ(prefs.Current().screenMode, kv::ScreenMode::FullScreen);
  auto* scales = prefs.Find<QComboBox>("ScaleList");
  EXPECT_EQ(scales->currentText(), QString::fromUtf8("1×"));
  scales->setFocus();
  prefs.Type(Qt::Key_Down);
  EXPECT_EQ(prefs.Current().windowScale, 2);
}

// A pad moves through what it can use, passing over the key cells, changes
// the control in focus with left and right or its face button, and Start
// closes the window.
TEST_F(PreferencesWindowTest, APadAloneChangesTheBellAndClosesTheWindow) {
  OpenPreferences prefs;
  QDialog& window = prefs.Window();
  kv::test::WhenIdle([&] {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    PressOnPad(window, InputCommand::Steer, kv::kKeyDown);
    EXPECT_EQ(prefs.FocusName(), QStringLiteral("RestoreKeys"));
    PressOnPad(window, InputCommand::Steer, kv::kKeyDown);
    EXPECT_EQ(prefs.FocusName(), QStringLiteral("BellCheck"));
    PressOnPad(window, InputCommand::Confirm);
    EXPECT_EQ(prefs.Current().bell, kv::BellSound::Off);
    PressOnPad(window, InputCommand::Steer, kv::kKeyDown);
    PressOnPad(window, InputCommand::Steer, kv::kKeyLeft);
    EXPECT_EQ(prefs.Current().bellVolume, 90);
    PressOnPad(window, InputCommand::Steer, kv::kKeyUp);
    PressOnPad(window, InputCommand::Steer, kv::kKeyRight);
    EXPECT_EQ(prefs.Current().bell, kv::BellSound::On);
    for (int i = 0; i < 3; ++i) PressOnPad(window, InputCommand::Steer, kv::kKeyDown);
    EXPECT_EQ(prefs.FocusName(), QStringLiteral("LanguageList"));
    PressOnPad(window, InputCommand::Steer, kv::kKeyRight);
    EXPECT_EQ(prefs.Current().language, QStringLiteral("ja"));
    // A face button on a key cell does nothing: a pad cannot type the key.
    prefs.Find("LeftKey1")->setFocus();
    PressOnPad(window, InputCommand::Confirm);
    EXPECT_EQ(prefs.TextOf("LeftKey1"), QString::fromUtf8("←"));
    PressOnPad(window, InputCommand::StartOrPause);
  });
  window.exec();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(prefs.Current().keys, DefaultKeys());
}

// What the store could not read shows when the window opens; nothing is
// written while nothing changes.
TEST_F(PreferencesWindowTest, TheStoresProblemShowsAndNothingUnchangedIsWritten) {
  OpenPreferences prefs;
  prefs.Show();
  EXPECT_FALSE(prefs.Find<QLabel>("MessageLine")->isVisible());
  prefs.Window().close();
  EXPECT_FALSE(prefs.FileWritten());

  kv::test::TempFolder folder;
  // A folder where the file should be can be neither read nor replaced.
  std::filesystem::create_directory(folder.Path() / "kervandal.conf");
  kv::SettingsStore store(QString::fromStdString(folder.File("kervandal.conf")));
  const kv::KeyLabels labels;
  kv::PreferencesWindow window(nullptr, store, labels);
  window.show();
  auto* message = FindControl<QLabel>(window, "MessageLine");
  EXPECT_TRUE(message->isVisible());
  EXPECT_TRUE(message->text().contains(QStringLiteral("kervandal.conf")));
  message->clear();
  OpenPreferences::ClickBoxOf(*FindControl<QWidget>(window, "BellCheck"));
  EXPECT_EQ(store.Current().bell, kv::BellSound::Off);
  EXPECT_TRUE(message->text().contains(QStringLiteral("kervandal.conf")));
}

// Longer translations are on their way: an English text leaves this much
// room for them.
constexpr double kRoomForOtherLanguages = 1.4;

void ExpectTextsFit(const QWidget& window, kv::Language language) {
  const bool english = language == kv::Language::English;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
    const QRect shown = label->rect() & label->parentWidget()->rect().translated(-label->pos());
    const QRect ink = kv::test::InkOf(*label);
    EXPECT_TRUE(shown.contains(ink))
        << ink.width() << 'x' << ink.height() << " in " << shown.width() << 'x' << shown.height();
    if (english && !label->wordWrap()) {
      EXPECT_LE(ink.width() * kRoomForOtherLanguages, label->contentsRect().width());
    }
  }
  for (const QCheckBox* box : window.findChildren<QCheckBox*>()) {
    SCOPED_TRACE(box->objectName().toStdString());
    const int text = QFontMetrics(box->font()).horizontalAdvance(box->text());
    const double room = english ? (kRoomForOtherLanguages - 1) * text : 0;
    EXPECT_LE(box->sizeHint().width() + room, box->width());
    EXPECT_LE(box->sizeHint().height(), box->height());
  }
  for (const QComboBox* list : window.findChildren<QComboBox*>()) {
    EXPECT_LE(list->sizeHint().width(), list->width());
  }
}

// Every language, with the longest texts the cells and the questions show.
TEST_F(PreferencesWindowTest, EveryTextFitsItsControlInEveryLanguage) {
  for (const kv::Language language : kv::kLanguages) {
    SCOPED_TRACE(kv::LanguageCode(language).toStdString());
    const kv::Translations translations(language);
    OpenPreferences prefs;
    prefs.Show();
    ExpectTextsFit(prefs.Window(), language);
    prefs.ClickCell("DownKey2");
    ExpectTextsFit(prefs.Window(), language);
    // The note that a direction keeps a key, naming the longest direction.
    prefs.Find("RightKey1")->setFocus();
    prefs.Type(Qt::Key_Delete);
    ASSERT_TRUE(prefs.Find("MessageLine")->isVisible());
    ExpectTextsFit(prefs.Window(), language);
    // The longest question: the swap of a direction's only key.
    prefs.ClickCell("LeftKey1");
    prefs.TypeAt(Qt::Key_Right, 0, QString());
    AnswerQuestion([language](QDialog& question) {
      EXPECT_TRUE(
          FindControl<QLabel>(question, "QuestionText")->text().contains(QString::fromUtf8("→")));
      ExpectTextsFit(question, language);
      question.reject();
    });
    // The longest row's name: START's key asked for by help.
    prefs.ClickCell("HelpKeys");
    prefs.Type(Qt::Key_N, Qt::ControlModifier);
    AnswerQuestion([language](QDialog& question) {
      ExpectTextsFit(question, language);
      question.reject();
    });
  }
}

}  // namespace
