// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A session host without a window that keeps the errors shown to the player,
// and can run more of the game while "showing" one, as the window's error box
// does with its own event loop.

#include <functional>
#include <string>
#include <vector>

#include "session/HeadlessHost.h"

namespace kv::test {

class ErrorListHost final : public HeadlessHost {
 public:
  std::vector<std::string> errors;
  std::function<void()> whileErrorShows;

  void ShowError(const std::string& message) override {
    errors.push_back(message);
    if (whileErrorShows) whileErrorShows();
  }
};

}  // namespace kv::test
