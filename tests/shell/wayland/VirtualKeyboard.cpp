// SPDX-License-Identifier: GPL-3.0-or-later
// kv-virtual-keyboard: presses and releases keys on a wlroots compositor
// (sway) in one burst, through the compositor's virtual-keyboard protocol.
//
//   kv-virtual-keyboard KEY...
//
// KEY is a key's name as XKB writes it (F2, Left, Return). The keyboard has
// one keymap, the default US one, handed over once and taken by the focused
// client before the first key; then every key is pressed and released in
// order, all sent at once, so that a game ticking every 20 ms sees them
// between two of its ticks. wtype cannot do that: it hands over a new keymap
// with keys it has not sent before, which the client compiles in the middle
// of the burst. Exits with 0 once the compositor has taken every key, 1 when
// it could not connect or lacks the protocol, 2 on wrong arguments.

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "virtual-keyboard-unstable-v1-client-protocol.h"

namespace {

// Long enough for a busy client to compile the keymap before the first key.
constexpr auto kKeymapSettles = std::chrono::milliseconds(300);

// XKB numbers its keys 8 above the kernel's codes, which the protocol takes.
constexpr xkb_keycode_t kXkbOffset = 8;

struct Globals {
  wl_seat* seat = nullptr;
  zwp_virtual_keyboard_manager_v1* manager = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t /*version*/) {
  auto* globals = static_cast<Globals*>(data);
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
    globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
    globals->manager = static_cast<zwp_virtual_keyboard_manager_v1*>(
        wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
  }
}

void OnGlobalRemoved(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

constexpr wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemoved};

std::uint32_t NowMs() {
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

struct ContextFree {
  void operator()(xkb_context* context) const { xkb_context_unref(context); }
};
struct KeymapFree {
  void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
using Keymap = std::unique_ptr<xkb_keymap, KeymapFree>;

Keymap DefaultKeymap() {
  const std::unique_ptr<xkb_context, ContextFree> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
  if (!context) return nullptr;
  const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
  return Keymap(
      xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

// The kernel's code of the key whose first level is the named key, or 0.
std::uint32_t KernelCode(xkb_keymap* keymap, const char* name) {
  const xkb_keysym_t wanted = xkb_keysym_from_name(name, XKB_KEYSYM_NO_FLAGS);
  if (wanted == XKB_KEY_NoSymbol) return 0;
  for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap); key <= xkb_keymap_max_keycode(keymap);
       ++key) {
    const xkb_keysym_t* symbols = nullptr;
    const int count = xkb_keymap_key_get_syms_by_level(keymap, key, 0, 0, &symbols);
    if (count == 1 && symbols[0] == wanted && key > kXkbOffset) return key - kXkbOffset;
  }
  return 0;
}

// Hands the keymap over through a memory file, as the protocol asks.
bool SendKeymap(zwp_virtual_keyboard_v1* keyboard, xkb_keymap* keymap) {
  const std::unique_ptr<char, decltype(&std::free)> text(
      xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1), &std::free);
  if (!text) return false;
  const std::size_t size = std::strlen(text.get()) + 1;
  const int file = memfd_create("kv-keymap", MFD_CLOEXEC);
  if (file < 0) return false;
  const bool written = write(file, text.get(), size) == static_cast<ssize_t>(size);
  if (written) {
    zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, file,
                                   static_cast<std::uint32_t>(size));
  }
  close(file);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: kv-virtual-keyboard KEY...\n", stderr);
    return 2;
  }
  const Keymap keymap = DefaultKeymap();
  if (!keymap) {
    std::fputs("kv-virtual-keyboard: no keymap\n", stderr);
    return 1;
  }
  std::vector<std::uint32_t> codes;
  for (int i = 1; i < argc; ++i) {
    codes.push_back(KernelCode(keymap.get(), argv[i]));
    if (codes.back() == 0) {
      std::fprintf(stderr, "kv-virtual-keyboard: no key named '%s'\n", argv[i]);
      return 2;
    }
  }
  const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(
      wl_display_connect(nullptr), &wl_display_disconnect);
  if (!display) {
    std::fputs("kv-virtual-keyboard: no Wayland display\n", stderr);
    return 1;
  }
  Globals globals;
  wl_registry* registry = wl_display_get_registry(display.get());
  wl_registry_add_listener(registry, &kRegistryListener, &globals);
  wl_display_roundtrip(display.get());
  if (globals.manager == nullptr || globals.seat == nullptr) {
    std::fputs("kv-virtual-keyboard: the compositor offers no virtual keyboard\n", stderr);
    return 1;
  }
  zwp_virtual_keyboard_v1* keyboard =
      zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.manager, globals.seat);
  if (!SendKeymap(keyboard, keymap.get())) return 1;
  // No modifier held: this makes the compositor take this keyboard as the
  // seat's, and hand its keymap to the focused client, before any key.
  zwp_virtual_keyboard_v1_modifiers(keyboard, 0, 0, 0, 0);
  wl_display_roundtrip(display.get());
  std::this_thread::sleep_for(kKeymapSettles);

  const std::uint32_t time = NowMs();
  for (const std::uint32_t code : codes) {
    zwp_virtual_keyboard_v1_key(keyboard, time, code, WL_KEYBOARD_KEY_STATE_PRESSED);
    zwp_virtual_keyboard_v1_key(keyboard, time, code, WL_KEYBOARD_KEY_STATE_RELEASED);
  }
  const bool taken = wl_display_roundtrip(display.get()) >= 0;
  zwp_virtual_keyboard_v1_destroy(keyboard);
  zwp_virtual_keyboard_manager_v1_destroy(globals.manager);
  wl_seat_destroy(globals.seat);
  wl_registry_destroy(registry);
  return taken && wl_display_roundtrip(display.get()) >= 0 ? 0 : 1;
}
