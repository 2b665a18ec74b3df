// SPDX-License-Identifier: GPL-3.0-or-later
// kv-virtual-keyboard: presses and releases keys on a wlroots compositor
// (sway) in one burst, through the compositor's virtual-keyboard protocol.
//
//   kv-virtual-keyboard KEY...
//   kv-virtual-keyboard --released-as NAME KEY...
//   kv-virtual-keyboard --layout LAYOUTS KEY...
//
// KEY is a key's name as XKB writes it on a US keyboard (F2, Left, Return,
// comma), after any modifiers held around it (ctrl+q, shift+F1, alt+F4). The
// keyboard has one keymap, the default US one, handed over once and taken by
// the focused client before the first key; then every key is pressed and
// released in order, all sent at once, so that a game ticking every 20 ms
// sees them between two of its ticks. wtype cannot do that: it hands over a
// new keymap with keys it has not sent before, which the client compiles in
// the middle of the burst.
//
// With --released-as, a keymap that names the key NAME is handed over
// between each key's press and its release, and the US one again after the
// release: what a second keyboard, a switched layout or wtype's keymaps do to
// a key that is down, one key at a time.
//
// With --layout, the keymap handed over is that of the XKB layouts named
// ("ru", or "ru,us" for Russian with US beside it), the first one active,
// and each KEY is the key at that name's place on a US keyboard: under "ru",
// ctrl+q holds Ctrl and presses the key the Russian layout calls Й. So a
// test types on the same physical keys whatever the layout calls them.
//
// Exits with 0 once the compositor has taken every key, 1 when it could not
// connect or lacks the protocol, 2 on wrong arguments.

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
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

// The keymap of the XKB layouts named, comma-separated, on a PC keyboard;
// null when one of them is no layout.
Keymap LayoutKeymap(const char* layouts) {
  const std::unique_ptr<xkb_context, ContextFree> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
  if (!context) return nullptr;
  const xkb_rule_names names{"evdev", "pc105", layouts, "", ""};
  return Keymap(xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

Keymap DefaultKeymap() { return LayoutKeymap("us"); }

// The default keymap's components, with the key of the given XKB code
// carrying the keysym named instead of its own.
Keymap RenamingKeymap(xkb_keymap* keymap, std::uint32_t code, const char* keysym) {
  const char* keyName = xkb_keymap_key_get_name(keymap, code + kXkbOffset);
  if (keyName == nullptr || xkb_keysym_from_name(keysym, XKB_KEYSYM_NO_FLAGS) == XKB_KEY_NoSymbol) {
    return nullptr;
  }
  const std::string text =
      std::string("xkb_keymap {\n") + "  xkb_keycodes { include \"evdev+aliases(qwerty)\" };\n" +
      "  xkb_types { include \"complete\" };\n" + "  xkb_compat { include \"complete\" };\n" +
      "  xkb_symbols { include \"pc+us+inet(evdev)\"\n" + "    key <" + keyName + "> { [ " +
      keysym + " ] };\n  };\n};\n";
  const std::unique_ptr<xkb_context, ContextFree> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
  if (!context) return nullptr;
  return Keymap(xkb_keymap_new_from_string(context.get(), text.c_str(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                           XKB_KEYMAP_COMPILE_NO_FLAGS));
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

// The modifiers a KEY may hold, by the name before its "+": the key held (the
// left one) and XKB's name of the modifier it sets.
struct Modifier {
  std::string_view name;
  const char* key;
  const char* modifier;
};
constexpr std::array<Modifier, 3> kModifiers{{{"ctrl", "Control_L", XKB_MOD_NAME_CTRL},
                                              {"shift", "Shift_L", XKB_MOD_NAME_SHIFT},
                                              {"alt", "Alt_L", XKB_MOD_NAME_ALT}}};

// One KEY of the command line: the kernel codes of the modifiers held around
// it, in the order they are pressed, what they set in the keymap handed over,
// and the key's own code (0 when a name is no key's).
struct Chord {
  std::vector<std::uint32_t> held;
  xkb_mod_mask_t heldMask = 0;
  std::uint32_t code = 0;
};

// The mask of the named modifier in the keymap, or 0.
xkb_mod_mask_t ModifierMask(xkb_keymap* keymap, const char* modifier) {
  const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap, modifier);
  return index < 32 ? xkb_mod_mask_t{1} << index : 0;
}

// The chord a KEY names ("ctrl+q"), its keys found by their names on a US
// keyboard (places), its modifiers' mask in the keymap handed over.
Chord ReadChord(const std::string& text, xkb_keymap* places, xkb_keymap* keymap) {
  Chord chord;
  std::size_t start = 0;
  for (std::size_t plus = text.find('+'); plus != std::string::npos; plus = text.find('+', start)) {
    const std::string_view name = std::string_view(text).substr(start, plus - start);
    const auto* modifier = std::find_if(kModifiers.begin(), kModifiers.end(),
                                        [&](const Modifier& known) { return known.name == name; });
    if (modifier == kModifiers.end()) return {};
    chord.held.push_back(KernelCode(places, modifier->key));
    const xkb_mod_mask_t mask = ModifierMask(keymap, modifier->modifier);
    if (chord.held.back() == 0 || mask == 0) return {};
    chord.heldMask |= mask;
    start = plus + 1;
  }
  chord.code = KernelCode(places, text.substr(start).c_str());
  return chord;
}

// What the command line asks for: the keys, and the name their releases
// get or the layouts they are typed on, if any.
struct Request {
  std::vector<Chord> chords;
  const char* releasedAs = nullptr;
  const char* layouts = nullptr;
  int firstKey = 1;
};

// The option before the keys; exits with 2, saying why, on wrong arguments.
Request ReadOptions(int argc, char** argv) {
  Request request;
  if (argc > 2 && std::strcmp(argv[1], "--released-as") == 0) {
    request.releasedAs = argv[2];
    request.firstKey = 3;
  } else if (argc > 2 && std::strcmp(argv[1], "--layout") == 0) {
    request.layouts = argv[2];
    request.firstKey = 3;
  }
  if (request.firstKey >= argc) {
    std::fputs("usage: kv-virtual-keyboard [--released-as NAME | --layout LAYOUTS] KEY...\n",
               stderr);
    std::exit(2);
  }
  return request;
}

// The keys after the option; exits with 2, saying why, on a name that is no
// key's.
void ReadKeys(int argc, char** argv, xkb_keymap* places, xkb_keymap* keymap, Request& request) {
  for (int i = request.firstKey; i < argc; ++i) {
    request.chords.push_back(ReadChord(argv[i], places, keymap));
    if (request.chords.back().code == 0) {
      std::fprintf(stderr, "kv-virtual-keyboard: no key named '%s'\n", argv[i]);
      std::exit(2);
    }
  }
}

void SendKey(zwp_virtual_keyboard_v1* keyboard, std::uint32_t time, std::uint32_t code,
             wl_keyboard_key_state state) {
  zwp_virtual_keyboard_v1_key(keyboard, time, code, state);
}

// The compositor takes the modifiers from what it is told, not from the
// keys; the first layout stays the active one.
void SendModifiers(zwp_virtual_keyboard_v1* keyboard, xkb_mod_mask_t held) {
  zwp_virtual_keyboard_v1_modifiers(keyboard, held, 0, 0, 0);
}

// Presses the chord's modifiers and its key and releases them the other way
// round; with a name for the releases, the key's release comes under a
// keymap that gives it that name.
bool SendChord(zwp_virtual_keyboard_v1* keyboard, xkb_keymap* keymap, const Request& request,
               const Chord& chord, std::uint32_t time) {
  for (const std::uint32_t held : chord.held) {
    SendKey(keyboard, time, held, WL_KEYBOARD_KEY_STATE_PRESSED);
  }
  if (chord.heldMask != 0) SendModifiers(keyboard, chord.heldMask);
  SendKey(keyboard, time, chord.code, WL_KEYBOARD_KEY_STATE_PRESSED);
  if (request.releasedAs != nullptr) {
    const Keymap renaming = RenamingKeymap(keymap, chord.code, request.releasedAs);
    if (!renaming || !SendKeymap(keyboard, renaming.get())) return false;
  }
  SendKey(keyboard, time, chord.code, WL_KEYBOARD_KEY_STATE_RELEASED);
  if (request.releasedAs != nullptr && !SendKeymap(keyboard, keymap)) return false;
  for (auto held = chord.held.rbegin(); held != chord.held.rend(); ++held) {
    SendKey(keyboard, time, *held, WL_KEYBOARD_KEY_STATE_RELEASED);
  }
  if (chord.heldMask != 0) SendModifiers(keyboard, 0);
  return true;
}

// Hands the keymap over on a keyboard of its own and sends every key; 0 once
// the compositor has taken them all.
int Type(xkb_keymap* keymap, const Request& request) {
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
  if (!SendKeymap(keyboard, keymap)) return 1;
  // No modifier held: this makes the compositor take this keyboard as the
  // seat's, and hand its keymap to the focused client, before any key.
  SendModifiers(keyboard, 0);
  wl_display_roundtrip(display.get());
  std::this_thread::sleep_for(kKeymapSettles);

  const std::uint32_t time = NowMs();
  bool taken = true;
  for (const Chord& chord : request.chords) {
    taken = taken && SendChord(keyboard, keymap, request, chord, time);
  }
  taken = taken && wl_display_roundtrip(display.get()) >= 0;
  zwp_virtual_keyboard_v1_destroy(keyboard);
  zwp_virtual_keyboard_manager_v1_destroy(globals.manager);
  wl_seat_destroy(globals.seat);
  wl_registry_destroy(registry);
  return taken && wl_display_roundtrip(display.get()) >= 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Request request = ReadOptions(argc, argv);
  const Keymap places = DefaultKeymap();
  if (!places) {
    std::fputs("kv-virtual-keyboard: no keymap\n", stderr);
    return 1;
  }
  const Keymap layouts = request.layouts == nullptr ? nullptr : LayoutKeymap(request.layouts);
  if (request.layouts != nullptr && !layouts) {
    std::fprintf(stderr, "kv-virtual-keyboard: no keymap of the layouts '%s'\n", request.layouts);
    return 2;
  }
  xkb_keymap* keymap = layouts ? layouts.get() : places.get();
  ReadKeys(argc, argv, places.get(), keymap, request);
  return Type(keymap, request);
}
