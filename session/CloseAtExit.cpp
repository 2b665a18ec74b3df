// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/CloseAtExit.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace kv {

namespace {

// The open sessions, newest first. A plain pointer: exit() runs the handler
// among the destructors of static objects, and this list must outlast them.
// Only the thread that runs the game touches it.
CloseAtExit* openSessions = nullptr;
bool handlerRegistered = false;

}  // namespace

CloseAtExit::CloseAtExit(GameSession& session) : session_(session), next_(openSessions) {
  openSessions = this;
  if (!handlerRegistered) handlerRegistered = std::atexit(&CloseAtExit::CloseAll) == 0;
}

CloseAtExit::~CloseAtExit() {
  for (CloseAtExit** link = &openSessions; *link != nullptr; link = &(*link)->next_) {
    if (*link == this) {
      *link = next_;
      break;
    }
  }
}

void CloseAtExit::CloseAll() {
  for (CloseAtExit* entry = openSessions; entry != nullptr; entry = entry->next_) {
    // No window can show an error any more; the terminal, if any, is left.
    if (const std::optional<std::string> problem = entry->session_.CloseQuietly()) {
      std::fputs((*problem + ".\n").c_str(), stderr);
    }
  }
}

}  // namespace kv
