// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A round that waits for its player, and every window from the keyboard, as
// the game's own process on a real display server, taken as a player without
// a mouse would: F1 on the title screen is HELP and Escape closes it, Return
// is GAME, Ctrl+N begins a round, P pauses and resumes it, F1 and Shift+F1
// open help and About over a round that runs on, another program's window
// pauses it until P, and Ctrl+Q quits with the best score saved. The
// recording checks out. The steps know nothing of the server; each server's
// test gives them a PauseDesktop.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <memory>

#include "tests/shell/GameCopy.h"

namespace kv::test {

// The captions of the game's windows: the game window, the title screen and
// help share the first; About has its own, in English and in Japanese.
inline const QStringList kGameWindowTitles{
    QStringLiteral("Kervandal"), QStringLiteral("About Kervandal"), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報")};

class PauseDesktop {
 public:
  virtual ~PauseDesktop() = default;
  // What a game is started with to reach the server.
  virtual QProcessEnvironment GameEnvironment() const = 0;
  // How many windows carry one of the game's captions now, and whether one of
  // them has the keyboard focus.
  virtual int GameWindows() const = 0;
  virtual bool GameFocused() const = 0;
  // Presses and releases one key, named as X names it ("p", "F1", "Escape"),
  // with modifiers ("shift", "ctrl") held, through the server.
  virtual void Type(const QString& key, const QStringList& modifiers = {}) = 0;
  // The whole screen as the server shows it.
  virtual QImage Screenshot() const = 0;
};

inline QString ReadWholeText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// How many ticks the recording holds so far; it is flushed every second.
inline long RecordedTicks(const QString& path) {
  static const QRegularExpression kTick(QStringLiteral("^tick ?([0-9]*)$"),
                                        QRegularExpression::MultilineOption);
  long ticks = 0;
  for (const QRegularExpressionMatch& match : kTick.globalMatch(ReadWholeText(path))) {
    ticks += match.captured(1).isEmpty() ? 1 : match.captured(1).toLong();
  }
  return ticks;
}

// Whether the ticks go on: the recording grows over two flushes.
inline bool TicksGoOn(const QString& path) {
  const long before = RecordedTicks(path);
  QTest::qWait(2500);
  return RecordedTicks(path) > before;
}

inline bool AwaitGameWindows(const PauseDesktop& desktop, int count) {
  return QTest::qWaitFor([&] { return desktop.GameWindows() == count && desktop.GameFocused(); },
                         kGameWaitLimitMs);
}

inline void PausedByKeyAndByAnotherProgram(PauseDesktop& desktop) {
  GameCopy game(ScoreFile::Writable);
  const QString path = game.Path(QStringLiteral("session.sim"));
  ASSERT_TRUE(game.Start({QStringLiteral("--record"), path}, desktop.GameEnvironment()));

  // The title screen: F1 is HELP, Escape closes help, Return is GAME.
  ASSERT_TRUE(AwaitGameWindows(desktop, 2)) << "no title screen";
  desktop.Type(QStringLiteral("F1"));
  ASSERT_TRUE(AwaitGameWindows(desktop, 3)) << "F1 did not open help";
  desktop.Type(QStringLiteral("Escape"));
  ASSERT_TRUE(AwaitGameWindows(desktop, 2)) << "Escape did not close help";
  desktop.Type(QStringLiteral("Return"));
  ASSERT_TRUE(AwaitGameWindows(desktop, 1)) << "Return did not choose GAME";
  desktop.Type(QStringLiteral("n"), {QStringLiteral("ctrl")});
  ASSERT_TRUE(QTest::qWaitFor([&] { return ReadWholeText(path).contains(QStringLiteral("start")); },
                              kGameWaitLimitMs));
  desktop.Type(QStringLiteral("Up"));
  ASSERT_TRUE(TicksGoOn(path));

  // P pauses: no tick, and the screen stands still.
  desktop.Type(QStringLiteral("p"));
  QTest::qWait(1500);
  const QImage first = desktop.Screenshot();
  EXPECT_FALSE(TicksGoOn(path)) << "P did not pause";
  EXPECT_TRUE(!first.isNull() && desktop.Screenshot() == first) << "the screen moved";
  desktop.Type(QStringLiteral("p"));
  EXPECT_TRUE(TicksGoOn(path)) << "P did not resume";

  // The game's own windows keep the round running.
  const struct {
    QStringList modifiers;
    const char* name;
  } windows[] = {{{}, "help"}, {{QStringLiteral("shift")}, "About"}};
  for (const auto& window : windows) {
    SCOPED_TRACE(window.name);
    desktop.Type(QStringLiteral("F1"), window.modifiers);
    ASSERT_TRUE(AwaitGameWindows(desktop, 2)) << "F1 opened nothing";
    EXPECT_TRUE(TicksGoOn(path)) << "the game's own window paused the round";
    desktop.Type(QStringLiteral("Escape"));
    ASSERT_TRUE(AwaitGameWindows(desktop, 1)) << "Escape did not close it";
  }

  // Another program takes the focus: its title screen over its own window.
  {
    GameCopy other(ScoreFile::Blocked);
    QProcessEnvironment environment = desktop.GameEnvironment();
    ASSERT_TRUE(other.Start({}, environment));
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop.GameWindows() == 3; }, kGameWaitLimitMs));
    QTest::qWait(1500);
    EXPECT_FALSE(TicksGoOn(path)) << "another program's window did not pause the round";
    other.Process().kill();
    ASSERT_TRUE(other.AwaitExit());
  }
  ASSERT_TRUE(AwaitGameWindows(desktop, 1)) << "the focus did not come back";
  EXPECT_FALSE(TicksGoOn(path)) << "the round resumed by itself";
  desktop.Type(QStringLiteral("p"));
  EXPECT_TRUE(TicksGoOn(path)) << "P did not resume";

  // Ctrl+Q quits as the close box does: the best score is saved.
  desktop.Type(QStringLiteral("q"), {QStringLiteral("ctrl")});
  ASSERT_TRUE(game.AwaitExit());
  EXPECT_EQ(game.Process().exitCode(), 0);
  EXPECT_TRUE(QFile::exists(game.Path(QStringLiteral("kervandal.ini")))) << "no best score saved";

  // No window key reached the rules, and the session replays exactly.
  const QString recording = ReadWholeText(path);
  for (const char* key : {"key 80\n", "key 112\n", "key 81\n", "key 27\n"}) {
    EXPECT_FALSE(recording.contains(QString::fromLatin1(key))) << key << recording.toStdString();
  }
  EXPECT_TRUE(recording.contains(QStringLiteral("key 38\n"))) << recording.toStdString();
  QProcess check;
  check.setWorkingDirectory(QStringLiteral(KV_BINARY_DIR));
  check.setProcessChannelMode(QProcess::MergedChannels);
  check.start(QStringLiteral(KV_SIM_PROGRAM), {QStringLiteral("--check"), path});
  ASSERT_TRUE(check.waitForFinished(kGameWaitLimitMs));
  EXPECT_EQ(check.exitCode(), 0) << check.readAll().toStdString();
}

}  // namespace kv::test
