// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace kv {

namespace {

// The part of a same-size copy that lies inside both images, as a destination
// origin, a source origin and a size. Empty when width or height is not positive.
// The arithmetic is 64-bit so that rectangles far outside both images cannot
// overflow on their way to being clipped away.
struct Span2D {
  int dstX = 0, dstY = 0, srcX = 0, srcY = 0, width = 0, height = 0;
};

Span2D ClipCopy(const Rect& dst, const Image& dstImage, const Rect& src, const Image& srcImage) {
  using Wide = long long;
  Wide width = std::min(Wide{dst.right} - dst.left, Wide{src.right} - src.left);
  Wide height = std::min(Wide{dst.bottom} - dst.top, Wide{src.bottom} - src.top);
  Wide dx = dst.left, dy = dst.top, sx = src.left, sy = src.top;
  // Trim the left and top edges past either image's origin.
  const Wide cutX = std::max({Wide{0}, -dx, -sx});
  const Wide cutY = std::max({Wide{0}, -dy, -sy});
  dx += cutX, sx += cutX, width -= cutX;
  dy += cutY, sy += cutY, height -= cutY;
  width = std::min({width, dstImage.Width() - dx, srcImage.Width() - sx});
  height = std::min({height, dstImage.Height() - dy, srcImage.Height() - sy});
  if (width <= 0 || height <= 0) return {};
  return {static_cast<int>(dx), static_cast<int>(dy),    static_cast<int>(sx),
          static_cast<int>(sy), static_cast<int>(width), static_cast<int>(height)};
}

// Copies row by row, each row in one tight loop the compiler can vectorise.
// A copy within one image may overlap itself; the rows and pixels are then
// visited in the order that reads every source pixel before it is overwritten.
template <typename Combine>
void CopyRows(Image& dst, const Image& src, const Span2D& s, Combine combine) {
  const bool sameImage = &dst == &src;
  const bool upwards = sameImage && s.dstY > s.srcY;
  const bool leftwards = sameImage && s.dstY == s.srcY && s.dstX > s.srcX;
  for (int n = 0; n < s.height; ++n) {
    const int row = upwards ? s.height - 1 - n : n;
    Rgb* d = dst.Row(s.dstY + row) + s.dstX;
    const Rgb* p = src.Row(s.srcY + row) + s.srcX;
    if (leftwards) {
      for (int i = s.width - 1; i >= 0; --i) d[i] = combine(p[i], d[i]);
    } else {
      for (int i = 0; i < s.width; ++i) d[i] = combine(p[i], d[i]);
    }
  }
}

// One row of a copy through a mask. The three images are separate, so the
// rows cannot overlap, and the compiler may vectorise without checking.
void MaskRow(Rgb* __restrict d, const Rgb* __restrict m, const Rgb* __restrict p, int width) {
  for (int i = 0; i < width; ++i) d[i] = (d[i] | m[i]) & p[i];
}

// A plain copy, one memmove per row: the library's copy is about twice as fast
// as the element loop, and the frame's two full-size copies each tick are most
// of its cost. memmove handles overlap within a row; the row order handles the rest.
void CopyRowsVerbatim(Image& dst, const Image& src, const Span2D& s) {
  const bool upwards = &dst == &src && s.dstY > s.srcY;
  const std::size_t bytes = static_cast<std::size_t>(s.width) * sizeof(Rgb);
  for (int n = 0; n < s.height; ++n) {
    const int row = upwards ? s.height - 1 - n : n;
    std::memmove(dst.Row(s.dstY + row) + s.dstX, src.Row(s.srcY + row) + s.srcX, bytes);
  }
}

// Walks a line along its major axis from major0 towards major1, the end left
// out, and calls plot(major, minor) for the steps whose major coordinate lies
// in [lo, hi). The minor offset at step i is i * rise / run rounded half away
// from the start, so the line is the same as a step-by-step Bresenham walk,
// but steps outside the window are skipped instead of walked: a far-away end
// point costs no more than the image's size.
template <typename Plot>
void WalkLine(long long major0, long long major1, long long minor0, long long minor1, long long lo,
              long long hi, Plot plot) {
  __extension__ using Wide = unsigned __int128;  // 2 * step * rise can exceed 64 bits
  const long long run = std::llabs(major1 - major0);
  const long long rise = std::llabs(minor1 - minor0);
  const long long majorStep = major0 < major1 ? 1 : -1;
  const long long minorStep = minor0 < minor1 ? 1 : -1;
  long long first = majorStep > 0 ? lo - major0 : major0 - (hi - 1);
  long long last = majorStep > 0 ? hi - major0 : major0 - lo + 1;
  first = std::max(first, 0LL);
  last = std::min(last, run);
  if (first >= last) return;
  const auto den = static_cast<unsigned long long>(2 * run);
  const Wide num =
      Wide{2} * static_cast<unsigned long long>(first) * static_cast<unsigned long long>(rise) +
      static_cast<unsigned long long>(run);
  auto offset = static_cast<long long>(num / den);
  auto rem = static_cast<unsigned long long>(num % den);
  for (long long i = first; i < last; ++i) {
    plot(major0 + majorStep * i, minor0 + minorStep * offset);
    rem += 2 * static_cast<unsigned long long>(rise);
    if (rem >= den) {
      rem -= den;
      ++offset;
    }
  }
}

}  // namespace

Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              OpaquePixel(rgb::kBlack)) {}

void Image::Fill(Rgb c) { std::fill(pixels_.begin(), pixels_.end(), OpaquePixel(c)); }

void Image::CopyRect(const Rect& dst, const Image& src, const Rect& srcRect) {
  const Span2D s = ClipCopy(dst, *this, srcRect, src);
  if (s.width <= 0 || s.height <= 0) return;
  switch (copyMode_) {
    case CopyMode::SrcCopy:
      CopyRowsVerbatim(*this, src, s);
      break;
    case CopyMode::SrcPaint:
      CopyRows(*this, src, s, [](Rgb a, Rgb b) { return a | b; });
      break;
    case CopyMode::SrcAnd:
      CopyRows(*this, src, s, [](Rgb a, Rgb b) { return a & b; });
      break;
    case CopyMode::MergePaint:
      // The destination's opaque top byte survives the OR.
      CopyRows(*this, src, s, [](Rgb a, Rgb b) { return ~a | b; });
      break;
  }
}

void Image::BrushCopy(const Rect& dst, const Image& src, const Rect& srcRect, Rgb colour) {
  const Span2D s = ClipCopy(dst, *this, srcRect, src);
  if (s.width <= 0 || s.height <= 0) return;
  const Rgb key = OpaquePixel(colour);
  const Rgb brush = brush_;
  CopyRows(*this, src, s, [key, brush](Rgb a, Rgb) { return a == key ? brush : a; });
}

void Image::MaskedCopy(const Rect& dst, const Image& mask, const Image& src, const Rect& srcRect) {
  const bool separate = this != &src && this != &mask;
  if (!separate || mask.width_ != src.width_ || mask.height_ != src.height_) {
    // Copies within one image, or through a mask of another size, keep the
    // two copies' own clipping and ordering.
    SetCopyMode(CopyMode::SrcPaint);
    CopyRect(dst, mask, srcRect);
    SetCopyMode(CopyMode::SrcAnd);
    CopyRect(dst, src, srcRect);
    return;
  }
  SetCopyMode(CopyMode::SrcAnd);
  const Span2D s = ClipCopy(dst, *this, srcRect, src);
  for (int row = 0; row < s.height; ++row) {
    MaskRow(Row(s.dstY + row) + s.dstX, mask.Row(s.srcY + row) + s.srcX,
            src.Row(s.srcY + row) + s.srcX, s.width);
  }
}

void Image::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void Image::Plot(int x, int y) {
  // A wider pen paints a square centred on the point.
  const int half = (penWidth_ - 1) / 2;
  for (int py = y - half; py < y - half + penWidth_; ++py) {
    if (py < 0 || py >= height_) continue;
    for (int px = x - half; px < x - half + penWidth_; ++px) {
      if (px >= 0 && px < width_) pixels_[Index(px, py)] = pen_;
    }
  }
}

void Image::LineTo(int x, int y) {
  // Only points whose pen square can touch the image are plotted.
  const long long reach = penWidth_;
  auto near = [reach](long long v, int size) { return v >= -reach && v < size + reach; };
  if (std::llabs(static_cast<long long>(x) - penX_) >=
      std::llabs(static_cast<long long>(y) - penY_)) {
    WalkLine(penX_, x, penY_, y, -reach, width_ + reach, [&](long long px, long long py) {
      if (near(py, height_)) Plot(static_cast<int>(px), static_cast<int>(py));
    });
  } else {
    WalkLine(penY_, y, penX_, x, -reach, height_ + reach, [&](long long py, long long px) {
      if (near(px, width_)) Plot(static_cast<int>(px), static_cast<int>(py));
    });
  }
  MoveTo(x, y);
}

}  // namespace kv
