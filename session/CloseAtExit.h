// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game still open when the program ends through exit() is closed quietly:
// its recording is finished and its best score saved. The toolkit ends the
// program that way when its connection to the display breaks ("The X11
// connection broke"), and then neither the window's close nor anything below
// the event loop runs.

#include "session/GameSession.h"

namespace kv {

class CloseAtExit {
 public:
  // The session must outlive this object; it is closed at exit only while
  // this object lives.
  explicit CloseAtExit(GameSession& session);
  CloseAtExit(const CloseAtExit&) = delete;
  CloseAtExit& operator=(const CloseAtExit&) = delete;
  ~CloseAtExit();

 private:
  static void CloseAll();

  GameSession& session_;
  CloseAtExit* next_ = nullptr;
};

}  // namespace kv
