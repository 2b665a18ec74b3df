// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game begun and restarted from the keyboard alone, as its own process
// on a real display server: Return on the title screen is GAME, Ctrl+N and F2
// are START on the game window, and the keys that dock a waiting tank start
// nothing. The steps know nothing of the server; each server's test gives
// them a DisplayServer that finds the game's windows and types into them.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>
#include <vector>

#include "tests/shell/GameCopy.h"
#include "tests/sim/SimProcess.h"

namespace kv::test {

enum class Keystroke { Return, Space, Up, CtrlN, F2 };

class DisplayServer {
 public:
  virtual ~DisplayServer() = default;
  // What the game is started with to reach the server.
  virtual QProcessEnvironment GameEnvironment() const {
    return QProcessEnvironment::systemEnvironment();
  }
  // Waits until the title screen lies over the game window with the keyboard
  // focus.
  virtual bool AwaitTitleScreenFocused() = 0;
  // Waits until the game window is the only window of the game and has the
  // keyboard focus.
  virtual bool AwaitGameWindowAloneFocused() = 0;
  // Presses and releases the keys, in order, through the server.
  virtual void Type(const std::vector<Keystroke>& keys) = 0;
  // Asks the game window to close, as its close box does.
  virtual void CloseGameWindow() = 0;
};

inline QString ReadRecording(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline void KeyboardAloneStartsRounds(DisplayServer& server) {
  GameCopy game(ScoreFile::Writable);
  const QString path = game.Path(QStringLiteral("session.sim"));
  ASSERT_TRUE(game.Start({QStringLiteral("--record"), path}, server.GameEnvironment()));
  const auto starts = [&] { return ReadRecording(path).count(QStringLiteral("\nstart\n")); };

  ASSERT_TRUE(server.AwaitTitleScreenFocused());
  server.Type({Keystroke::Return});
  ASSERT_TRUE(server.AwaitGameWindowAloneFocused()) << "Return did not choose GAME";
  // The recording is flushed every second; the keys then wait for it.
  server.Type({Keystroke::CtrlN});
  ASSERT_TRUE(QTest::qWaitFor([&] { return starts() == 1; }, kGameWaitLimitMs))
      << ReadRecording(path).toStdString();
  server.Type({Keystroke::Up, Keystroke::Return, Keystroke::Space, Keystroke::F2});
  ASSERT_TRUE(QTest::qWaitFor([&] { return starts() == 2; }, kGameWaitLimitMs))
      << ReadRecording(path).toStdString();
  server.CloseGameWindow();
  ASSERT_TRUE(game.AwaitExit());
  EXPECT_EQ(game.Process().exitCode(), 0);

  // START came on the presses, and every release still reached the rules in
  // its place: N (78) after the first START, the docking keys before the
  // second, F2 (113) after it; the session replays exactly.
  const QString recording = ReadRecording(path);
  EXPECT_EQ(starts(), 2) << recording.toStdString();
  const QString second = recording.section(QStringLiteral("\nstart\n"), 2);
  const QString between = recording.section(QStringLiteral("\nstart\n"), 1, 1);
  EXPECT_TRUE(between.contains(QStringLiteral("key 78\n"))) << recording.toStdString();
  for (const char* key : {"key 38\n", "key 13\n", "key 32\n"}) {
    EXPECT_TRUE(between.contains(QString::fromLatin1(key))) << key << recording.toStdString();
  }
  EXPECT_TRUE(second.contains(QStringLiteral("key 113\n"))) << recording.toStdString();
  const auto check = kv::sim::test::RunSimProgram({"--check", path.toStdString()}, KV_BINARY_DIR);
  EXPECT_EQ(check.status, 0) << check.out << check.err;
}

}  // namespace kv::test
