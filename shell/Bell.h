// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game window rings when the rules beep. The program hands it the
// system's bell; a test hands it one of its own.

#include "platform/devices/Beep.h"
#include "shell/Settings.h"

namespace kv {

class Bell {
 public:
  virtual ~Bell() = default;
  virtual void Ring() = 0;
};

// The desktop's bell, as loud as the player's settings say; a change applies
// from the next ring on.
class SystemBell final : public Bell {
 public:
  void SetSound(BellSound sound, int volumePercent) {
    sound_ = sound;
    volumePercent_ = volumePercent;
  }
  void Ring() override {
    if (sound_ == BellSound::On) SystemBeep(volumePercent_);
  }

 private:
  BellSound sound_ = BellSound::On;
  int volumePercent_ = kLoudestBell;
};

}  // namespace kv
