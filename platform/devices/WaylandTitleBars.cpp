// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/devices/WaylandTitleBars.h"

#include <wayland-client.h>

#include <cstdint>
#include <memory>
#include <string_view>

namespace kv {

namespace {

// The global through which a compositor offers to draw the windows' frames.
constexpr std::string_view kDecorationManager = "zxdg_decoration_manager_v1";

void OnGlobal(void* data, wl_registry* /*registry*/, std::uint32_t /*name*/, const char* interface,
              std::uint32_t /*version*/) {
  if (interface == kDecorationManager) *static_cast<bool*>(data) = true;
}

void OnGlobalRemove(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

constexpr wl_registry_listener kRegistryListener{.global = OnGlobal,
                                                 .global_remove = OnGlobalRemove};

struct DisplayDisconnect {
  void operator()(wl_display* display) const { wl_display_disconnect(display); }
};

struct RegistryDestroy {
  void operator()(wl_registry* registry) const { wl_registry_destroy(registry); }
};

}  // namespace

TitleBars WaylandTitleBars() {
  // The same display Qt connects to: the one WAYLAND_DISPLAY names. Where Qt
  // was handed a socket instead (WAYLAND_SOCKET, which it takes and unsets),
  // this may find no compositor and answers Program, the safe side.
  const std::unique_ptr<wl_display, DisplayDisconnect> display(wl_display_connect(nullptr));
  if (display == nullptr) return TitleBars::Program;
  const std::unique_ptr<wl_registry, RegistryDestroy> registry(
      wl_display_get_registry(display.get()));
  if (registry == nullptr) return TitleBars::Program;
  bool offered = false;
  if (wl_registry_add_listener(registry.get(), &kRegistryListener, &offered) != 0) {
    return TitleBars::Program;
  }
  // One round trip: the compositor sends every global before it answers.
  if (wl_display_roundtrip(display.get()) < 0) return TitleBars::Program;
  return offered ? TitleBars::Compositor : TitleBars::Program;
}

}  // namespace kv
