// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assets/Pictures.h"

#include "platform/TileSheetLayout.h"
#include "tools/assets/Palette.h"
#include "tools/assets/PixelCanvas.h"
#include "tools/assets/Sprites.h"
#include "tools/assets/TerrainTiles.h"

namespace kv::art {

namespace {

constexpr int kPictureSize = 32;
constexpr int kSmallIconSize = 16;
constexpr int kIconShellHeight = 9;
constexpr int kSmallIconShellHeight = 5;

// Top-left sheet pixels of the three sprites' 2 x 2 blocks of cells.
constexpr int kTankX = tile::CellLeft(tile::kTankGunUp), kTankY = tile::CellTop(tile::kTankGunUp);
constexpr int kShellRightX = tile::CellLeft(tile::kShellFlyingRight),
              kShellRightY = tile::CellTop(tile::kShellFlyingRight);
constexpr int kShellLeftX = tile::CellLeft(tile::kShellFlyingLeft),
              kShellLeftY = tile::CellTop(tile::kShellFlyingLeft);

void PaintSprites(Image& sheet) {
  for (const auto& [x, y] : {std::pair{kTankX, kTankY}, std::pair{kShellRightX, kShellRightY},
                             std::pair{kShellLeftX, kShellLeftY}}) {
    FillRect(sheet, {x, y, x + 32, y + 32}, kClear);
  }
  DrawTank(sheet, kTankX, kTankY);
  DrawShellFlyingRight(sheet, kShellRightX, kShellRightY);
  // The left-flying shell is the right-flying one turned round; light still
  // falls from above, so the mirror keeps the shading right.
  DrawShellFlyingRight(sheet, kShellLeftX, kShellLeftY);
  MirrorX(sheet, {kShellLeftX, kShellLeftY, kShellLeftX + 32, kShellLeftY + 32});
}

// The sixteen colours of the classic system palette that the icon uses.
constexpr Rgb kIconBlack = MakeRgb(0, 0, 0);
constexpr Rgb kIconMaroon = MakeRgb(128, 0, 0);
constexpr Rgb kIconRed = MakeRgb(255, 0, 0);
constexpr Rgb kIconNavy = MakeRgb(0, 0, 128);
constexpr Rgb kIconBlue = MakeRgb(0, 0, 255);
constexpr Rgb kIconGrey = MakeRgb(128, 128, 128);
constexpr Rgb kIconSilver = MakeRgb(192, 192, 192);
constexpr Rgb kIconWhite = MakeRgb(255, 255, 255);

// A shell pointing right with its top-left corner at (x, y), 28 x 9, speed
// lines behind it.
void PaintIconShell(Image& icon, int x, int y, Rgb body, Rgb shade) {
  PaintMap(icon, x, y,
           {".......KKKKKKKKKKKKKK.......", "......KsKWWWWWWWWWWWWKK.....",
            "ggg...KsKbbbbbbbbbbbbbbKK...", "......KsKbbbbbbbbbbbbbbbbK..",
            ".gggg.KsKbbbbbbbbbbbbbbbbbK.", "......KsKssssssssssssssssK..",
            "ggg...KsKssssssssssssssKK...", "......KsKssssssssssssKK.....",
            ".......KKKKKKKKKKKKKK......."},
           {{'K', kIconBlack}, {'b', body}, {'s', shade}, {'W', kIconWhite}, {'g', kIconGrey}});
}

// The same shell drawn small for the 16-pixel icon, 15 x 5: too few pixels for
// the rear band, so only the outline, a highlight, the body and its shade.
void PaintSmallIconShell(Image& icon, int x, int y, Rgb body, Rgb shade) {
  PaintMap(icon, x, y,
           {"...KKKKKKKKK...", "gg.KWWWWWWWWKK.", "...KbbbbbbbbbbK", "gg.KssssssssKK.",
            "...KKKKKKKKK..."},
           {{'K', kIconBlack}, {'b', body}, {'s', shade}, {'W', kIconWhite}, {'g', kIconGrey}});
}

using ShellPainter = void (*)(Image& icon, int x, int y, Rgb body, Rgb shade);

// Where an icon's two shells go, and how they are drawn at its size.
struct IconLayout {
  int size;
  ShellPainter paintShell;
  int shellX;
  int redY;
  int blueY;
  int shellHeight;
};

// A red shell flying right above a blue one flying left, on silver: the blue
// one is painted like the red one, then turned round.
Image PaintIcon(const IconLayout& layout) {
  Image icon(layout.size, layout.size);
  icon.Fill(kIconSilver);
  layout.paintShell(icon, layout.shellX, layout.redY, kIconRed, kIconMaroon);
  layout.paintShell(icon, layout.shellX, layout.blueY, kIconBlue, kIconNavy);
  MirrorX(icon, {0, layout.blueY, layout.size, layout.blueY + layout.shellHeight});
  return icon;
}

}  // namespace

Image MakeTileSheet() {
  Image sheet(kSheetSize, kSheetSize);
  sheet.Fill(kUnused);
  PaintTerrainTiles(sheet);
  PaintSprites(sheet);
  return sheet;
}

Image MakeIcon() { return PaintIcon({kPictureSize, PaintIconShell, 2, 4, 19, kIconShellHeight}); }

Image MakeSmallIcon() {
  return PaintIcon({kSmallIconSize, PaintSmallIconShell, 1, 2, 9, kSmallIconShellHeight});
}

Image MakeTankPicture(Rgb ground) {
  Image picture(kPictureSize, kPictureSize);
  picture.Fill(ground);
  DrawTank(picture, 0, 0);
  return picture;
}

}  // namespace kv::art
