// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/WindowSurface.h"

#include <algorithm>

#include "render/FrameLayout.h"

namespace kv {

WindowSurface::WindowSurface(int width, int height)
    : width_(width), height_(height), strip_(width, std::max(height - kPlayHeight, 0)) {}

void WindowSurface::Fill(Rgb ground) {
  fillColour_ = ground & 0xFFFFFF;
  strip_.Fill(fillColour_);
  showsFrame_ = false;
}

// The strip's pen works in its own coordinates, kPlayHeight rows up; a line
// moved as a whole plots the same pixels, moved.
void WindowSurface::MoveTo(std::int32_t x, std::int32_t y) {
  strip_.MoveTo(x, static_cast<int>(std::int64_t{y} - kPlayHeight));
}

void WindowSurface::LineTo(std::int32_t x, std::int32_t y) {
  strip_.LineTo(x, static_cast<int>(std::int64_t{y} - kPlayHeight));
}

}  // namespace kv
