// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A host that shows no window: the session keeps the captions, counts the
// beeps and draws onto its own surface, so all that is left to a host without
// a window is what to do with an error that ends a handler.

#include <string>

#include "session/SessionHost.h"

namespace kv {

class HeadlessHost : public SessionHost {
 public:
  void ShowCaption(CaptionId /*id*/, const std::string& /*text*/) override {}
  void ShowGameOver(Visibility /*visibility*/) override {}
  void ShowStartColour(Rgb /*colour*/) override {}
  void Beep() override {}
  void ApplyLayout() override {}
  void Present(const Rect& /*area*/) override {}
};

}  // namespace kv
