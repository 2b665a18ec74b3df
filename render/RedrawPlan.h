// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a tick has to redraw when the frame already holds the last tick's
// actors over the background: only the actors that changed, and what they
// touch, instead of all of them over a whole restored picture.

#include <array>
#include <cstdint>

#include "game/GameState.h"
#include "render/DirtyRegion.h"
#include "render/Shapes.h"

namespace kv {

// What DrawActors draws for one slot: a live actor of a kind with a shape, at
// its window position; no shape means nothing is drawn.
struct Sprite {
  const SpriteShape* shape = nullptr;
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const Sprite&, const Sprite&) = default;
};
using SpriteTable = std::array<Sprite, kActorCount>;

SpriteTable SpritesOf(const ActorTable& actors);

// The window rectangle a sprite covers, cut to the frame with its margins;
// empty for a slot that draws nothing.
Rect FrameRect(const Sprite& sprite);

class RedrawPlan {
 public:
  RedrawPlan();

  // Plans the step from a frame that shows `before` over the background to
  // one that shows `after`. The background is restored under the old place
  // of every sprite that changed. Redrawn are the changed sprites, the ones
  // lying where the background is restored or where a changed sprite was,
  // and then, again and again, every sprite that overlaps one already chosen,
  // anywhere in the frame, margins included. Drawn in slot order, they leave
  // every pixel of the frame as drawing all of `after` over the restored
  // background would: where a pixel lies under one redrawn sprite it lies
  // under redrawn sprites only, and where it lies under none, the sprites
  // there are those of the last tick.
  void Make(const SpriteTable& before, const SpriteTable& after);

  bool Redraws(int slot) const { return redraw_[static_cast<std::size_t>(slot)]; }
  // The play area under the old places of the changed sprites.
  const DirtyRegion& Restored() const { return restored_; }
  // Restored plus the play area under their new places: all that can change.
  const DirtyRegion& Changed() const { return changed_; }

 private:
  std::array<bool, kActorCount> redraw_{};
  DirtyRegion restored_;
  DirtyRegion changed_;
};

}  // namespace kv
