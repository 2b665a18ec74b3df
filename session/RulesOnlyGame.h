// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game run by the rules alone: no pictures, no tile sheet and no window,
// only the record, the captions and the counts a session keeps. It starts as
// a session's creation leaves the game (the terrain built, no round yet), and
// its state line is the one a session replaying the same commands would write,
// so it is what a round's recording expects at its end. Cheap enough to run
// beside the live game and to replay a half-hour round in milliseconds.

#include <cstdint>
#include <string>

#include "game/GameHost.h"
#include "game/GameState.h"
#include "session/WindowCaptions.h"

namespace kv {

class RulesOnlyGame final : public GameHost {
 public:
  RulesOnlyGame();

  GameState& MutableState() { return state_; }
  const GameState& State() const { return state_; }

  void Tick();
  void HandleKeyRelease(std::uint16_t key);
  void Start();

  // As StateJson writes it for a session.
  std::string StateLine() const;

  // kv::GameHost: the captions and the beeps are kept, the drawing dropped.
  void SetScoreCaption(const std::string& text) override { captions_.score = text; }
  void SetHiscoreCaption(const std::string& text) override { captions_.hiscore = text; }
  void SetStageCaption(const std::string& text) override { captions_.stage = text; }
  void SetGameOverVisibility(Visibility visibility) override {
    captions_.gameOverVisibility = visibility;
  }
  void SetGameOverCaption(const std::string& text) override { captions_.gameOver = text; }
  void SetStartColour(kv::Rgb rgb) override { captions_.startColour = rgb; }
  void Beep() override { ++beeps_; }
  void SetPenWidth(int /*width*/) override {}
  void SetPenColour(kv::Rgb /*rgb*/) override {}
  void MoveTo(std::int32_t /*x*/, std::int32_t /*y*/) override {}
  void LineTo(std::int32_t /*x*/, std::int32_t /*y*/) override {}
  void RenderBackground() override {}
  void CopyBackground() override {}
  void DrawActors() override {}
  void PresentFrame() override {}

 private:
  GameState state_;
  WindowCaptions captions_;
  std::int64_t ticks_ = 0;
  std::int64_t beeps_ = 0;
};

}  // namespace kv
