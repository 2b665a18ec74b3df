// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small drawing helpers for hand-made pixel art.

#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/Image.h"

namespace kv::art {

// Which letter of a character map stands for which colour.
using Legend = std::initializer_list<std::pair<char, Rgb>>;

// Paints a character map with its top-left corner at (x, y): each letter is
// looked up in the legend, and '.' leaves the pixel as it is. Throws
// std::invalid_argument for a letter the legend lacks.
void PaintMap(Image& image, int x, int y, std::initializer_list<std::string_view> rows,
              Legend legend);

void FillRect(Image& image, const Rect& area, Rgb colour);

// Gives every pixel of `area` that still shows `ground` and touches (4-way) a
// pixel of another colour the outline colour.
void OutlineShapes(Image& image, const Rect& area, Rgb ground, Rgb outline);

// Mirrors `area` left to right in place.
void MirrorX(Image& image, const Rect& area);

}  // namespace kv::art
