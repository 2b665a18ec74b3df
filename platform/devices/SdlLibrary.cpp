// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/devices/SdlLibrary.h"

#include <dlfcn.h>

namespace kv {

namespace {

// SDL 2's run-time name on every distribution, whatever its minor version.
constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

// Sets function to the library's symbol of that name; false where it has none.
template <typename Function>
bool Find(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

std::optional<SdlFunctions> FindAll(void* handle) {
  SdlFunctions f{};
  const bool all = Find(handle, "SDL_SetHint", f.setHint) &&
                   Find(handle, "SDL_InitSubSystem", f.initSubSystem) &&
                   Find(handle, "SDL_QuitSubSystem", f.quitSubSystem) &&
                   Find(handle, "SDL_PumpEvents", f.pumpEvents) &&
                   Find(handle, "SDL_PeepEvents", f.peepEvents) &&
                   Find(handle, "SDL_GameControllerOpen", f.gameControllerOpen) &&
                   Find(handle, "SDL_GameControllerClose", f.gameControllerClose) &&
                   Find(handle, "SDL_GameControllerGetJoystick", f.gameControllerGetJoystick) &&
                   Find(handle, "SDL_GameControllerGetAttached", f.gameControllerGetAttached) &&
                   Find(handle, "SDL_GameControllerGetVendor", f.gameControllerGetVendor) &&
                   Find(handle, "SDL_GameControllerGetProduct", f.gameControllerGetProduct) &&
                   Find(handle, "SDL_JoystickInstanceID", f.joystickInstanceId) &&
                   Find(handle, "SDL_JoystickName", f.joystickName);
  if (!all) return std::nullopt;
  return f;
}

}  // namespace

// Once loaded, SDL stays for the rest of the process (RTLD_NODELETE): the
// libraries it brings in (udev's, hidapi's) may keep thread-local data or
// handlers pointing into it after it quits, and code unmapped under them
// would crash the program at its exit.
SdlLibrary::SdlLibrary() : handle_(dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
  if (handle_) functions_ = FindAll(handle_.get());
}

SdlLibrary::~SdlLibrary() = default;

void SdlLibrary::Closer::operator()(void* handle) const { dlclose(handle); }

}  // namespace kv
