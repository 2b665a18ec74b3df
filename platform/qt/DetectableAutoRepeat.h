// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the key releases that the windowing system makes up for a held key
// away from the program's windows, so that every release a window sees is one
// the player made.
//
// An X server repeats a held key as pairs of a release and a press with the
// same time stamp. Qt's xcb backend takes a release for a repeat only when the
// matching press has already been read from the server; when the press comes
// a moment later, the release reaches the window as a real one. The sound way
// out is to ask the server for detectable auto-repeat (an XKB per-client flag):
// it then sends only presses while a key is held and one release when it is
// let go. A server that refuses gets the client-side route instead.

#include <memory>

namespace kv {

enum class AutoRepeatRoute {
  // Not X11: on Wayland the toolkit makes the repeats itself and marks them;
  // the offscreen platform has no keyboard.
  Toolkit,
  // The X server sends no release while a key is held.
  ServerFlag,
  // Every release is held back until a marker, sent to the server after the
  // release arrived, has come back; a press of the same key with the same
  // time stamp before the marker shows the release to be a repeat, and it is
  // dropped.
  HeldRelease,
};

// Installed once, after the application object, for as long as the program
// runs. Requires a QGuiApplication.
class DetectableAutoRepeat {
 public:
  // ServerFlag asks the server and falls back on HeldRelease where it refuses;
  // HeldRelease takes the client-side route at once.
  explicit DetectableAutoRepeat(AutoRepeatRoute wanted = AutoRepeatRoute::ServerFlag);
  ~DetectableAutoRepeat();
  DetectableAutoRepeat(const DetectableAutoRepeat&) = delete;
  DetectableAutoRepeat& operator=(const DetectableAutoRepeat&) = delete;

  // The route in force.
  AutoRepeatRoute Route() const { return route_; }

 private:
  class HeldReleases;

  AutoRepeatRoute route_ = AutoRepeatRoute::Toolkit;
  std::unique_ptr<HeldReleases> heldReleases_;
};

}  // namespace kv
