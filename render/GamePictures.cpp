#include "render/GamePictures.h"

#include "render/Shapes.h"
#include "render/TileSheet.h"

namespace kv {

namespace {

constexpr int kRenderedRows = 28;
constexpr Rect kBackgroundShown{0, kFrameMargin, kBackgroundWidth, kBackgroundHeight};
constexpr Rect kSurfacePlayArea{0, 0, kPlayWidth, kPlayHeight};

}  // namespace

void RenderBackground(const TerrainGrid& grid, Image& background, const Image& sheet,
                      const Image& mask) {
  // Row 0 is the bottom row of the image and row 27 the top one.
  for (int r = 0; r < kRenderedRows; ++r) {
    for (int c = 0; c < kGridColumns; ++c) {
      BlitTile(grid.At(c, r), kTileSize * c, kTileSize * (kRenderedRows - 1 - r), background, sheet,
               mask);
    }
  }
}

void CopyBackground(const Image& background, Image& frame) {
  frame.SetCopyMode(CopyMode::SrcCopy);
  frame.CopyRect(kFrameVisible, background, kBackgroundShown);
}

void DrawActors(const ActorTable& actors, Image& frame, const Image& sheet, const Image& mask) {
  // Later slots land on top: shells, then the tank, then the parked tanks.
  for (const Actor& actor : actors) {
    if (actor.active != 1) continue;
    DrawActor(actor.kind, actor.x, actor.y, frame, sheet, mask);
  }
}

void PresentFrame(const Image& frame, Image& surface) {
  surface.SetCopyMode(CopyMode::SrcCopy);
  surface.CopyRect(kSurfacePlayArea, frame, kFrameVisible);
}

void GamePictures::LoadTileSheet(const std::string& directory) {
  // Assigned only once the load succeeded, so a failed load leaves no sheet.
  sheet_ = kv::LoadTileSheet(directory);
}

void GamePictures::AdoptTileSheet(const Image& sheet) { sheet_ = FitTileSheet(sheet); }

void GamePictures::BuildTileMask() {
  if (!sheet_) return;
  mask_ = kv::BuildTileMask(*sheet_);
}

void GamePictures::CreateBackground(const TerrainGrid& grid) {
  background_.emplace(kBackgroundWidth, kBackgroundHeight);
  RenderBackground(grid);
}

void GamePictures::CreateFrame() { frame_.emplace(kFrameWidth, kFrameHeight); }

void GamePictures::Release() {
  sheet_.reset();
  mask_.reset();
  background_.reset();
  frame_.reset();
}

void GamePictures::RenderBackground(const TerrainGrid& grid) {
  if (!sheet_ || !mask_ || !background_) return;
  kv::RenderBackground(grid, *background_, *sheet_, *mask_);
}

void GamePictures::CopyBackground() {
  if (!background_ || !frame_) return;
  kv::CopyBackground(*background_, *frame_);
}

void GamePictures::DrawActors(const ActorTable& actors) {
  if (!sheet_ || !mask_ || !frame_) return;
  kv::DrawActors(actors, *frame_, *sheet_, *mask_);
}

void GamePictures::PresentFrame(Image& surface) {
  if (!frame_) return;
  kv::PresentFrame(*frame_, surface);
}

}  // namespace kv
