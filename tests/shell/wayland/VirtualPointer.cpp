// SPDX-License-Identifier: GPL-3.0-or-later
// kv-virtual-pointer: moves the pointer of a wlroots compositor (sway) to a
// point and clicks there, through the compositor's virtual-pointer protocol.
//
//   kv-virtual-pointer WIDTH HEIGHT X Y [left|right]
//   kv-virtual-pointer hold
//
// WIDTH x HEIGHT is the size of the output layout, X,Y the point on it. The
// pointer starts from the layout's top-left corner and moves to the point in
// small steps, each a motion event of its own: XWayland places a pointer that
// jumps straight onto a window tens of pixels off, as it never sees a real
// mouse do. Without a button it only moves. "hold" keeps a pointer plugged in
// until the program is ended: sway 1.7 can crash when the seat's last pointer
// goes away moments after it came. Exits with 0 once the compositor
// has taken every event, 1 when it could not connect or lacks the protocol,
// 2 on wrong arguments.

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

// Longest step of one motion event, in pixels, and the pause after each: the
// path is walked like a quick hand would, not in one burst the client never
// sees apart.
constexpr int kStepPixels = 4;
constexpr auto kStepPause = std::chrono::milliseconds(1);
constexpr auto kButtonHold = std::chrono::milliseconds(30);

struct Globals {
  wl_seat* seat = nullptr;
  zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t /*version*/) {
  auto* globals = static_cast<Globals*>(data);
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
    globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
    globals->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
  }
}

void OnGlobalRemoved(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

constexpr wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemoved};

std::uint32_t NowMs() {
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

struct Target {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t x = 0;
  std::uint32_t y = 0;
  std::uint32_t button = 0;  // 0: none
};

bool ParseArguments(int argc, char** argv, Target& target) {
  if (argc != 5 && argc != 6) return false;
  std::uint32_t* fields[] = {&target.width, &target.height, &target.x, &target.y};
  for (int i = 0; i < 4; ++i) {
    try {
      *fields[i] = static_cast<std::uint32_t>(std::stoul(argv[i + 1]));
    } catch (const std::exception&) {
      return false;
    }
  }
  if (argc == 6) {
    const std::string button = argv[5];
    if (button == "left") {
      target.button = BTN_LEFT;
    } else if (button == "right") {
      target.button = BTN_RIGHT;
    } else {
      return false;
    }
  }
  return target.x < target.width && target.y < target.height;
}

void MoveInSteps(wl_display* display, zwlr_virtual_pointer_v1* pointer, const Target& target) {
  const double distance = std::hypot(double(target.x), double(target.y));
  const int steps = std::max(1, static_cast<int>(std::ceil(distance / kStepPixels)));
  for (int step = 0; step <= steps; ++step) {
    const auto along = [&](std::uint32_t end) {
      return static_cast<std::uint32_t>(std::lround(double(end) * step / steps));
    };
    zwlr_virtual_pointer_v1_motion_absolute(pointer, NowMs(), along(target.x), along(target.y),
                                            target.width, target.height);
    zwlr_virtual_pointer_v1_frame(pointer);
    wl_display_flush(display);
    std::this_thread::sleep_for(kStepPause);
  }
  wl_display_roundtrip(display);
}

void Click(wl_display* display, zwlr_virtual_pointer_v1* pointer, std::uint32_t button) {
  for (const auto state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
    zwlr_virtual_pointer_v1_button(pointer, NowMs(), button, state);
    zwlr_virtual_pointer_v1_frame(pointer);
    wl_display_roundtrip(display);
    std::this_thread::sleep_for(kButtonHold);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Target target;
  const bool hold = argc == 2 && std::string(argv[1]) == "hold";
  if (!hold && !ParseArguments(argc, argv, target)) {
    std::fputs("usage: kv-virtual-pointer WIDTH HEIGHT X Y [left|right] | hold\n", stderr);
    return 2;
  }
  const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(
      wl_display_connect(nullptr), &wl_display_disconnect);
  if (!display) {
    std::fputs("kv-virtual-pointer: no Wayland display\n", stderr);
    return 1;
  }
  Globals globals;
  wl_registry* registry = wl_display_get_registry(display.get());
  wl_registry_add_listener(registry, &kRegistryListener, &globals);
  wl_display_roundtrip(display.get());
  if (globals.manager == nullptr) {
    std::fputs("kv-virtual-pointer: the compositor offers no virtual pointer\n", stderr);
    return 1;
  }
  zwlr_virtual_pointer_v1* pointer =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
  if (hold) {
    while (wl_display_dispatch(display.get()) >= 0) {
    }
    return 0;
  }
  MoveInSteps(display.get(), pointer, target);
  if (target.button != 0) Click(display.get(), pointer, target.button);
  zwlr_virtual_pointer_v1_destroy(pointer);
  zwlr_virtual_pointer_manager_v1_destroy(globals.manager);
  if (globals.seat != nullptr) wl_seat_destroy(globals.seat);
  wl_registry_destroy(registry);
  return wl_display_roundtrip(display.get()) >= 0 ? 0 : 1;
}
