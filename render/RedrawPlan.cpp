// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/RedrawPlan.h"

#include "render/FrameLayout.h"
#include "render/TileSheet.h"

namespace kv {

// Turns actor tables into per-slot sprites and works out from two of them what to restore and
// redraw. Slots are compared by index, so a sprite that changes slot counts as changed in both.
// Make takes every rectangle from FrameRect, whose empty result overlaps nothing.
SpriteTable SpritesOf(const ActorTable& actors) {
  SpriteTable sprites{};
  for (std::size_t slot = 0; slot < actors.size(); ++slot) {
    const Actor& actor = actors[slot];
    if (actor.active != 1) continue;
    sprites[slot] = {ShapeTable(actor.kind), actor.x, actor.y};
  }
  return sprites;
}

Rect FrameRect(const Sprite& sprite) {
  if (sprite.shape == nullptr) return {};
  // Shape sizes count tiles: with 16-pixel tiles, a 2 x 2 shape at (100, 50) covers x 100 to 132
  // and y 50 to 82.
  return Intersection(CoveredRect(sprite.x, sprite.y, kTileSize * sprite.shape->width,
                                  kTileSize * sprite.shape->height),
                      kFrameExtent);
}

RedrawPlan::RedrawPlan() : restored_(kPlayArea), changed_(kPlayArea) {}

void RedrawPlan::Make(const SpriteTable& before, const SpriteTable& after) {
  redraw_ = {};
  restored_.Clear();
  changed_.Clear();
  std::array<Rect, kActorCount> left{};  // old places of changed sprites, margins included
  std::array<Rect, kActorCount> place{};
  for (std::size_t slot = 0; slot < after.size(); ++slot) {
    place[slot] = FrameRect(after[slot]);
    if (before[slot] == after[slot]) continue;
    left[slot] = FrameRect(before[slot]);
    restored_.Add(left[slot]);
    changed_.Add(left[slot]);
    changed_.Add(place[slot]);
    // A vanished sprite has its old place restored but is not drawn.
    redraw_[slot] = after[slot].shape != nullptr;
  }
  // The restored rectangles can be larger than the old places they merged.
  for (std::size_t slot = 0; slot < after.size(); ++slot) {
    // restored_ is cut to the play area, so old places in the margins are found only through
    // `left`.
    for (const Rect& old : left) redraw_[slot] = redraw_[slot] || Overlap(place[slot], old);
    for (const Rect& r : restored_.Rects())
      redraw_[slot] = redraw_[slot] || Overlap(place[slot], r);
  }
  // Each pass adds at least one sprite or ends the loop.
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t slot = 0; slot < after.size(); ++slot) {
      if (redraw_[slot]) continue;
      for (std::size_t other = 0; other < after.size(); ++other) {
        // If A moved, B touches A and C touches only B, C follows B a pass later at the latest.
        if (!redraw_[other] || !Overlap(place[slot], place[other])) continue;
        redraw_[slot] = true;
        grew = true;
        break;
      }
    }
  }
}

}  // namespace kv
