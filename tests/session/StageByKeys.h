// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stage cleared the shortest way, by key releases alone: with no tick
// between them no shell moves and nothing falls, so each tank climbs from the
// near bank to the far one (25 rows up) and parks with the next release.

#include "game/KeyCodes.h"
#include "session/GameSession.h"

namespace kv::test {

// Five tanks parked, each 32 pixels right of the one before, since a parked
// tank within 24 pixels would block the next one's last step.
inline void ClearStageByKeys(GameSession& session) {
  constexpr int kReleasesToPark = 26;
  for (int tank = 0; tank < 5; ++tank) {
    for (int step = 0; step < 4 * tank; ++step) session.HandleKeyRelease(kKeyRight);
    for (int release = 0; release < kReleasesToPark; ++release) session.HandleKeyRelease(kKeyUp);
  }
}

}  // namespace kv::test
