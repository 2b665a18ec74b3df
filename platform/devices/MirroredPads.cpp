// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/devices/MirroredPads.h"

#include <algorithm>

namespace kv {

namespace {

// Steam passes a pad's reports on within a millisecond or two; a player who
// presses one button on two pads cannot come this close.
constexpr std::uint32_t kTwinWindowMilliseconds = 30;

}  // namespace

bool MirroredPads::IsTwin(PadButton button, PadOrigin origin, std::uint32_t milliseconds) {
  // SDL's clock only grows, so the oldest releases leave from the front.
  while (!unmatched_.empty() &&
         milliseconds - unmatched_.front().milliseconds > kTwinWindowMilliseconds) {
    unmatched_.pop_front();
  }
  const auto twin = std::find_if(unmatched_.begin(), unmatched_.end(), [&](const Release& r) {
    return r.button == button && r.origin != origin;
  });
  if (twin != unmatched_.end()) {
    unmatched_.erase(twin);
    return true;
  }
  unmatched_.push_back({button, origin, milliseconds});
  return false;
}

}  // namespace kv
