// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes every key release a window sees one the player made, and loses none
// the player made, however long a key is held.
//
// An X server repeats a held key as pairs of a release and a press with the
// same time stamp, unless the client asks for detectable auto-repeat (an XKB
// per-client flag): it then sends only presses while a key is held and one
// release when it is let go. Xvfb, Xorg and XWayland all grant the flag. Qt's
// xcb backend does not know of it: it marks a release as a repeat whenever the
// next event it has read is a press of the same key with the same time stamp.
// With the flag on, such a pair is a real release and a real press in the same
// millisecond, as scripted input and input remappers send them, so the mark
// is taken off again. On Wayland the toolkit makes the repeats itself and
// marks exactly those.

#include <memory>

namespace kv {

enum class AutoRepeatRoute {
  // Not X11, or an X server without the flag: the toolkit's marks stand. On
  // Wayland they are exact; the offscreen platform has no keyboard.
  Toolkit,
  // The X server sends no release while a key is held, so every release is
  // the player's.
  ServerFlag,
};

// Installed once, after the application object, for as long as the program
// runs. Requires a QGuiApplication.
class DetectableAutoRepeat {
 public:
  DetectableAutoRepeat();
  ~DetectableAutoRepeat();
  DetectableAutoRepeat(const DetectableAutoRepeat&) = delete;
  DetectableAutoRepeat& operator=(const DetectableAutoRepeat&) = delete;

 private:
  class RealReleases;

  AutoRepeatRoute route_ = AutoRepeatRoute::Toolkit;
  std::unique_ptr<RealReleases> realReleases_;
};

}  // namespace kv
