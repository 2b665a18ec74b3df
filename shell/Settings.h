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
enum class ScreenMode { Windowed, FullScreen };

inline constexpr int kLoudestBell = 100;

struct Settings {
  KeyBindings keys = KeyBindings::Defaults();
  BellSound bell = BellSound::On;
  // The bell's loudness in percent of the desktop's own, 0 to kLoudestBell.
  int bellVolume = kLoudestBell;
  // What another program taking the keyboard does to a round in play.
  FocusLoss focusLoss = FocusLoss::PausesRound;
  // Full screen, at the largest whole scale the screen holds, or a window of
  // the game's own, at windowScale (1 to kLargestWindowScale, as far as the
  // screen allows).
  ScreenMode screenMode = ScreenMode::Windowed;
  int windowScale = 1;
  // A language's code (shell/Translations.h), or empty for the desktop's.
  // Windows take their texts when they are made: a change applies at the next
  // start.
  QString language;
  // The name the player last gave a round in the hall of fame, offered for
  // the next; empty until then.
  QString hallOfFameName;

  bool operator==(const Settings&) const = default;
};

}  // namespace kv
