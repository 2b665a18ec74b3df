#pragma once
// The game window without a window: captions kept as strings, beeps counted,
// the fall burst drawn onto an image the size of the window's client area, and
// the pictures composed exactly as the game composes them.

#include <cstdint>
#include <string>

#include "game/GameHost.h"
#include "game/GameState.h"
#include "platform/Image.h"
#include "render/GamePictures.h"

namespace kv::sim {

// The game window's client area.
constexpr int kSurfaceWidth = 480;
constexpr int kSurfaceHeight = 455;

// Whether the tick's three picture steps run. Long soak runs skip most of them
// to stay fast under the sanitizers; the rules never read the pictures.
enum class FrameComposition { Composed, Skipped };

class SimHost final : public GameHost {
 public:
  // The state must outlive the host: the picture steps read its grid and actors.
  explicit SimHost(const GameState& state);

  void SetScoreCaption(const std::string& text) override { scoreText_ = text; }
  void SetHiscoreCaption(const std::string& text) override { hiscoreText_ = text; }
  void SetStageCaption(const std::string& text) override { stageText_ = text; }
  void SetGameOverVisibility(Visibility visibility) override { gameOver_ = visibility; }
  void SetGameOverCaption(const std::string& text) override { gameOverText_ = text; }
  void SetStartColor(std::uint32_t rgb) override { startColor_ = rgb; }
  void Beep() override { ++beeps_; }

  void SetPenWidth(int width) override { surface_.SetPenWidth(width); }
  void SetPenColor(std::uint32_t rgb) override { surface_.SetPenColor(rgb); }
  void MoveTo(std::int32_t x, std::int32_t y) override { surface_.MoveTo(x, y); }
  void LineTo(std::int32_t x, std::int32_t y) override { surface_.LineTo(x, y); }

  void RenderBackground() override;
  void CopyBackground() override;
  void DrawActors() override;
  void PresentFrame() override;

  void SetFrameComposition(FrameComposition composition) { composition_ = composition; }

  GamePictures& Pictures() { return pictures_; }
  const GamePictures& Pictures() const { return pictures_; }
  const Image& Surface() const { return surface_; }
  const std::string& ScoreText() const { return scoreText_; }
  const std::string& HiscoreText() const { return hiscoreText_; }
  const std::string& StageText() const { return stageText_; }
  const std::string& GameOverText() const { return gameOverText_; }
  Visibility GameOver() const { return gameOver_; }
  std::uint32_t StartColor() const { return startColor_; }
  std::int64_t Beeps() const { return beeps_; }

 private:
  const GameState& state_;
  GamePictures pictures_;
  Image surface_{kSurfaceWidth, kSurfaceHeight};
  FrameComposition composition_ = FrameComposition::Composed;
  // The captions as the game window's controls start out.
  std::string scoreText_;
  std::string hiscoreText_;
  std::string stageText_ = "1";
  std::string gameOverText_ = "Game Over";
  Visibility gameOver_ = Visibility::Hidden;
  std::uint32_t startColor_ = 0xFFFFFF;
  std::int64_t beeps_ = 0;
};

}  // namespace kv::sim
