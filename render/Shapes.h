// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Actors' shapes: small rectangles of keyed tiles.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/GameState.h"
#include "platform/Image.h"

namespace kv {

// width, height, then width * height tile codes, row by row.
struct SpriteShape {
  std::uint8_t width = 0;
  std::uint8_t height = 0;
  std::vector<TileCode> tiles;
};

// The shape of an actor kind, or nothing for a kind without one.
const SpriteShape* ShapeTable(ActorKind kind);

// Draws an actor of `kind` whose top-left corner stands at window point (x, y).
void DrawActor(ActorKind kind, std::int32_t x, std::int32_t y, Image& target, const Image& sheet,
               const Image& mask);

}  // namespace kv
