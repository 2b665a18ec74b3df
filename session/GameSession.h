// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game as the game window runs it, without the window: the state, the four
// pictures, the window's drawing surface and its captions, and the handlers
// (creation, tick, key release, START, close) with their steps in the game's
// fixed order. The game window and kervandal-sim both drive a GameSession;
// each supplies a SessionHost for what only it can do.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/GameHost.h"
#include "game/GameState.h"
#include "platform/Image.h"
#include "render/GamePictures.h"
#include "render/WindowSurface.h"
#include "session/ClientArea.h"
#include "session/HallOfFameFile.h"
#include "session/LiveRound.h"
#include "session/SessionHost.h"
#include "session/SessionRecorder.h"
#include "session/SessionSetup.h"
#include "session/WindowCaptions.h"

namespace kv {

// Whether a handler ran to its end.
enum class Outcome { Done, Failed };

class GameSession final : public GameHost {
 public:
  // The host must outlive the session. Nothing runs until Create().
  GameSession(SessionSetup setup, SessionHost& host);
  // A session whose host comes after it: the program owns its game, and the
  // game window, made over it, names itself its host before Create(). Until
  // then, and once the host has handed it back, the session shows nothing.
  explicit GameSession(SessionSetup setup);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // The creation handler. An error is shown through the host and skips the
  // steps after it; the program is then meant to end with a failure.
  void Create();
  // From now on host shows the session; nullptr when the host goes before
  // the session. The host must stay until it is replaced.
  void SetHost(SessionHost* host);
  // The close handler: releases the pictures, then writes the best score.
  // Nothing of the game runs after it.
  void Close();
  // The close of a program that ends without its windows: finishes the
  // recording and writes the best score, showing nothing; once creation has
  // succeeded, and only once. Returns what went wrong, if anything.
  std::optional<std::string> CloseQuietly();

  void Tick();
  void HandleKeyRelease(std::uint16_t key);
  void Start();

  // From now on, until the close, every tick, key release and START that
  // reaches the rules is recorded into sink, after the best score as it is
  // now. A write error is shown through the host once; the game then goes on
  // without recording.
  void Record(std::unique_ptr<RecordSink> sink);

  // Writes the best score to the score file now. Throws WriteError; there
  // must be a score file.
  void SaveHiscore();
  // Writes a best score that the score file does not hold yet, if there is a
  // score file and the game has started; a failure is left for the close to
  // report. For a request to save that comes from outside the game.
  void SaveNewHiscore();

  // The name the rounds that start from now on enter the hall of fame under.
  void SetPlayerName(std::string name) { playerName_ = std::move(name); }
  // The hall of fame that the rounds enter, or nullptr for a game without
  // one. Its problems are the session's only trace of a failed write: none
  // of them is an error of the game.
  HallOfFameFile* HallOfFameStore() { return hallOfFame_ ? &*hallOfFame_ : nullptr; }

  // Fills the whole surface, which shows this until the first tick.
  void ClearSurface(Rgb ground) { surface_.Fill(ground); }

  // Failed once creation, or the write of the best score at close, failed.
  Outcome Status() const { return status_; }
  bool Closed() const { return closed_; }
  bool HasScoreFile() const { return setup_.scoreFile.has_value(); }

  const GameState& State() const { return state_; }
  GameState& MutableState() { return state_; }
  const GamePictures& Pictures() const { return pictures_; }
  // The window's drawing surface: its play area shows the frame once a tick
  // has presented it.
  const WindowSurface& Surface() const { return surface_; }
  const WindowCaptions& Captions() const { return captions_; }
  std::int64_t Ticks() const { return ticks_; }
  std::int64_t Beeps() const { return beeps_; }

  // kv::GameHost: what the rules ask of the window.
  void SetScoreCaption(const std::string& text) override;
  void SetHiscoreCaption(const std::string& text) override;
  void SetStageCaption(const std::string& text) override;
  void SetGameOverVisibility(Visibility visibility) override;
  void SetGameOverCaption(const std::string& text) override;
  void SetStartColour(kv::Rgb rgb) override;
  void Beep() override;
  void SetPenWidth(int width) override { surface_.SetPenWidth(width); }
  void SetPenColour(kv::Rgb rgb) override { surface_.SetPenColour(rgb); }
  void MoveTo(std::int32_t x, std::int32_t y) override { surface_.MoveTo(x, y); }
  // No presenting of its own: the same tick's PresentFrame covers the burst
  // before anything shows it.
  void LineTo(std::int32_t x, std::int32_t y) override { surface_.LineTo(x, y); }
  void RenderBackground() override;
  void CopyBackground() override;
  void DrawActors() override;
  void PresentFrame() override;

 private:
  void CreationSteps();
  void LoadHiscore();
  Image LoadTileSheet() const;
  // After a tick: writes a new best score when the setup asks for writes as
  // it is reached and the last write is long enough ago.
  void SaveNewHiscoreWhenDue();
  void ShowCaption(CaptionId id, std::string& shown, const std::string& text);
  // Runs a handler's steps; an error that leaves them goes to the host.
  Outcome Run(const std::function<void()>& steps);
  // Passes what reached the rules on to the recorder, if there is one.
  void ToRecorder(const std::function<void(SessionRecorder&)>& step);

  // How a round in the hall of fame's sight ends.
  enum class RoundEnd { GameOver, NewRound, Close };
  // After a tick: the round's entry written soon after a stage clear, as a
  // new best score is, and its end at game over.
  void FollowRoundAfterTick();
  // Puts the round's entry as it stands, if it may enter; whether it stands
  // in the table now.
  bool PutRoundEntry(LiveRound& round);
  // The last entry and the count of a round that ends.
  void EndRound(RoundEnd end);
  std::int64_t NextRoundId();

  SessionSetup setup_;
  // Never null: a session without a host of its own shows nothing.
  SessionHost* host_;
  GameState state_;
  GamePictures pictures_;
  WindowSurface surface_{kClientWidth, kClientHeight};
  WindowCaptions captions_;
  std::unique_ptr<SessionRecorder> recorder_;
  Outcome status_ = Outcome::Done;
  bool closed_ = false;
  bool created_ = false;
  bool ticking_ = false;
  std::int64_t ticks_ = 0;
  std::int64_t beeps_ = 0;
  // The best score as the score file holds it, as far as the session knows.
  std::int32_t storedHiscore_ = 0;
  // The tick of the last write during play, if any.
  std::optional<std::int64_t> lastWriteTick_;
  // A write during play failed: the rest wait for the close, which reports it.
  bool playWritesFailed_ = false;
  std::optional<HallOfFameFile> hallOfFame_;
  std::string playerName_;
  // The round in play, while there is a hall of fame to enter.
  std::optional<LiveRound> round_;
  std::int64_t lastRoundId_ = 0;
  // The tick of the round's last entry written during play, if any.
  std::optional<std::int64_t> lastEntryTick_;
};

}  // namespace kv
