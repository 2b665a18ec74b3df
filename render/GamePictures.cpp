// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/GamePictures.h"

#include "render/Shapes.h"
#include "render/TileSheet.h"

namespace kv {

namespace {

constexpr int kRenderedRows = 28;

Rect Offset(const Rect& r, int dx, int dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// The restore limited to the region's rectangles (window coordinates).
void RestoreBackground(const Image& background, Image& frame, const DirtyRegion& region) {
  frame.SetCopyMode(CopyMode::SrcCopy);
  for (const Rect& r : region.Rects()) {
    frame.CopyRect(Offset(r, kFrameMargin, kFrameMargin), background, Offset(r, 0, kFrameMargin));
  }
}

void AddSprites(const SpriteTable& sprites, DirtyRegion& region) {
  for (const Sprite& sprite : sprites) region.Add(FrameRect(sprite));
}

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

void DrawActors(const ActorTable& actors, Image& frame, const Image& sheet, const Image& mask) {
  // Later slots land on top: shells, then the tank, then the parked tanks.
  for (const Actor& actor : actors) {
    if (actor.active != 1) continue;
    DrawActor(actor.kind, actor.x, actor.y, frame, sheet, mask);
  }
}

void GamePictures::AdoptTileSheet(const Image& sheet) { sheet_ = FitTileSheet(sheet); }

void GamePictures::BuildTileMask() {
  if (!sheet_) return;
  mask_ = kv::BuildTileMask(*sheet_);
}

void GamePictures::CreateBackground(const TerrainGrid& grid) {
  SettleRestore();
  background_.emplace(kBackgroundWidth, kBackgroundHeight);
  shown_.reset();
  differsFromBackground_.AddAll();
  RenderBackground(grid);
}

void GamePictures::CreateFrame() {
  frame_.emplace(kFrameWidth, kFrameHeight);
  // A new frame holds neither the background nor what was presented.
  restorePending_ = false;
  shown_.reset();
  differsFromBackground_.AddAll();
  unpresented_.AddAll();
}

void GamePictures::Release() {
  sheet_.reset();
  mask_.reset();
  background_.reset();
  frame_.reset();
  restorePending_ = false;
  shown_.reset();
  differsFromBackground_.Clear();
  unpresented_.Clear();
  presented_.Clear();
}

void GamePictures::RenderBackground(const TerrainGrid& grid) {
  if (!sheet_ || !mask_ || !background_) return;
  SettleRestore();
  kv::RenderBackground(grid, *background_, *sheet_, *mask_);
  shown_.reset();
  differsFromBackground_.AddAll();
}

void GamePictures::CopyBackground() {
  if (!background_ || !frame_) return;
  if (!shown_) {
    // Nothing is known of the frame: restore wherever it may differ, and it
    // shows the background alone.
    RestoreBackground(*background_, *frame_, differsFromBackground_);
    unpresented_.Add(differsFromBackground_);
    differsFromBackground_.Clear();
    shown_.emplace();
  }
  restorePending_ = true;
}

void GamePictures::DrawActors(const ActorTable& actors) {
  if (!sheet_ || !mask_ || !frame_) return;
  if (restorePending_) {
    Redraw(actors);
    return;
  }
  // Drawn over whatever the frame holds, as the whole-picture step would.
  if (shown_) AddSprites(*shown_, differsFromBackground_);
  shown_.reset();
  const SpriteTable sprites = SpritesOf(actors);
  AddSprites(sprites, differsFromBackground_);
  AddSprites(sprites, unpresented_);
  kv::DrawActors(actors, *frame_, *sheet_, *mask_);
}

void GamePictures::PresentFrame(WindowSurface& surface) {
  if (!frame_) return;
  SettleRestore();
  if (!surface.ShowsFrame()) unpresented_.AddAll();
  surface.ShowFrame();
  // Swapped, not copied: the regions keep their storage from tick to tick.
  std::swap(presented_, unpresented_);
  unpresented_.Clear();
}

void GamePictures::Redraw(const ActorTable& actors) {
  const SpriteTable sprites = SpritesOf(actors);
  plan_.Make(*shown_, sprites);
  RestoreBackground(*background_, *frame_, plan_.Restored());
  for (int slot = 0; slot < kActorCount; ++slot) {
    if (!plan_.Redraws(slot)) continue;
    const Actor& actor = actors[static_cast<std::size_t>(slot)];
    DrawActor(actor.kind, actor.x, actor.y, *frame_, *sheet_, *mask_);
  }
  unpresented_.Add(plan_.Changed());
  shown_ = sprites;
  restorePending_ = false;
}

void GamePictures::SettleRestore() {
  if (restorePending_) Redraw(ActorTable{});
}

}  // namespace kv
