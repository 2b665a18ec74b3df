// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/devices/Gamepads.h"

#include <SDL.h>
#include <linux/major.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/devices/MirroredPads.h"
#include "platform/devices/StickAxis.h"

namespace kv {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER;

struct ControllerCloser {
  void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
};
using ControllerHandle = std::unique_ptr<SDL_GameController, ControllerCloser>;

std::optional<PadButton> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::Right;
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::North;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::RightShoulder;
    default:
      // The guide button belongs to the system or to Steam; the sticks'
      // clicks and the paddles mean nothing here.
      return std::nullopt;
  }
}

// One plugged-in controller and its left stick.
struct Controller {
  ControllerHandle handle;
  PadOrigin origin = PadOrigin::Device;
  StickAxis across;
  StickAxis along;
};

constexpr const char* kJoystickDevices = "SDL_JOYSTICK_DEVICE";

// Asks the file system only, without opening the file.
bool IsInputDevice(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode) &&
         major(info.st_rdev) == INPUT_MAJOR;
}

PadOrigin OriginOf(SDL_GameController* controller) {
  const bool steamIds = SDL_GameControllerGetVendor(controller) == kSteamVendor &&
                        SDL_GameControllerGetProduct(controller) == kSteamVirtualGamepadProduct;
  const char* name = SDL_JoystickName(SDL_GameControllerGetJoystick(controller));
  const bool steamName = name != nullptr && std::strcmp(name, kSteamVirtualGamepadName) == 0;
  return steamIds || steamName ? PadOrigin::SteamMirror : PadOrigin::Device;
}

}  // namespace

void LeaveOutJoystickDevicesThatAreNone() {
  const char* named = std::getenv(kJoystickDevices);
  if (named == nullptr) return;
  std::string kept;
  std::string_view rest(named);
  for (bool more = true; more;) {
    const std::size_t colon = rest.find(':');
    more = colon != std::string_view::npos;
    const std::string path(rest.substr(0, colon));
    if (more) rest.remove_prefix(colon + 1);
    if (!IsInputDevice(path)) continue;
    if (!kept.empty()) kept += ':';
    kept += path;
  }
  if (kept.empty()) {
    unsetenv(kJoystickDevices);
  } else {
    setenv(kJoystickDevices, kept.c_str(), 1);
  }
}

class Gamepads::Controllers {
 public:
  Controllers() {
    // The toolkit handles the program's signals, so SDL leaves them alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL has no window of its own to have the focus, so to it the game
    // would always be in the background, where it drops every button.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    started_ = SDL_InitSubSystem(kSubsystems) == 0;
  }
  ~Controllers() {
    opened_.clear();
    if (started_) SDL_QuitSubSystem(kSubsystems);
  }
  Controllers(const Controllers&) = delete;
  Controllers& operator=(const Controllers&) = delete;

  std::vector<PadButton> TakeReleases() {
    std::vector<PadButton> released;
    if (!started_) return released;
    // Reads the devices and turns what changed into events; the loop takes
    // every event, so that the joystick events beneath the controller ones
    // do not pile up in the queue.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
      Handle(event, released);
    }
    return released;
  }

 private:
  void Handle(const SDL_Event& event, std::vector<PadButton>& released) {
    switch (event.type) {
      case SDL_CONTROLLERDEVICEADDED:
        Open(event.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        opened_.erase(event.cdevice.which);
        break;
      case SDL_CONTROLLERBUTTONUP:
        if (const Controller* controller = Attached(event.cbutton.which)) {
          if (const auto button = ButtonOf(event.cbutton.button)) {
            Count(*button, *controller, event.cbutton.timestamp, released);
          }
        }
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (Controller* controller = Attached(event.caxis.which)) {
          if (const auto direction = MoveStick(*controller, event.caxis.axis, event.caxis.value)) {
            Count(*direction, *controller, event.caxis.timestamp, released);
          }
        }
        break;
      default:
        break;
    }
  }

  void Open(int deviceIndex) {
    ControllerHandle handle(SDL_GameControllerOpen(deviceIndex));
    if (!handle) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle.get()));
    const PadOrigin origin = OriginOf(handle.get());
    // A controller announced twice is already open; SDL counted the second
    // opening, which the handle gives back.
    opened_.try_emplace(id, Controller{std::move(handle), origin, {}, {}});
  }

  // The controller of an event, while it is still plugged in. SDL lets go of
  // an unplugged controller's buttons and centres its stick before it
  // reports it gone; none of that is the player's doing.
  Controller* Attached(SDL_JoystickID id) {
    const auto found = opened_.find(id);
    if (found == opened_.end() || !SDL_GameControllerGetAttached(found->second.handle.get())) {
      return nullptr;
    }
    return &found->second;
  }

  // The direction the stick let go of, if any.
  static std::optional<PadButton> MoveStick(Controller& controller, Uint8 axis, Sint16 position) {
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
      const StickSide left = controller.across.Move(position);
      if (left == StickSide::Negative) return PadButton::Left;
      if (left == StickSide::Positive) return PadButton::Right;
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
      // SDL's vertical axes grow downwards.
      const StickSide left = controller.along.Move(position);
      if (left == StickSide::Negative) return PadButton::Up;
      if (left == StickSide::Positive) return PadButton::Down;
    }
    return std::nullopt;
  }

  // A release counts unless it is the twin, through Steam, of one that did.
  void Count(PadButton button, const Controller& controller, Uint32 milliseconds,
             std::vector<PadButton>& released) {
    if (!mirrors_.IsTwin(button, controller.origin, milliseconds)) released.push_back(button);
  }

  bool started_ = false;
  std::map<SDL_JoystickID, Controller> opened_;
  MirroredPads mirrors_;
};

Gamepads::Gamepads() : controllers_(std::make_unique<Controllers>()) {}

Gamepads::~Gamepads() = default;

std::vector<PadButton> Gamepads::TakeReleases() { return controllers_->TakeReleases(); }

}  // namespace kv
