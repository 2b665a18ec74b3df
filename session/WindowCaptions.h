// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts and looks on the game window that the rules change: the two score
// values, the stage indicator, the Game Over overlay and START's colour.

#include <cstdint>
#include <string>

#include "game/GameHost.h"
#include "platform/Image.h"

namespace kv {

enum class CaptionId { Score, Hiscore, Stage, GameOver };

// As the window's controls start out.
struct WindowCaptions {
  std::string score;
  std::string hiscore;
  std::string stage = "1";
  std::string gameOver = "Game Over";
  Visibility gameOverVisibility = Visibility::Hidden;
  Rgb startColour = rgb::kWhite;
};

}  // namespace kv
