// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A GameHost that remembers what the rules asked of the window: every call in
// order, the captions as they now stand, and the lines of the fall burst.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game/GameHost.h"

namespace kv {

// Stands in for the window by recording instead of drawing. Each override appends a text entry to
// one shared list, so tests can check the order of calls as well as their number. Setters also
// keep the latest value, and the pen calls build up state that LineTo turns into complete line
// records.
struct PenLine {
  std::int32_t fromX, fromY, toX, toY;
  std::uint32_t color;
  int width;
  friend bool operator==(const PenLine&, const PenLine&) = default;
};

class FakeHost : public GameHost {
 public:
  // Every call as one short entry, e.g. "Score -7", "Beep", "LineTo 3 4".
  std::vector<std::string> calls;
  std::string score, hiscore, stage, gameOverCaption;
  Visibility gameOver = Visibility::Hidden;
  kv::Rgb startColour = 0xFFFFFF;
  std::vector<PenLine> lines;

  // Matches by prefix, so "Stage" finds "Stage 2" whatever the number. A short prefix can match
  // more than one kind of call: "GameOver" also counts the "GameOverCaption" entries.
  int Count(const std::string& prefix) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
      return c.compare(0, prefix.size(), prefix) == 0;
    }));
  }
  // Forgets the history only. Captions, visibility, colours and the pen keep their last values, as
  // a real window would.
  void Clear() {
    calls.clear();
    lines.clear();
  }

  void SetScoreCaption(const std::string& text) override { Record("Score " + (score = text)); }
  void SetHiscoreCaption(const std::string& text) override {
    Record("Hiscore " + (hiscore = text));
  }
  void SetStageCaption(const std::string& text) override { Record("Stage " + (stage = text)); }
  void SetGameOverVisibility(Visibility visibility) override {
    gameOver = visibility;
    Record(visibility == Visibility::Shown ? "GameOver Shown" : "GameOver Hidden");
  }
  void SetGameOverCaption(const std::string& text) override {
    Record("GameOverCaption " + (gameOverCaption = text));
  }
  void SetStartColour(kv::Rgb rgb) override { Record("StartColour " + Hex(startColour = rgb)); }
  void Beep() override { Record("Beep"); }
  void SetPenWidth(int width) override {
    penWidth_ = width;
    Record("PenWidth " + std::to_string(width));
  }
  void SetPenColour(kv::Rgb rgb) override { Record("PenColour " + Hex(penColour_ = rgb)); }
  void MoveTo(std::int32_t x, std::int32_t y) override {
    penX_ = x;
    penY_ = y;
    Record("MoveTo " + std::to_string(x) + " " + std::to_string(y));
  }
  void LineTo(std::int32_t x, std::int32_t y) override {
    // The segment starts where the last MoveTo or LineTo ended and takes the pen as it is now.
    // Moving the pen to the end afterwards lets successive calls form a connected path.
    lines.push_back({penX_, penY_, x, y, penColour_, penWidth_});
    penX_ = x;
    penY_ = y;
    Record("LineTo " + std::to_string(x) + " " + std::to_string(y));
  }
  void RenderBackground() override { Record("RenderBackground"); }
  void CopyBackground() override { Record("CopyBackground"); }
  void DrawActors() override { Record("DrawActors"); }
  void PresentFrame() override { Record("PresentFrame"); }

 private:
  void Record(std::string call) { calls.push_back(std::move(call)); }
  static std::string Hex(std::uint32_t rgb) {
    // Room for six digits, the terminator and one spare, enough for colours up to ffffff.
    char text[8];
    std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>(rgb));
    return text;
  }

  int penWidth_ = 0;
  kv::Rgb penColour_ = 0;
  std::int32_t penX_ = 0, penY_ = 0;
};

}  // namespace kv
