// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kervandal-sim's host of the game session. There is no window, so the only
// thing to do is to write an error that ends a handler where the game would
// show its error box.

#include <ostream>
#include <string>

#include "session/HeadlessHost.h"

namespace kv::sim {

class SimHost final : public HeadlessHost {
 public:
  explicit SimHost(std::ostream& err) : err_(err) {}

  // The error box adds a full stop to the message; so do we.
  void ShowError(const std::string& message) override { err_ << message << ".\n"; }

 private:
  std::ostream& err_;
};

}  // namespace kv::sim
