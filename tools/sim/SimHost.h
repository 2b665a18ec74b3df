// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kervandal-sim's host of the game session. There is no window: the session
// keeps the captions, counts the beeps and draws onto its own surface, so the
// only thing left to do is to write an error that ends a handler where the
// game would show its error box.

#include <ostream>
#include <string>

#include "session/SessionHost.h"

namespace kv::sim {

class SimHost final : public SessionHost {
 public:
  explicit SimHost(std::ostream& err) : err_(err) {}

  void ShowCaption(CaptionId /*id*/, const std::string& /*text*/) override {}
  void ShowGameOver(Visibility /*visibility*/) override {}
  void ShowStartColour(Rgb /*colour*/) override {}
  void Beep() override {}
  void ApplyLayout() override {}
  void Present(const Rect& /*area*/) override {}
  // The error box adds a full stop to the message; so do we.
  void ShowError(const std::string& message) override { err_ << message << ".\n"; }

 private:
  std::ostream& err_;
};

}  // namespace kv::sim
