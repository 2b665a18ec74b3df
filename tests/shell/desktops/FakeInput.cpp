// SPDX-License-Identifier: GPL-3.0-or-later
// kv-fake-input: a pointer and a keyboard on KDE's compositor, KWin, through
// the fake-input protocol it offers its clients (KWin has no virtual-pointer
// protocol).
//
//   kv-fake-input move X Y [left|right]
//   kv-fake-input keys CODE...
//
// X,Y is the point on the screen, reached in small steps from the top-left
// corner, as a hand would move; with a button it then clicks there. CODE is an
// evdev key code, pressed and released in turn. Exits with 0 once KWin has
// taken every event, 1 when it could not connect or lacks the protocol, 2 on
// wrong arguments.

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "fake-input-client-protocol.h"

namespace {

constexpr int kStepPixels = 4;
constexpr auto kStepPause = std::chrono::milliseconds(1);
constexpr auto kButtonHold = std::chrono::milliseconds(30);
// Absolute motion and keys came with the protocol's fourth version.
constexpr std::uint32_t kVersion = 4;

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
  if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) != 0 || version < kVersion) {
    return;
  }
  *static_cast<org_kde_kwin_fake_input**>(data) = static_cast<org_kde_kwin_fake_input*>(
      wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, kVersion));
}

void OnGlobalRemoved(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

constexpr wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemoved};

void Walk(wl_display* display, org_kde_kwin_fake_input* input, int x, int y) {
  const double distance = std::hypot(double(x), double(y));
  const int steps = std::max(1, static_cast<int>(std::ceil(distance / kStepPixels)));
  for (int step = 0; step <= steps; ++step) {
    org_kde_kwin_fake_input_pointer_motion_absolute(input,
                                                    wl_fixed_from_double(double(x) * step / steps),
                                                    wl_fixed_from_double(double(y) * step / steps));
    wl_display_flush(display);
    std::this_thread::sleep_for(kStepPause);
  }
  wl_display_roundtrip(display);
}

void Press(wl_display* display, const auto& send) {
  for (const std::uint32_t state :
       {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
    send(state);
    wl_display_roundtrip(display);
    std::this_thread::sleep_for(kButtonHold);
  }
}

int Usage() {
  std::fputs("usage: kv-fake-input move X Y [left|right] | keys CODE...\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() < 2) return Usage();
  const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(
      wl_display_connect(nullptr), &wl_display_disconnect);
  if (!display) return 1;
  org_kde_kwin_fake_input* input = nullptr;
  wl_registry* registry = wl_display_get_registry(display.get());
  wl_registry_add_listener(registry, &kRegistryListener, &input);
  wl_display_roundtrip(display.get());
  if (input == nullptr) {
    std::fputs("kv-fake-input: the compositor offers no fake input\n", stderr);
    return 1;
  }
  org_kde_kwin_fake_input_authenticate(input, "kv-fake-input", "the tests' pointer and keys");
  try {
    if (arguments[0] == "move" && (arguments.size() == 3 || arguments.size() == 4)) {
      Walk(display.get(), input, std::stoi(arguments[1]), std::stoi(arguments[2]));
      if (arguments.size() == 4) {
        const std::uint32_t button = arguments[3] == "right" ? BTN_RIGHT : BTN_LEFT;
        Press(display.get(),
              [&](std::uint32_t state) { org_kde_kwin_fake_input_button(input, button, state); });
      }
    } else if (arguments[0] == "keys") {
      for (std::size_t i = 1; i < arguments.size(); ++i) {
        const auto code = static_cast<std::uint32_t>(std::stoul(arguments[i]));
        Press(display.get(), [&](std::uint32_t state) {
          org_kde_kwin_fake_input_keyboard_key(input, code, state);
        });
      }
    } else {
      return Usage();
    }
  } catch (const std::exception&) {
    return Usage();
  }
  org_kde_kwin_fake_input_destroy(input);
  wl_registry_destroy(registry);
  return wl_display_roundtrip(display.get()) >= 0 ? 0 : 1;
}
