// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RoundWatching.h"

#include <memory>
#include <sstream>

#include "session/ScriptReader.h"

namespace kv {

// Plays a recording into a second game session, one script step at a time, and relays that
// session's output to the real window. The session has the RoundWatching object as its host, so
// its callbacks arrive here and are forwarded. Ticks do nothing once the session has failed or the
// script has finished.
SessionSetup WatchingSetup(const SessionSetup& game) {
  SessionSetup watching;
  watching.tileSheet = game.tileSheet;
  watching.tileSheetMissingFrom = game.tileSheetMissingFrom;
  return watching;
}

RoundWatching::RoundWatching(const SessionSetup& setup, const HallOfFameEntry& entry,
                             SessionHost& window)
    : window_(window),
      session_(setup, *this),
      player_(
          std::make_unique<ScriptReader>(std::make_unique<std::istringstream>(entry.recording))) {
  // Called in the body, once every member is built, because callbacks need window_.
  session_.Create();
}

void RoundWatching::Step(WatchPace pace) {
  if (Ended()) return;
  const int steps = pace == WatchPace::Fast ? kFastSteps : 1;
  // Finished() is tested before each step: a recording ending on the second of four fast steps
  // skips the other two.
  for (int step = 0; step < steps && !player_.Finished(); ++step) player_.Step(session_);
}

bool RoundWatching::Ended() const {
  return session_.Status() == Outcome::Failed || player_.Finished();
}

std::optional<std::string> RoundWatching::TakeError() {
  // Polling before an error exists leaves errorTold_ unset, so a later error is still reported.
  if (errorTold_ || !player_.Error()) return std::nullopt;
  errorTold_ = true;
  return Describe(*player_.Error());
}

void RoundWatching::ShowCaption(CaptionId id, const std::string& text) {
  window_.ShowCaption(id, text);
}

void RoundWatching::ShowGameOver(Visibility visibility) { window_.ShowGameOver(visibility); }

void RoundWatching::ShowStartColour(Rgb colour) { window_.ShowStartColour(colour); }

void RoundWatching::Beep() { window_.Beep(); }

void RoundWatching::Present(const Rect& area) { window_.Present(area); }

void RoundWatching::ShowError(const std::string& message) { window_.ShowError(message); }

}  // namespace kv
