// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a game session asks of whoever shows it: the game window, or the
// headless runner that shows nothing but its errors. The session keeps the
// state, the pictures, the window's drawing surface and the captions itself;
// a host only mirrors what changed.

#include <cstdint>
#include <string>

#include "game/GameHost.h"
#include "platform/Image.h"
#include "session/WindowCaptions.h"

namespace kv {

class SessionHost {
 public:
  virtual ~SessionHost() = default;

  // Called only when a caption, the overlay's visibility or START's colour
  // actually changes.
  virtual void ShowCaption(CaptionId id, const std::string& text) = 0;
  virtual void ShowGameOver(Visibility visibility) = 0;
  virtual void ShowStartColour(Rgb colour) = 0;

  virtual void Beep() = 0;

  // The creation handler's second step: the window fixes its own geometry.
  virtual void ApplyLayout() = 0;

  // `area` of the session's surface shows a new picture. A tick's present
  // calls it once for each rectangle that changed: the old and new places of
  // the actors that moved, or the whole play area on the first tick and after
  // START. The fall burst never needs showing: the same tick covers it.
  virtual void Present(const Rect& area) = 0;

  // An error that ended a handler, without the final full stop.
  virtual void ShowError(const std::string& message) = 0;

  // At game over, when the round that ended stands in the hall of fame as
  // the entry with this id. A host without a hall of fame has nothing to do.
  virtual void RoundEnteredHallOfFame(std::int64_t /*id*/) {}
};

}  // namespace kv
