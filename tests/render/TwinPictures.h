// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame steps run twice side by side: by the whole-picture free functions
// on pictures of their own and a surface with every pixel of its own, and by
// GamePictures, which copies and draws only what changed, with the game's
// WindowSurface, which shows the frame itself. Both start from the same
// synthetic sheet, grid and ground colour.

#include <cstdint>

#include "game/GameState.h"
#include "platform/Image.h"
#include "render/GamePictures.h"
#include "render/WholePictureSteps.h"
#include "render/WindowSurface.h"
#include "tests/render/ReferencePictures.h"
#include "tests/render/SurfacePicture.h"

namespace kv::test {

constexpr int kSurfaceWidth = 480;
constexpr int kSurfaceHeight = 455;
constexpr Rgb kFaceColour = MakeRgb(0xEF, 0xEF, 0xEF);

class TwinPictures {
 public:
  explicit TwinPictures(const TerrainGrid& grid) {
    dirty_.AdoptTileSheet(MakeSyntheticSheet());
    dirty_.BuildTileMask();
    dirty_.CreateBackground(grid);
    dirty_.CreateFrame();
    kv::RenderBackground(grid, background_, Sheet(), Mask());
    wholeSurface_.Fill(kFaceColour);
    dirtySurface_.Fill(kFaceColour);
  }

  void RenderBackground(const TerrainGrid& grid) {
    kv::RenderBackground(grid, background_, Sheet(), Mask());
    dirty_.RenderBackground(grid);
  }
  void CopyBackground() {
    kv::CopyBackground(background_, wholeFrame_);
    dirty_.CopyBackground();
  }
  void DrawActors(const ActorTable& actors) {
    kv::DrawActors(actors, wholeFrame_, Sheet(), Mask());
    dirty_.DrawActors(actors);
  }
  void PresentFrame() {
    kv::PresentFrame(wholeFrame_, wholeSurface_);
    dirty_.PresentFrame(dirtySurface_);
  }
  // Runs use(surface) on both surfaces: the pen's settings and its lines.
  template <typename Use>
  void OnBothSurfaces(Use use) {
    use(wholeSurface_);
    use(dirtySurface_);
  }

  const Image& WholeFrame() const { return wholeFrame_; }
  const Image& DirtyFrame() const { return *dirty_.FrameImage(); }
  const Image& WholeSurface() const { return wholeSurface_; }
  Image DirtySurface() const { return SurfacePicture(dirtySurface_, dirty_.FrameImage()); }
  // Row y of the dirty surface as the window shows it, once it shows the frame.
  const Rgb* DirtySurfaceRow(int y) const {
    return y < kPlayHeight ? DirtyFrame().Row(y + kFrameMargin) + kFrameMargin
                           : dirtySurface_.Strip().Row(y - kPlayHeight);
  }
  const GamePictures& Dirty() const { return dirty_; }

 private:
  const Image& Sheet() const { return *dirty_.TileSheet(); }
  const Image& Mask() const { return *dirty_.TileMask(); }

  GamePictures dirty_;
  Image background_{kBackgroundWidth, kBackgroundHeight};
  Image wholeFrame_{kFrameWidth, kFrameHeight};
  Image wholeSurface_{kSurfaceWidth, kSurfaceHeight};
  WindowSurface dirtySurface_{kSurfaceWidth, kSurfaceHeight};
};

}  // namespace kv::test
