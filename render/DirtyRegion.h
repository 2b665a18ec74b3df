// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of the play area that changed: a short list of rectangles that a
// tick copies one by one instead of the whole picture.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Image.h"

namespace kv {

class DirtyRegion {
 public:
  // Every rectangle is cut to these bounds on the way in.
  explicit DirtyRegion(const Rect& bounds) : bounds_(bounds) {}

  // Adds the part of r inside the bounds. It is merged with a rectangle
  // already held into their bounding box when that box is no larger than the
  // two apart: a shell that moved a few pixels is then one copy, not two that
  // mostly cover each other.
  void Add(const Rect& r);
  void Add(const DirtyRegion& other);
  // The whole bounds.
  void AddAll() { Add(bounds_); }
  void Clear() { rects_.clear(); }

  // Rectangles inside the bounds, none empty. They may overlap: every copy
  // this region drives writes the same pixels whichever rectangle brings them.
  const std::vector<Rect>& Rects() const { return rects_; }

 private:
  Rect bounds_;
  std::vector<Rect> rects_;
};

// The rectangle both cover (empty when they do not meet), and whether that is
// more than nothing. Inline: a tick's redraw plan asks a few hundred times.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}
constexpr bool Overlap(const Rect& a, const Rect& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// The window rectangle that a shape of width x height pixels covers with its
// top-left corner at (x, y). Positions are unbounded, so the far edges are
// clamped instead of overflowing; clamped edges lie far outside any picture.
Rect CoveredRect(std::int32_t x, std::int32_t y, int width, int height);

}  // namespace kv
