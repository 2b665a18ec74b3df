// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the rules ask of the game window: its captions, the Game Over overlay,
// the beep, the pen on its drawing surface, and the frame composition. The Qt
// window implements it, and so does the headless session runner.

#include <cstdint>
#include <string>

#include "platform/Colours.h"

namespace kv {

enum class Visibility { Hidden, Shown };

class GameHost {
 public:
  virtual ~GameHost() = default;

  virtual void SetScoreCaption(const std::string& text) = 0;    // the score value
  virtual void SetHiscoreCaption(const std::string& text) = 0;  // the best-score value
  virtual void SetStageCaption(const std::string& text) = 0;    // the stage indicator
  virtual void SetGameOverVisibility(Visibility visibility) = 0;
  virtual void SetGameOverCaption(const std::string& text) = 0;
  virtual void SetStartColour(kv::Rgb rgb) = 0;  // START's text colour, 0xRRGGBB

  virtual void Beep() = 0;

  // The pen on the window's own drawing surface (the fall burst draws there).
  virtual void SetPenWidth(int width) = 0;
  virtual void SetPenColour(kv::Rgb rgb) = 0;
  virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
  virtual void LineTo(std::int32_t x, std::int32_t y) = 0;

  // The pictures: paint the terrain into the background, and the three steps
  // that end every tick.
  virtual void RenderBackground() = 0;
  virtual void CopyBackground() = 0;
  virtual void DrawActors() = 0;
  virtual void PresentFrame() = 0;
};

}  // namespace kv
