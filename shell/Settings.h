// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's preferences: a copyable value, with every field at its default
// until the player changes it in Preferences. Kept in the settings file
// (shell/SettingsFile.h), apart from the best score.

#include <QString>

#include "shell/KeyBindings.h"

namespace kv {

enum class BellSound { On, Off };
enum class FocusLoss { PausesRound, RoundRunsOn };

inline constexpr int kLoudestBell = 100;

struct Settings {
  KeyBindings keys = KeyBindings::Defaults();
  BellSound bell = BellSound::On;
  // The bell's loudness in percent of the desktop's own, 0 to kLoudestBell.
  int bellVolume = kLoudestBell;
  // What another program taking the keyboard does to a round in play.
  FocusLoss focusLoss = FocusLoss::PausesRound;
  // A language's code (shell/Translations.h), or empty for the desktop's.
  // Windows take their texts when they are made: a change applies at the next
  // start.
  QString language;

  bool operator==(const Settings&) const = default;
};

}  // namespace kv
