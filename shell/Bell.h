// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game window rings when the rules beep. The program hands it the
// system's bell; a test hands it one of its own.

#include "platform/devices/Beep.h"

namespace kv {

class Bell {
 public:
  virtual ~Bell() = default;
  virtual void Ring() = 0;
};

class SystemBell final : public Bell {
 public:
  void Ring() override { SystemBeep(); }
};

}  // namespace kv
