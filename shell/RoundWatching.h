// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hall-of-fame round watched in the game window: a game of its own, made
// from the round's recording and played at the window's pace, which the
// window shows in place of the player's game meanwhile. Nothing of it reaches
// the player's game: it has no score file, no hall of fame and no recording,
// and the window hands the player's game no tick and no key while it lasts.

#include <cstdint>
#include <optional>
#include <string>

#include "session/GameSession.h"
#include "session/HallOfFame.h"
#include "session/ReplayPlayer.h"
#include "session/SessionHost.h"
#include "session/SessionSetup.h"

namespace kv {

// How fast a watched round goes: as it was played, or several of its ticks
// on each of the window's.
enum class WatchPace { AsPlayed, Fast };

// The setup of a watched round's game: the player's tile sheet, and none of
// the player's files.
SessionSetup WatchingSetup(const SessionSetup& game);

class RoundWatching final : public SessionHost {
 public:
  // The steps a tick takes at the fast pace.
  static constexpr int kFastSteps = 4;

  // Makes the watched game and shows it through window: its captions, the
  // Game Over overlay, what each tick drew, the bell and its errors, but not
  // its layout, which is the window's own. The window must outlive this.
  RoundWatching(const SessionSetup& setup, const HallOfFameEntry& entry, SessionHost& window);

  // One tick of the window's timer.
  void Step(WatchPace pace);
  // The recording has run to its end, or to a bad line, or the game could not
  // be made: its last frame stays.
  bool Ended() const;
  // Why the recording stopped early, once it has; told once.
  std::optional<std::string> TakeError();

  const GameSession& Session() const { return session_; }

  // kv::SessionHost: all but the layout go to the window.
  void ShowCaption(CaptionId id, const std::string& text) override;
  void ShowGameOver(Visibility visibility) override;
  void ShowStartColour(Rgb colour) override;
  void Beep() override;
  void ApplyLayout() override {}
  void Present(const Rect& area) override;
  void ShowError(const std::string& message) override;

 private:
  SessionHost& window_;
  GameSession session_;
  ReplayPlayer player_;
  bool errorTold_ = false;
};

}  // namespace kv
