// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file: $XDG_CONFIG_HOME/kervandal/kervandal.conf (else
// ~/.config/kervandal/kervandal.conf), an INI file written through QSettings.
// It is read once at start and written only when the player changes
// something, by an atomic replace. Whatever stands in its place (a damaged,
// foreign or unreadable file, a folder, a device or a named pipe) gives the
// defaults: the game starts, and says once what it could not read or keep.
//
// What a player finds in it, every field but the keys always written:
//   [General]  Language=de             (empty: the desktop's language)
//   [Keys]     Left=38:A, Left         a direction's two keys, by the
//                                      desktop's code and name, or by name
//              Pause=P, Pause          a command's key sequences, in Qt's
//                                      portable text
//   [Play]     PauseOnFocusLoss=true
//   [Sound]    Bell=true  Volume=80    (0 to 100)
//   [Display]  FullScreen=false        full screen at the largest whole
//              WindowScale=2           scale, else a window at this one (1-3)
//   [HallOfFame] LastName=Aiko         the name last given a round in the
//                                      hall of fame, once there is one
// [Keys] holds only the keys the player changed: the others follow the
// defaults, whose standard sequences are the desktop's own. A key Qt has no
// portable name for is written as its code ("0x1001252"). A value the game
// cannot use keeps its default, and the file's name and the value's are said.

#include <QObject>
#include <QString>
#include <optional>

#include "shell/Settings.h"

namespace kv {

// The settings file's path for the environment the program runs in; empty
// when the user has no home folder at all.
QString SettingsFilePath();

// The settings the program runs with, from the file at its start to the
// player's last change.
class SettingsStore : public QObject {
  Q_OBJECT

 public:
  // Reads the file at path; an empty path keeps the defaults and writes none.
  explicit SettingsStore(const QString& path);

  const Settings& Current() const { return current_; }
  // Takes the player's change: announces it at once, even when nothing
  // differs, and writes the file only when something does. A write that
  // fails leaves the change in force for this run and a problem to say.
  void Change(const Settings& settings);
  // What could not be read or written and has not been said yet, one line
  // each; said once.
  std::optional<QString> TakeProblem();

 signals:
  void Changed(const kv::Settings& settings);

 private:
  QString path_;
  Settings current_;
  QString problem_;
};

}  // namespace kv
