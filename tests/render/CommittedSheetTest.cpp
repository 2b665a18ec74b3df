// SPDX-License-Identifier: GPL-3.0-or-later
// Checks on the tile sheet the game ships, properties the pictures must keep
// whatever the artwork looks like.

#include <gtest/gtest.h>

#include <string>

#include "render/TileSheet.h"
#include "tests/render/ReferencePictures.h"

namespace kv {
namespace {

using test::CellPixel;
using test::LoadTileSheet;

class CommittedSheet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sheet_ = LoadTileSheet(std::string(KV_SOURCE_DIR) + "/assets"); }
  static int WhitePixels(TileCode code) {
    int count = 0;
    for (int py = 0; py < 16; ++py) {
      for (int px = 0; px < 16; ++px) count += CellPixel(sheet_, code, px, py) == rgb::kWhite;
    }
    return count;
  }
  static Image sheet_;
};
Image CommittedSheet::sheet_;

bool IsSpriteCell(int code) {
  for (const int sprite : {28, 29, 30, 31, 44, 45, 46, 47, 48, 49, 64, 65}) {
    if (code == sprite) return true;
  }
  return false;
}

// Pure white is see-through only in the sprite cells; anywhere else it would
// show as a white speck (terrain) or a hole in nothing (unused cells).
TEST_F(CommittedSheet, OnlySpriteCellsHoldPureWhite) {
  for (int code = 0; code < 256; ++code) {
    if (!IsSpriteCell(code)) {
      EXPECT_EQ(WhitePixels(static_cast<TileCode>(code)), 0) << code;
    }
  }
}

// Each sprite cell has a see-through part, and the four cells of each shape
// together have a body.
TEST_F(CommittedSheet, SpritesHaveABodyOnAClearGround) {
  for (const int first : {28, 30, 48}) {
    int clear = 0;
    for (const int code : {first, first + 1, first + 16, first + 17}) {
      const int white = WhitePixels(static_cast<TileCode>(code));
      EXPECT_GT(white, 0) << code;
      clear += white;
    }
    EXPECT_LT(clear, 4 * 256 - 100) << first;  // a body of a hundred pixels at least
  }
}

// The two river cells are laid side by side and above each other in any mix,
// so their edges must match pixel for pixel across every pairing.
TEST_F(CommittedSheet, RiverCellsJoinInAnyMix) {
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(CellPixel(sheet_, 1, 0, i), CellPixel(sheet_, 2, 0, i)) << "left edge " << i;
    EXPECT_EQ(CellPixel(sheet_, 1, 15, i), CellPixel(sheet_, 2, 15, i)) << "right edge " << i;
    EXPECT_EQ(CellPixel(sheet_, 1, i, 0), CellPixel(sheet_, 2, i, 0)) << "top edge " << i;
    EXPECT_EQ(CellPixel(sheet_, 1, i, 15), CellPixel(sheet_, 2, i, 15)) << "bottom edge " << i;
    // The shore cells continue the river at the side that meets it.
    EXPECT_EQ(CellPixel(sheet_, 3, i, 15), CellPixel(sheet_, 1, i, 15)) << "far shore " << i;
    EXPECT_EQ(CellPixel(sheet_, 8, i, 0), CellPixel(sheet_, 1, i, 0)) << "near shore " << i;
  }
}

}  // namespace
}  // namespace kv
