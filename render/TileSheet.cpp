// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/TileSheet.h"

#include <algorithm>

namespace kv {

namespace {

// The sheet cell of a code, the same rectangle in the sheet and in the mask.
Rect CellOf(TileCode code) {
  const int left = tile::CellLeft(code);
  const int top = tile::CellTop(code);
  return {left, top, left + kTileSize, top + kTileSize};
}

}  // namespace

Image FitTileSheet(const Image& picture) {
  // Every later step reads whole cells of a 256 x 256 sheet, so a picture of
  // another size is cut or padded with black to exactly that size here.
  Image sheet(kSheetSize, kSheetSize);
  sheet.SetCopyMode(CopyMode::SrcCopy);
  const int width = std::min(picture.Width(), kSheetSize);
  const int height = std::min(picture.Height(), kSheetSize);
  sheet.CopyRect({0, 0, width, height}, picture, {0, 0, width, height});
  return sheet;
}

Image BuildTileMask(const Image& sheet) {
  const Rect whole{0, 0, kSheetSize, kSheetSize};
  Image mask(kSheetSize, kSheetSize);
  mask.SetCopyMode(CopyMode::SrcCopy);
  mask.CopyRect(whole, sheet, whole);
  // The sheet's pure white turns black, so that the final merge leaves black
  // exactly there and white everywhere else.
  mask.SetBrushColour(rgb::kBlack);
  mask.BrushCopy(whole, sheet, whole, rgb::kWhite);
  mask.SetCopyMode(CopyMode::MergePaint);
  mask.CopyRect(whole, sheet, whole);
  return mask;
}

void BlitTile(TileCode code, std::int32_t x, std::int32_t y, Image& target, const Image& sheet,
              const Image& mask) {
  if (code == 0) return;
  // A tile wholly outside the target draws nothing; checking first also keeps
  // x + 16 from overflowing for positions near the integer limits.
  if (x <= -kTileSize || y <= -kTileSize || x >= target.Width() || y >= target.Height()) return;
  const Rect source = CellOf(code);
  const Rect destination{x, y, x + kTileSize, y + kTileSize};
  if (code < 16) {
    target.SetCopyMode(CopyMode::SrcCopy);
    target.CopyRect(destination, sheet, source);
    return;
  }
  // Whiten what the sprite covers and AND the sprite's colours into it, in one
  // pass; the pixels under the sheet's pure white keep their colour.
  target.MaskedCopy(destination, mask, sheet, source);
}

}  // namespace kv
