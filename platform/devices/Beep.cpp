// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/devices/Beep.h"

#include <QApplication>
#include <algorithm>

#ifdef KV_HAVE_CANBERRA
#include <canberra.h>

#include <array>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#endif

namespace kv {
namespace {

constexpr int kDesktopLevel = 100;

#ifdef KV_HAVE_CANBERRA
// The desktop's own bell sound, played by the sound server. The X bell alone
// is silent on Wayland desktops and on many X11 ones, which route it here too.
// Opening the connection and starting a sound each wait for the server's
// answer, so they run on a thread of their own: a slow or frozen server
// never holds up the game's ticks.
class DesktopBell {
 public:
  DesktopBell() {
    if (!SoundServerListening()) return;
    std::thread([this] { Serve(); }).detach();
  }

  // Hands the ring to the bell's thread and returns at once. Rings the
  // server cannot take in time are dropped beyond a few. Each keeps its own
  // volume: a change of volume between two rings never reaches back to the
  // one before.
  void Ring(int volumePercent) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (waiting_.size() < kMostWaiting) waiting_.push_back(volumePercent);
    }
    wake_.notify_one();
  }

 private:
  static constexpr std::size_t kMostWaiting = 3;

  struct Destroy {
    void operator()(ca_context* context) const { ca_context_destroy(context); }
  };
  using Context = std::unique_ptr<ca_context, Destroy>;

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

  static Context Open() {
    ca_context* made = nullptr;
    if (ca_context_create(&made) != CA_SUCCESS) return nullptr;
    Context context(made);
    // Only a sound server: straight ALSA would talk to the sound card from our
    // own thread and complain on stderr on machines without one.
    const bool opened =
        ca_context_set_driver(made, "pulse") == CA_SUCCESS &&
        ca_context_change_props(made, CA_PROP_APPLICATION_NAME, "Kervandal", CA_PROP_APPLICATION_ID,
                                "kervandal", CA_PROP_APPLICATION_ICON_NAME, "kervandal",
                                nullptr) == CA_SUCCESS &&
        ca_context_open(made) == CA_SUCCESS;
    if (!opened) return nullptr;
    return context;
  }

  // The bell's thread: opens the connection, then plays each ring as it
  // comes. A sound that cannot be played (no theme, a busy server, none at
  // all) is simply not heard.
  [[noreturn]] void Serve() {
    const Context context = Open();
    for (;;) {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return !waiting_.empty(); });
      const int volumePercent = waiting_.front();
      waiting_.pop_front();
      lock.unlock();
      if (context) Play(context.get(), volumePercent);
    }
  }

  static void Play(ca_context* context, int volumePercent) {
    const std::array<char, 16> decibels = Decibels(volumePercent);
    ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell-window-system", CA_PROP_EVENT_DESCRIPTION,
                    "Bell", CA_PROP_CANBERRA_VOLUME, decibels.data(), nullptr);
  }

  // libcanberra takes the volume as decibels from the desktop's level, in
  // text, and reads it back with strtod, in the locale the program runs in
  // (Qt sets the user's). So it is written by the same C library in the same
  // locale: a decimal comma where the user's numbers have one.
  static std::array<char, 16> Decibels(int volumePercent) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%.2f",
                  20.0 * std::log10(volumePercent / static_cast<double>(kDesktopLevel)));
    return text;
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<int> waiting_;
};

// Made on the first beep and kept: a machine without a sound server is asked
// once, not on every beep. Never destroyed: at exit its thread may still be
// waiting for a frozen server, and must find the bell where it was.
DesktopBell& TheDesktopBell() {
  static DesktopBell& bell = *new DesktopBell;
  return bell;
}
#endif

}  // namespace

void SystemBeep(int volumePercent) {
  if (volumePercent <= 0) return;
  const int volume = std::min(volumePercent, kDesktopLevel);
  if (volume == kDesktopLevel) QApplication::beep();
#ifdef KV_HAVE_CANBERRA
  TheDesktopBell().Ring(volume);
#endif
}

}  // namespace kv
