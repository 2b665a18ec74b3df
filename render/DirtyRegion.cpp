// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/DirtyRegion.h"

#include <algorithm>
#include <limits>

namespace kv {

namespace {

std::int64_t Area(const Rect& r) { return std::int64_t{r.Width()} * r.Height(); }

Rect BoundingBox(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

bool IsEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

std::int32_t ClampedSum(std::int32_t a, int b) {
  const std::int64_t sum = std::int64_t{a} + b;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void DirtyRegion::Add(const Rect& r) {
  Rect added = Intersection(r, bounds_);
  if (IsEmpty(added)) return;
  // Merging can make a box that now pays to merge with another one, so the
  // scan starts over after each merge; the list stays a few dozen long.
  for (std::size_t i = 0; i < rects_.size();) {
    const Rect box = BoundingBox(rects_[i], added);
    if (Area(box) > Area(rects_[i]) + Area(added)) {
      ++i;
      continue;
    }
    added = box;
    rects_[i] = rects_.back();
    rects_.pop_back();
    i = 0;
  }
  rects_.push_back(added);
}

void DirtyRegion::Add(const DirtyRegion& other) {
  for (const Rect& r : other.rects_) Add(r);
}

Rect CoveredRect(std::int32_t x, std::int32_t y, int width, int height) {
  return {x, y, ClampedSum(x, width), ClampedSum(y, height)};
}

}  // namespace kv
