// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Beep.h"

#include <QApplication>

#ifdef KV_HAVE_CANBERRA
#include <canberra.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#endif

namespace kv {
namespace {

#ifdef KV_HAVE_CANBERRA
// The desktop's own bell sound, played by the sound server. The X bell alone
// is silent on Wayland desktops and on many X11 ones, which route it here too.
class DesktopBell {
 public:
  DesktopBell() {
    if (!SoundServerListening()) return;
    ca_context* context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS) return;
    context_.reset(context);
    // Only a sound server: straight ALSA would talk to the sound card from our
    // own thread and complain on stderr on machines without one.
    const bool opened =
        ca_context_set_driver(context, "pulse") == CA_SUCCESS &&
        ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Kervandal",
                                CA_PROP_APPLICATION_ID, "kervandal", CA_PROP_APPLICATION_ICON_NAME,
                                "kervandal", nullptr) == CA_SUCCESS &&
        ca_context_open(context) == CA_SUCCESS;
    if (!opened) context_.reset();
  }

  // Hands the sound to the server and returns at once; a sound that cannot be
  // played (no theme, a busy server) is simply not heard.
  void Ring() {
    if (!context_) return;
    ca_context_play(context_.get(), 0, CA_PROP_EVENT_ID, "bell-window-system",
                    CA_PROP_EVENT_DESCRIPTION, "Bell", nullptr);
  }

 private:
  // A PulseAudio-compatible server (PipeWire's included) announces itself by
  // PULSE_SERVER or by its socket in the user's runtime folder. Without one,
  // the sound libraries are not even loaded.
  static bool SoundServerListening() {
    if (const char* server = std::getenv("PULSE_SERVER"); server != nullptr && *server != '\0') {
      return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') return false;
    std::error_code error;
    return std::filesystem::exists(std::string(runtime) + "/pulse/native", error);
  }

  struct Destroy {
    void operator()(ca_context* context) const { ca_context_destroy(context); }
  };
  std::unique_ptr<ca_context, Destroy> context_;
};

// Made on the first beep and kept: a machine without a sound server is asked
// once, not on every beep.
DesktopBell& TheDesktopBell() {
  static DesktopBell bell;
  return bell;
}
#endif

}  // namespace

void SystemBeep() {
  QApplication::beep();
#ifdef KV_HAVE_CANBERRA
  TheDesktopBell().Ring();
#endif
}

}  // namespace kv
