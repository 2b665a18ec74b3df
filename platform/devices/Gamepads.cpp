// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/devices/Gamepads.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/devices/InputDeviceWatch.h"
#include "platform/devices/MirroredPads.h"
#include "platform/devices/SdlLibrary.h"
#include "platform/devices/StickAxis.h"

namespace kv {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER;

struct ControllerCloser {
  decltype(&SDL_GameControllerClose) close;
  void operator()(SDL_GameController* controller) const { close(controller); }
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
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return PadButton::RightStick;
    default:
      // The guide button belongs to the system or to Steam; the left stick's
      // click and the paddles mean nothing here.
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

PadOrigin OriginOf(const SdlFunctions& sdl, SDL_GameController* controller) {
  const bool steamIds = sdl.gameControllerGetVendor(controller) == kSteamVendor &&
                        sdl.gameControllerGetProduct(controller) == kSteamVirtualGamepadProduct;
  const char* name = sdl.joystickName(sdl.gameControllerGetJoystick(controller));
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
  Controllers() : sdl_(library_.Functions()) {
    if (sdl_ == nullptr) return;
    // The toolkit handles the program's signals, so SDL leaves them alone.
    sdl_->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL has no window of its own to have the focus, so to it the game
    // would always be in the background, where it drops every button.
    sdl_->setHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    started_ = sdl_->initSubSystem(kSubsystems) == 0;
  }
  ~Controllers() {
    opened_.clear();
    if (started_) sdl_->quitSubSystem(kSubsystems);
  }
  Controllers(const Controllers&) = delete;
  Controllers& operator=(const Controllers&) = delete;

  std::vector<PadButton> TakeReleases() {
    std::vector<PadButton> released;
    if (!started_) return released;
    // Reads the devices and turns what changed into events; the loop takes
    // every event, so that the joystick events beneath the controller ones
    // do not pile up in the queue.
    sdl_->pumpEvents();
    SDL_Event event;
    while (sdl_->peepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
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
    ControllerHandle handle(sdl_->gameControllerOpen(deviceIndex),
                            ControllerCloser{sdl_->gameControllerClose});
    if (!handle) return;
    const SDL_JoystickID id =
        sdl_->joystickInstanceId(sdl_->gameControllerGetJoystick(handle.get()));
    const PadOrigin origin = OriginOf(*sdl_, handle.get());
    // A controller announced twice is already open; SDL counted the second
    // opening, which the handle gives back.
    opened_.try_emplace(id, Controller{std::move(handle), origin, {}, {}});
  }

  // The controller of an event, while it is still plugged in. SDL lets go of
  // an unplugged controller's buttons and centres its stick before it
  // reports it gone; none of that is the player's doing.
  Controller* Attached(SDL_JoystickID id) {
    const auto found = opened_.find(id);
    if (found == opened_.end() || !sdl_->gameControllerGetAttached(found->second.handle.get())) {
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

  SdlLibrary library_;
  const SdlFunctions* sdl_;
  bool started_ = false;
  std::map<SDL_JoystickID, Controller> opened_;
  MirroredPads mirrors_;
};

Gamepads::Gamepads(const std::string& inputDevices) {
  // Devices named for SDL are opened by SDL alone, at its start.
  const char* named = std::getenv(kJoystickDevices);
  if (named == nullptr || *named == '\0') watch_ = InputDeviceWatch::Over(inputDevices);
  StartWhenAPadMayBeThere();
}

Gamepads::~Gamepads() = default;

std::vector<PadButton> Gamepads::TakeReleases() {
  StartWhenAPadMayBeThere();
  if (!controllers_) return {};
  return controllers_->TakeReleases();
}

void Gamepads::StartWhenAPadMayBeThere() {
  if (controllers_ || (watch_ && !watch_->PadMayBeThere())) return;
  // From here on SDL sees devices come and go by itself.
  watch_.reset();
  controllers_ = std::make_unique<Controllers>();
}

}  // namespace kv
