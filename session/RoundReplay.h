// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hall-of-fame entry's recording played again by the rules alone, without
// pictures or a window, to find the result it leads to: what tells a real
// entry from an edited or damaged one. Safe to run on any thread.

#include <optional>
#include <string>
#include <string_view>

#include "session/HallOfFame.h"

namespace kv {

struct RoundReplayOutcome {
  std::optional<RoundResult> result;  // none when the recording is no round's
  std::string error;                  // why, when there is no result
};

// Replays recording from its START to its end, in bounded memory whatever it
// holds.
RoundReplayOutcome ReplayRound(std::string_view recording);

enum class EntryCheck { Verified, Mismatch };

// Verified only when the recording replays to exactly the result listed.
EntryCheck CheckEntry(const HallOfFameEntry& entry);

}  // namespace kv
