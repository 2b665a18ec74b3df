// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/GameSession.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "game/Controls.h"
#include "game/RoundStart.h"
#include "game/ScoreFile.h"
#include "game/Terrain.h"
#include "game/Tick.h"
#include "platform/Bmp.h"
#include "platform/Errors.h"
#include "platform/FileLocations.h"
#include "session/HeadlessHost.h"
#include "session/StateJson.h"

namespace kv {

namespace {

// A new best score goes to disk at most once in this many ticks (a second at
// the window's 20 ms): a round that raises it stage after stage writes no
// more often, and a new best waits no longer.
constexpr std::int64_t kTicksBetweenWrites = 50;

// The host of a session that nobody shows: before its window exists, and
// after the window has gone while the program still closes the game.
class ShownNowhere final : public HeadlessHost {
 public:
  void ShowError(const std::string& /*message*/) override {}
};

SessionHost& Nowhere() {
  static ShownNowhere host;
  return host;
}

}  // namespace

GameSession::GameSession(SessionSetup setup, SessionHost& host)
    : setup_(std::move(setup)), host_(&host), playerName_(setup_.playerName) {
  if (setup_.hallOfFameFile) hallOfFame_.emplace(*setup_.hallOfFameFile);
}

GameSession::GameSession(SessionSetup setup) : GameSession(std::move(setup), Nowhere()) {}

void GameSession::SetHost(SessionHost* host) { host_ = host != nullptr ? host : &Nowhere(); }

void GameSession::Create() {
  if (Run([this] { CreationSteps(); }) == Outcome::Failed) {
    status_ = Outcome::Failed;
  } else {
    created_ = true;
  }
}

void GameSession::CreationSteps() {
  state_.hiscore = 0;
  host_->ApplyLayout();
  state_.playing = false;
  LoadHiscore();
  pictures_.AdoptTileSheet(LoadTileSheet());
  pictures_.BuildTileMask();
  BuildTerrain(state_);
  pictures_.CreateBackground(state_.grid);
  pictures_.CreateFrame();
}

Image GameSession::LoadTileSheet() const {
  try {
    return LoadBmp(setup_.tileSheet);
  } catch (const FileOpenError& error) {
    if (setup_.tileSheetMissingFrom.empty()) throw;
    std::string message = error.what();
    for (const std::string& place : setup_.tileSheetMissingFrom) {
      message += "; not at \"" + place + "\" either";
    }
    throw FileOpenError(message);
  }
}

void GameSession::LoadHiscore() {
  if (setup_.scoreFile) {
    kv::LoadHiscore(state_, *setup_.scoreFile);
  } else {
    state_.hiscore = setup_.startingHiscore;
  }
  storedHiscore_ = state_.hiscore;
}

void GameSession::Record(std::unique_ptr<RecordSink> sink) {
  recorder_ = std::make_unique<SessionRecorder>(std::move(sink));
  ToRecorder([this](SessionRecorder& recorder) { recorder.Begin(state_.hiscore); });
}

void GameSession::Close() {
  if (closed_) return;
  closed_ = true;
  EndRound(RoundEnd::Close);
  ToRecorder([this](SessionRecorder& recorder) { recorder.Finish(StateJson(*this)); });
  recorder_.reset();
  const Outcome saved = Run([this] {
    pictures_.Release();
    if (setup_.scoreFile) SaveHiscore();
  });
  if (saved == Outcome::Failed) status_ = Outcome::Failed;
}

std::optional<std::string> GameSession::CloseQuietly() {
  // A game whose creation did not end well (its error box may still be
  // open) leaves the score file as it was, as the program does then.
  if (closed_ || !created_) return std::nullopt;
  closed_ = true;
  EndRound(RoundEnd::Close);
  try {
    if (recorder_) recorder_->Finish(StateJson(*this));
  } catch (const std::exception&) {
    // The recording keeps its whole lines; the best score matters more.
  }
  recorder_.reset();
  if (!setup_.scoreFile) return std::nullopt;
  try {
    SaveHiscore();
    return std::nullopt;
  } catch (const std::exception& error) {
    status_ = Outcome::Failed;
    return error.what();
  }
}

void GameSession::Tick() {
  // The tick never yields, so the only way back in is through the error box
  // of a tick that failed; a failing tick must not stack error boxes.
  if (closed_ || ticking_) return;
  ticking_ = true;
  Run([this] {
    GameTick(state_, *this);
    ++ticks_;
  });
  ticking_ = false;
  SaveNewHiscoreWhenDue();
  FollowRoundAfterTick();
  // After the tick has ended, so that ticks go on behind the error box of a
  // failed write.
  ToRecorder([](SessionRecorder& recorder) { recorder.Tick(); });
}

void GameSession::HandleKeyRelease(std::uint16_t key) {
  if (closed_) return;
  Run([this, key] { kv::HandleKeyRelease(state_, *this, key); });
  if (round_) round_->AfterKeyRelease(key, state_);
  ToRecorder([key](SessionRecorder& recorder) { recorder.HandleKeyRelease(key); });
}

void GameSession::Start() {
  if (closed_) return;
  // A START over a round in play ends that round.
  EndRound(RoundEnd::NewRound);
  // The round's recording begins with the best score and the generator as
  // START finds them.
  std::optional<LiveRound> round;
  if (hallOfFame_ && created_) round.emplace(NextRoundId(), playerName_, state_);
  Run([this] { StartRound(state_, *this); });
  ToRecorder([](SessionRecorder& recorder) { recorder.Start(); });
  if (!round) return;
  round->AfterStart(state_);
  round_ = std::move(round);
  lastEntryTick_.reset();
}

std::int64_t GameSession::NextRoundId() {
  // Two STARTs within the same microsecond, or a clock set back, still give
  // rounds ids of their own.
  lastRoundId_ = std::max(setup_.microsecondsNow(), lastRoundId_ + 1);
  return lastRoundId_;
}

void GameSession::FollowRoundAfterTick() {
  if (!round_) return;
  round_->AfterTick(state_);
  if (round_->Over()) {
    EndRound(RoundEnd::GameOver);
    return;
  }
  if (!round_->HasUnwrittenClear()) return;
  if (lastEntryTick_ && ticks_ - *lastEntryTick_ < kTicksBetweenWrites) return;
  PutRoundEntry(*round_);
  lastEntryTick_ = ticks_;
}

bool GameSession::PutRoundEntry(LiveRound& round) {
  const HallOfFameEntry entry = round.TakeEntry();
  return QualifiesForHallOfFame(entry.result) && hallOfFame_->Put(entry);
}

void GameSession::EndRound(RoundEnd end) {
  if (!round_) return;
  LiveRound round = std::move(*round_);
  round_.reset();
  bool entered = false;
  try {
    entered = PutRoundEntry(round);
    hallOfFame_->CountRound(round.Result(), round.Id() / 1'000'000);
  } catch (const std::exception&) {
    // The store reports its own failures; what reaches here is memory
    // running out while the entry is put together, which must not cost the
    // player the game, nor its best score at a close.
  }
  if (entered && end == RoundEnd::GameOver) host_->RoundEnteredHallOfFame(round.Id());
}

void GameSession::SaveHiscore() {
  const std::string& scoreFile = setup_.scoreFile.value();
  if (setup_.scoreFolders == MissingFolders::Create) CreateFoldersAbove(scoreFile);
  kv::SaveHiscore(state_, scoreFile);
  storedHiscore_ = state_.hiscore;
}

void GameSession::SaveNewHiscore() {
  // Before creation has read the file, or once the close has written it,
  // there is nothing new to write.
  if (!setup_.scoreFile || !created_ || closed_ || state_.hiscore == storedHiscore_) return;
  try {
    SaveHiscore();
    lastWriteTick_ = ticks_;
  } catch (const std::exception&) {
    // The close writes it again and shows what went wrong; an error box in
    // the middle of a round would only cost the player the round.
    playWritesFailed_ = true;
  }
}

void GameSession::SaveNewHiscoreWhenDue() {
  if (setup_.bestScoreWrites != BestScoreWrites::AsReached || playWritesFailed_) return;
  if (lastWriteTick_ && ticks_ - *lastWriteTick_ < kTicksBetweenWrites) return;
  SaveNewHiscore();
}

Outcome GameSession::Run(const std::function<void()>& steps) {
  try {
    steps();
    return Outcome::Done;
  } catch (const std::exception& error) {
    host_->ShowError(error.what());
  } catch (...) {
    host_->ShowError("Unknown error");
  }
  return Outcome::Failed;
}

void GameSession::ToRecorder(const std::function<void(SessionRecorder&)>& step) {
  if (!recorder_) return;
  std::string failure;
  try {
    step(*recorder_);
    return;
  } catch (const std::exception& error) {
    failure = error.what();
  }
  // Gone before the error box opens: the ticks that arrive while it is open
  // must not write again, nor open a box of their own.
  recorder_.reset();
  host_->ShowError(failure);
}

// --- kv::GameHost ---

void GameSession::ShowCaption(CaptionId id, std::string& shown, const std::string& text) {
  if (shown == text) return;
  shown = text;
  host_->ShowCaption(id, text);
}

void GameSession::SetScoreCaption(const std::string& text) {
  ShowCaption(CaptionId::Score, captions_.score, text);
}

void GameSession::SetHiscoreCaption(const std::string& text) {
  ShowCaption(CaptionId::Hiscore, captions_.hiscore, text);
}

void GameSession::SetStageCaption(const std::string& text) {
  ShowCaption(CaptionId::Stage, captions_.stage, text);
}

void GameSession::SetGameOverCaption(const std::string& text) {
  ShowCaption(CaptionId::GameOver, captions_.gameOver, text);
}

void GameSession::SetGameOverVisibility(Visibility visibility) {
  if (captions_.gameOverVisibility == visibility) return;
  captions_.gameOverVisibility = visibility;
  host_->ShowGameOver(visibility);
}

void GameSession::SetStartColour(kv::Rgb rgb) {
  if (captions_.startColour == rgb) return;
  captions_.startColour = rgb;
  host_->ShowStartColour(rgb);
}

void GameSession::Beep() {
  ++beeps_;
  host_->Beep();
}

void GameSession::RenderBackground() { pictures_.RenderBackground(state_.grid); }

void GameSession::CopyBackground() { pictures_.CopyBackground(); }

void GameSession::DrawActors() { pictures_.DrawActors(state_.actors); }

void GameSession::PresentFrame() {
  pictures_.PresentFrame(surface_);
  // Only the rectangles the present changed need showing anew.
  for (const Rect& area : pictures_.PresentedRegion().Rects()) host_->Present(area);
}

}  // namespace kv
