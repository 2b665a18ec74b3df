// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assets/PixelCanvas.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kv::art {

namespace {

// The first matching entry wins. A letter missing from the legend throws, so a typo in a map stops
// the drawing instead of leaving a hole.
Rgb Lookup(Legend legend, char letter) {
  for (const auto& [key, colour] : legend) {
    if (key == letter) return colour;
  }
  throw std::invalid_argument(std::string("no colour for '") + letter + "'");
}

bool Inside(const Image& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.Width() && y < image.Height();
}

}  // namespace

void PaintMap(Image& image, int x, int y, std::initializer_list<std::string_view> rows,
              Legend legend) {
  int row = 0;
  for (const std::string_view line : rows) {
    for (int column = 0; column < static_cast<int>(line.size()); ++column) {
      // Dots keep what is already there. Skipped pixels never reach Lookup, so an unknown letter
      // beyond the image's edge does not throw.
      if (line[column] == '.' || !Inside(image, x + column, y + row)) continue;
      image.SetPixel(x + column, y + row, Lookup(legend, line[column]));
    }
    ++row;
  }
}

// Right and bottom are exclusive: {x, y, x + 32, y + 32} fills 32 x 32. Parts outside the image
// are clipped.
void FillRect(Image& image, const Rect& area, Rgb colour) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (Inside(image, x, y)) image.SetPixel(x, y, colour);
    }
  }
}

void OutlineShapes(Image& image, const Rect& area, Rgb ground, Rgb outline) {
  // Edge pixels are collected first and painted last; painted during the scan, they would count as
  // shape themselves and the outline would spread.
  std::vector<std::pair<int, int>> edge;
  // Neighbours outside the area count as ground, so shapes in adjoining cells draw no outline
  // here.
  const auto isShape = [&](int x, int y) {
    return x >= area.left && y >= area.top && x < area.right && y < area.bottom &&
           image.Pixel(x, y) != ground;
  };
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (image.Pixel(x, y) != ground) continue;
      if (isShape(x - 1, y) || isShape(x + 1, y) || isShape(x, y - 1) || isShape(x, y + 1)) {
        edge.emplace_back(x, y);
      }
    }
  }
  for (const auto& [x, y] : edge) image.SetPixel(x, y, outline);
}

// Not clipped, unlike FillRect: the area must lie inside the image.
void MirrorX(Image& image, const Rect& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    // For columns 0 to 31 the swaps run from 0 and 31 to 15 and 16; an odd width leaves its middle
    // column alone.
    for (int left = area.left, right = area.right - 1; left < right; ++left, --right) {
      const Rgb a = image.Pixel(left, y);
      image.SetPixel(left, y, image.Pixel(right, y));
      image.SetPixel(right, y, a);
    }
  }
}

}  // namespace kv::art
