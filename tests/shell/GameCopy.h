// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game itself as a child process of a test, on whatever display the test
// gives it: an X server or a Wayland compositor.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "shell/Settings.h"

namespace kv::test {

// Generous: the sanitizer build starts slowly on a busy machine.
inline constexpr int kGameWaitLimitMs = 60000;

enum class ScoreFile { Writable, Blocked };

// The game, copied into a folder of its own so that its score file, which
// lies beside the program, stays out of the build. A blocked score file has a
// folder in its way, so the save at close fails.
class GameCopy {
 public:
  explicit GameCopy(ScoreFile scoreFile);

  // A file in the game's own folder, beside the program and its score file.
  QString Path(const QString& name) const { return folder_.filePath(name); }

  bool Start(const QStringList& arguments = {},
             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
  bool Running() const { return process_.state() == QProcess::Running; }
  // Waits until the game has ended. It may have ended already, while an event
  // loop of the test turned.
  bool AwaitExit();
  QProcess& Process() { return process_; }
  // The player's settings the copy starts with, kept as a change made in
  // Preferences keeps them (the copy's own XDG_CONFIG_HOME); why they could
  // not be, or nothing.
  QString KeepSettings(const kv::Settings& settings) const;

 private:
  QTemporaryDir folder_;
  bool prepared_ = false;
  QProcess process_;
};

// The text of a file the game wrote, such as its recording; empty when there
// is none.
QString ReadText(const QString& path);

}  // namespace kv::test
