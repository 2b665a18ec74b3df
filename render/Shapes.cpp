// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Shapes.h"

#include <algorithm>
#include <array>
#include <limits>

#include "render/GamePictures.h"
#include "render/TileSheet.h"

namespace kv {

namespace {

// A shape's tile lands at frame position (cx, cy) only when the whole tile
// lies inside the frame.
constexpr std::int64_t kMaxCellX = kFrameWidth - kTileSize;
constexpr std::int64_t kMaxCellY = kFrameHeight - kTileSize;

// A sprite of 2 x 2 cells whose top-left cell is `topLeft` in the sheet.
SpriteShape SquareOfFour(TileCode topLeft) {
  const auto below = static_cast<TileCode>(topLeft + tile::kSheetColumns);
  return {
      2, 2, {topLeft, static_cast<TileCode>(topLeft + 1), below, static_cast<TileCode>(below + 1)}};
}

// In ActorKind's order.
const std::array<SpriteShape, 3>& Shapes() {
  static const std::array<SpriteShape, 3> kShapes{{
      SquareOfFour(tile::kTankGunUp),
      SquareOfFour(tile::kShellFlyingRight),
      SquareOfFour(tile::kShellFlyingLeft),
  }};
  return kShapes;
}

// Window positions are unbounded (knock-backs push the tank without limit), so
// the frame offset is added in 64 bits and clamped back: any clamped value is
// far outside the frame and draws nothing.
std::int32_t ToFrame(std::int32_t windowCoordinate) {
  const std::int64_t frame = std::int64_t{windowCoordinate} + kFrameMargin;
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(frame, std::numeric_limits<std::int32_t>::max()));
}

// Draws the shape with its top-left corner at frame point (fx, fy); cells not
// wholly inside the 512 x 464 frame are skipped.
void DrawShape(const SpriteShape& shape, std::int32_t fx, std::int32_t fy, Image& target,
               const Image& sheet, const Image& mask) {
  for (int r = 0; r < shape.height; ++r) {
    for (int c = 0; c < shape.width; ++c) {
      const std::int64_t cx = std::int64_t{fx} + std::int64_t{kTileSize} * c;
      const std::int64_t cy = std::int64_t{fy} + std::int64_t{kTileSize} * r;
      if (cx < 0 || cx > kMaxCellX || cy < 0 || cy > kMaxCellY) continue;
      const std::size_t index = static_cast<std::size_t>(r) * shape.width + c;
      if (index >= shape.tiles.size()) return;
      BlitTile(shape.tiles[index], static_cast<std::int32_t>(cx), static_cast<std::int32_t>(cy),
               target, sheet, mask);
    }
  }
}

}  // namespace

const SpriteShape* ShapeTable(ActorKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  if (index >= Shapes().size()) return nullptr;
  return &Shapes()[index];
}

void DrawActor(ActorKind kind, std::int32_t x, std::int32_t y, Image& target, const Image& sheet,
               const Image& mask) {
  const SpriteShape* shape = ShapeTable(kind);
  if (shape == nullptr) return;
  DrawShape(*shape, ToFrame(x), ToFrame(y), target, sheet, mask);
}

}  // namespace kv
