// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assets/Sprites.h"

#include "tools/assets/Palette.h"
#include "tools/assets/PixelCanvas.h"

namespace kv::art {

namespace {

constexpr int kSpriteSize = 32;
constexpr Rect kWholeSprite{0, 0, kSpriteSize, kSpriteSize};

// Sprites are drawn on a clear scratch square first, so their outline can be
// found, and then laid over whatever ground the caller has.
void LayOver(Image& image, int x, int y, const Image& sprite) {
  for (int j = 0; j < kSpriteSize; ++j) {
    for (int i = 0; i < kSpriteSize; ++i) {
      if (sprite.Pixel(i, j) != kClear) image.SetPixel(x + i, y + j, sprite.Pixel(i, j));
    }
  }
}

Image ClearSquare() {
  Image sprite(kSpriteSize, kSpriteSize);
  sprite.Fill(kClear);
  return sprite;
}

void DrawTrack(Image& tank, int left) {
  FillRect(tank, {left, 5, left + 7, 30}, kTrack);
  // Tread bars across the track, the road wheels' hubs between them.
  for (int y = 6; y < 29; y += 3) FillRect(tank, {left + 1, y, left + 6, y + 1}, kTrackLight);
  FillRect(tank, {left, 5, left + 7, 6}, kOutline);
  FillRect(tank, {left, 29, left + 7, 30}, kOutline);
}

void DrawHull(Image& tank) {
  FillRect(tank, {8, 6, 24, 29}, kHull);
  FillRect(tank, {8, 6, 24, 7}, kHullLight);   // lit front edge
  FillRect(tank, {8, 6, 9, 29}, kHullLight);   // lit left side
  FillRect(tank, {23, 7, 24, 29}, kHullDark);  // shaded right side
  FillRect(tank, {9, 28, 24, 29}, kHullDark);  // shaded rear edge
  for (int y = 23; y < 28; y += 2) FillRect(tank, {11, y, 21, y + 1}, kHullDark);  // engine grille
}

// A squat cast turret, lit from the top left, with the commander's hatch.
void DrawTurret(Image& tank) {
  PaintMap(tank, 10, 11,
           {"..KKKKKKKK..", ".KLLLLLLLhK.", "KLLhhhhhhhDK", "KLhhhhhhhhDK", "KLhhhhhhhhDK",
            "KLhhhhKKKhDK", "KLhhhKLLhKDK", "KLhhhKLhDKDK", "KLhhhhKKKhDK", "KhhhhhhhhhDK",
            ".KDDDDDDDDK.", "..KKKKKKKK.."},
           {{'K', kOutline}, {'L', kHullLight}, {'h', kHull}, {'D', kHullDark}});
}

// A long slim barrel from the mantlet to the muzzle brake.
void DrawGun(Image& tank) {
  FillRect(tank, {13, 8, 19, 12}, kOutline);  // mantlet
  FillRect(tank, {14, 9, 18, 11}, kHullDark);
  FillRect(tank, {14, 3, 18, 9}, kOutline);
  FillRect(tank, {15, 3, 16, 9}, kHullLight);
  FillRect(tank, {16, 3, 17, 9}, kHull);
  FillRect(tank, {13, 0, 19, 4}, kOutline);
  FillRect(tank, {14, 1, 18, 3}, kHull);
  FillRect(tank, {14, 1, 18, 2}, kHullLight);
}

void DrawShellBody(Image& shell) {
  FillRect(shell, {12, 13, 13, 19}, kBrassDark);  // base
  FillRect(shell, {13, 13, 25, 19}, kBrass);
  FillRect(shell, {13, 14, 25, 15}, kBrassLight);
  FillRect(shell, {13, 17, 25, 19}, kBrassDark);
  FillRect(shell, {16, 13, 18, 19}, kCopper);  // driving band
  FillRect(shell, {16, 17, 18, 19}, kFlameEdge);
  // The nose narrows to its point.
  PaintMap(shell, 25, 13, {"SSK..", "LLSS.", "SSSLS", "SSSSD", "DDDD.", "DDK.."},
           {{'S', kSteel}, {'L', kSteelLight}, {'D', kSteelDark}, {'K', kOutline}});
}

void DrawTrail(Image& shell) {
  PaintMap(shell, 2, 12,
           {"....oo.....", "..ooffoo.o.", "..offccffoo", ".offcccccf.", ".offcccccf.",
            "..offccffoo", "..ooffoo.o.", "....oo....."},
           {{'c', kFlameCore}, {'f', kFlame}, {'o', kFlameEdge}});
}

}  // namespace

void DrawTank(Image& image, int x, int y) {
  Image tank = ClearSquare();
  DrawTrack(tank, 2);
  DrawTrack(tank, 23);
  DrawHull(tank);
  DrawTurret(tank);
  DrawGun(tank);
  OutlineShapes(tank, kWholeSprite, kClear, kOutline);
  LayOver(image, x, y, tank);
}

void DrawShellFlyingRight(Image& image, int x, int y) {
  Image shell = ClearSquare();
  DrawShellBody(shell);
  OutlineShapes(shell, kWholeSprite, kClear, kOutline);
  DrawTrail(shell);
  LayOver(image, x, y, shell);
}

}  // namespace kv::art
