// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four pictures the game window owns, made in its creation order and
// released in its close order, and the drawing steps over them. A step whose
// pictures do not exist (the sheet failed to load) draws nothing.

#include <optional>
#include <string>
#include <utility>

#include "game/GameState.h"
#include "platform/Image.h"
#include "render/DirtyRegion.h"
#include "render/FrameLayout.h"
#include "render/RedrawPlan.h"
#include "render/WindowSurface.h"

namespace kv {

class GamePictures {
 public:
  // Takes the loaded sheet, fitted to 256 x 256.
  void AdoptTileSheet(const Image& sheet);
  void BuildTileMask();
  // Creates the 480 x 448 background and paints the grid into it.
  void CreateBackground(const TerrainGrid& grid);
  // Creates the 512 x 464 frame.
  void CreateFrame();
  // Releases the sheet, the mask, the background and the frame, in this order.
  void Release();

  // The tick's steps leave the frame as the whole-picture steps would, but
  // copy and draw only what can have changed: where the frame shows the last
  // tick's actors, the background is restored under the old places of the
  // actors that moved, appeared, vanished or changed kind, and only they and
  // what they touch are redrawn (RedrawPlan). The whole picture is restored
  // after a new background or frame.
  //
  // CopyBackground leaves that restore to DrawActors, which knows the new
  // actors, or to PresentFrame or RenderBackground, whichever comes first;
  // the pictures are only looked at between ticks.
  void RenderBackground(const TerrainGrid& grid);
  void CopyBackground();
  void DrawActors(const ActorTable& actors);
  // Shows the frame's visible area in the surface's play area. Nothing is
  // copied: the surface shows the frame itself (WindowSurface), and
  // PresentedRegion() says what changed since the last present.
  void PresentFrame(WindowSurface& surface);
  // The part of the play area that changed with the last present, in window
  // coordinates: all of it on the first present, after a new background and
  // when the surface did not show the frame; else the old and new places of
  // the actors that changed. What the window has to paint anew.
  const DirtyRegion& PresentedRegion() const { return presented_; }

  const std::optional<Image>& TileSheet() const { return sheet_; }
  const std::optional<Image>& TileMask() const { return mask_; }
  const std::optional<Image>& FrameImage() const { return frame_; }

 private:
  // Restores the background under the sprites that change on the way to
  // `actors` and redraws what the plan says.
  void Redraw(const ActorTable& actors);
  // Carries out a restore that CopyBackground left, with no actors drawn.
  void SettleRestore();

  std::optional<Image> sheet_;
  std::optional<Image> mask_;
  std::optional<Image> background_;
  std::optional<Image> frame_;

  // The sprites the frame shows over the background when it shows exactly
  // that; nothing when it may hold anything else (a new frame or background,
  // actors drawn without a restore before them).
  std::optional<SpriteTable> shown_;
  bool restorePending_ = false;
  RedrawPlan plan_;
  // In window coordinates: where the frame's visible area may differ from the
  // background while nothing is known of it, and where it changed since the
  // last present.
  DirtyRegion differsFromBackground_{kPlayArea};
  DirtyRegion unpresented_{kPlayArea};
  DirtyRegion presented_{kPlayArea};
};

// The drawing steps themselves, over pictures of one's own: the grid's tiles
// over the whole background, and the active actors over the frame.
void RenderBackground(const TerrainGrid& grid, Image& background, const Image& sheet,
                      const Image& mask);
void DrawActors(const ActorTable& actors, Image& frame, const Image& sheet, const Image& mask);

}  // namespace kv
