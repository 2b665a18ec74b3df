// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/devices/InputDeviceWatch.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/input.h>
#include <linux/major.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstddef>
#include <utility>

namespace kv {

namespace {

constexpr unsigned kBitsPerWord = sizeof(unsigned long) * CHAR_BIT;

constexpr std::size_t WordsFor(unsigned highestCode) { return highestCode / kBitsPerWord + 1; }

// What a device reports, as the kernel's bit sets: the kinds of event, the
// keys and buttons, the absolute axes.
struct Capabilities {
  std::array<unsigned long, WordsFor(EV_MAX)> kinds{};
  std::array<unsigned long, WordsFor(KEY_MAX)> buttons{};
  std::array<unsigned long, WordsFor(ABS_MAX)> axes{};
};

template <std::size_t Size>
bool Has(const std::array<unsigned long, Size>& bits, unsigned code) {
  return ((bits[code / kBitsPerWord] >> (code % kBitsPerWord)) & 1UL) != 0;
}

template <std::size_t Size>
bool AnyOf(const std::array<unsigned long, Size>& bits, unsigned first, unsigned last) {
  for (unsigned code = first; code <= last; ++code) {
    if (Has(bits, code)) return true;
  }
  return false;
}

template <std::size_t Size>
bool ReadBits(int device, unsigned kind, std::array<unsigned long, Size>& bits) {
  return ioctl(device, EVIOCGBIT(kind, sizeof(bits)), bits.data()) >= 0;
}

bool CanBeGameController(const Capabilities& device) {
  const bool buttons = Has(device.kinds, EV_KEY);
  if (buttons && (AnyOf(device.buttons, BTN_JOYSTICK, BTN_DIGI - 1) ||
                  AnyOf(device.buttons, BTN_DPAD_UP, BTN_DPAD_RIGHT) ||
                  AnyOf(device.buttons, BTN_TRIGGER_HAPPY1, BTN_TRIGGER_HAPPY40))) {
    return true;
  }
  if (!Has(device.kinds, EV_ABS)) return false;
  // A pad's accelerometer and gyroscope come as a device of their own, beside
  // the pad's buttons; so does a laptop's.
  const bool motionSensor =
      !buttons &&
      ((Has(device.axes, ABS_X) && Has(device.axes, ABS_Y) && Has(device.axes, ABS_Z)) ||
       (Has(device.axes, ABS_RX) && Has(device.axes, ABS_RY) && Has(device.axes, ABS_RZ)));
  return !motionSensor && AnyOf(device.axes, ABS_RX, ABS_PRESSURE - 1);
}

// Opened without waiting, so that nothing a node stands for can hold up the
// program; read only for its capabilities.
bool NodeCanBeGameController(const std::string& path) {
  if (!IsInputDevice(path)) return false;
  const int device = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (device < 0) return false;
  Capabilities capabilities;
  const bool read = ReadBits(device, 0, capabilities.kinds) &&
                    ReadBits(device, EV_KEY, capabilities.buttons) &&
                    ReadBits(device, EV_ABS, capabilities.axes);
  close(device);
  return read && CanBeGameController(capabilities);
}

// SDL reads pads from the event devices; the other nodes (js*, mouse*)
// stand for the same devices.
bool IsEventNode(const std::string& name) { return name.rfind("event", 0) == 0; }

}  // namespace

bool IsInputDevice(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode) &&
         major(info.st_rdev) == INPUT_MAJOR;
}

std::unique_ptr<InputDeviceWatch> InputDeviceWatch::Over(const std::string& folder) {
  const int inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (inotify < 0) return nullptr;
  // A node comes with rights only root has, which udev then widens for the
  // player (IN_ATTRIB), or is moved into place.
  if (inotify_add_watch(inotify, folder.c_str(), IN_CREATE | IN_ATTRIB | IN_MOVED_TO) < 0) {
    close(inotify);
    return nullptr;
  }
  // Watched first, then listed, so that no device slips in between.
  std::unique_ptr<InputDeviceWatch> watch(new InputDeviceWatch(inotify, folder));
  watch->LookAtAll();
  return watch;
}

InputDeviceWatch::InputDeviceWatch(int inotify, std::string folder)
    : inotify_(inotify), folder_(std::move(folder)) {}

InputDeviceWatch::~InputDeviceWatch() { close(inotify_); }

bool InputDeviceWatch::PadMayBeThere() {
  alignas(inotify_event) std::array<char, 4096> buffer;
  while (!found_) {
    const ssize_t length = read(inotify_, buffer.data(), buffer.size());
    if (length <= 0) break;
    for (ssize_t at = 0; at < length && !found_;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if ((event->mask & IN_Q_OVERFLOW) != 0) {
        LookAtAll();
      } else if ((event->mask & IN_IGNORED) != 0) {
        // The folder went, and its watch with it: no longer can a pad be
        // told from none.
        found_ = true;
      } else if (event->len > 0) {
        LookAt(event->name);
      }
    }
  }
  return found_;
}

void InputDeviceWatch::LookAtAll() {
  DIR* folder = opendir(folder_.c_str());
  if (folder == nullptr) {
    found_ = true;
    return;
  }
  while (const dirent* entry = readdir(folder)) {
    LookAt(entry->d_name);
    if (found_) break;
  }
  closedir(folder);
}

void InputDeviceWatch::LookAt(const std::string& name) {
  if (IsEventNode(name) && NodeCanBeGameController(folder_ + "/" + name)) found_ = true;
}

}  // namespace kv
