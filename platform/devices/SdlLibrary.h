// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL's library, loaded while the program runs rather than linked: most
// players never plug in a pad, and SDL's game controllers, once started, cost
// the game about a fifth of its memory. The game calls only the functions
// below; each has the type SDL declares for it.

#include <SDL.h>

#include <memory>
#include <optional>

namespace kv {

struct SdlFunctions {
  decltype(&SDL_SetHint) setHint;
  decltype(&SDL_InitSubSystem) initSubSystem;
  decltype(&SDL_QuitSubSystem) quitSubSystem;
  decltype(&SDL_PumpEvents) pumpEvents;
  decltype(&SDL_PeepEvents) peepEvents;
  decltype(&SDL_GameControllerOpen) gameControllerOpen;
  decltype(&SDL_GameControllerClose) gameControllerClose;
  decltype(&SDL_GameControllerGetJoystick) gameControllerGetJoystick;
  decltype(&SDL_GameControllerGetAttached) gameControllerGetAttached;
  decltype(&SDL_GameControllerGetVendor) gameControllerGetVendor;
  decltype(&SDL_GameControllerGetProduct) gameControllerGetProduct;
  decltype(&SDL_JoystickInstanceID) joystickInstanceId;
  decltype(&SDL_JoystickName) joystickName;
};

class SdlLibrary {
 public:
  // Loads SDL 2 by its library's name, as the dynamic linker would have.
  SdlLibrary();
  ~SdlLibrary();
  SdlLibrary(const SdlLibrary&) = delete;
  SdlLibrary& operator=(const SdlLibrary&) = delete;

  // SDL's functions; none where the library is missing or lacks one of them
  // (an SDL older than 2.0.6), and then the game has no pads.
  const SdlFunctions* Functions() const { return functions_ ? &*functions_ : nullptr; }

 private:
  struct Closer {
    void operator()(void* handle) const;
  };

  std::unique_ptr<void, Closer> handle_;
  std::optional<SdlFunctions> functions_;
};

}  // namespace kv
