#pragma once
// The four pictures the game window owns, made in its creation order and
// released in its close order, and the drawing steps over them. A step whose
// pictures do not exist (the sheet failed to load) draws nothing.

#include <optional>
#include <string>
#include <utility>

#include "game/GameState.h"
#include "platform/Image.h"

namespace kv {

constexpr int kBackgroundWidth = 480;
constexpr int kBackgroundHeight = 448;
constexpr int kFrameWidth = 512;
constexpr int kFrameHeight = 464;
constexpr int kPlayWidth = 480;
constexpr int kPlayHeight = 432;
// The frame has a margin on every side; inside it lies the part the window
// shows, the play area. Frame coordinates are window coordinates plus the margin.
constexpr int kFrameMargin = 16;
constexpr Rect kFrameVisible{kFrameMargin, kFrameMargin, kFrameMargin + kPlayWidth,
                             kFrameMargin + kPlayHeight};

class GamePictures {
 public:
  void LoadTileSheet(const std::string& directory);
  // Takes a sheet loaded from another file (kervandal-sim's --sheet), fitted
  // to 256 x 256 like a loaded one.
  void AdoptTileSheet(const Image& sheet);
  void BuildTileMask();
  // Creates the 480 x 448 background and paints the grid into it.
  void CreateBackground(const TerrainGrid& grid);
  // Creates the 512 x 464 frame.
  void CreateFrame();
  // Releases the sheet, the mask, the background and the frame, in this order.
  void Release();

  void RenderBackground(const TerrainGrid& grid);
  void CopyBackground();
  void DrawActors(const ActorTable& actors);
  // Copies the frame's visible area onto (0, 0, 480, 432) of the surface.
  void PresentFrame(Image& surface);

  bool Complete() const { return sheet_ && mask_ && background_ && frame_; }
  const std::optional<Image>& TileSheet() const { return sheet_; }
  const std::optional<Image>& TileMask() const { return mask_; }
  const std::optional<Image>& BackgroundImage() const { return background_; }
  const std::optional<Image>& FrameImage() const { return frame_; }

 private:
  std::optional<Image> sheet_;
  std::optional<Image> mask_;
  std::optional<Image> background_;
  std::optional<Image> frame_;
};

// Free forms of the frame steps, for tests and benchmarks.
void RenderBackground(const TerrainGrid& grid, Image& background, const Image& sheet,
                      const Image& mask);
void CopyBackground(const Image& background, Image& frame);
void DrawActors(const ActorTable& actors, Image& frame, const Image& sheet, const Image& mask);
void PresentFrame(const Image& frame, Image& surface);

}  // namespace kv
