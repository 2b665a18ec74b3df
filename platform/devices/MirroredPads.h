// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Steam, while it runs, reads a physical pad itself and shows the system a
// virtual pad of its own that mirrors it, so SDL sees the one pad twice and
// every release would count twice. (A game that Steam starts is told which
// physical pads to leave alone, through SDL_GAMECONTROLLER_IGNORE_DEVICES,
// and SDL hides them by itself; a game started otherwise is told nothing.)
//
// Which physical pad a virtual one mirrors is nowhere to be read, so the two
// are matched by what they do: a release of Steam's pad and one of the same
// button on another pad, within a few milliseconds of each other, are one
// release. A second physical pad, or Steam's pad for a controller only Steam
// can read, has no twin and plays on.

#include <cstdint>
#include <deque>

#include "platform/devices/Gamepads.h"

namespace kv {

enum class PadOrigin { Device, SteamMirror };

// SDL's names for Steam's virtual pad: Valve's vendor id with the product id
// of its virtual gamepad, and the name it gives the device.
constexpr std::uint16_t kSteamVendor = 0x28DE;
constexpr std::uint16_t kSteamVirtualGamepadProduct = 0x11FF;
inline constexpr const char* kSteamVirtualGamepadName = "Steam Virtual Gamepad";

class MirroredPads {
 public:
  // Whether a release of button from a pad of that origin at milliseconds
  // (SDL's event time) is the twin of one already counted.
  bool IsTwin(PadButton button, PadOrigin origin, std::uint32_t milliseconds);

 private:
  struct Release {
    PadButton button;
    PadOrigin origin;
    std::uint32_t milliseconds;
  };

  // The releases of the last few milliseconds that have found no twin yet.
  std::deque<Release> unmatched_;
};

}  // namespace kv
