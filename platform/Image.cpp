#include "platform/Image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace kv {

namespace {

// The part of a same-size copy that lies inside both images, as a destination
// origin, a source origin and a size. Empty when width or height is not positive.
struct Span2D {
  int dstX, dstY, srcX, srcY, width, height;
};

Span2D ClipCopy(const Rect& dst, const Image& dstImage, const Rect& src, const Image& srcImage) {
  int width = std::min(dst.Width(), src.Width());
  int height = std::min(dst.Height(), src.Height());
  int dx = dst.left, dy = dst.top, sx = src.left, sy = src.top;
  // Trim the left and top edges past either image's origin.
  int cutX = std::max({0, -dx, -sx});
  int cutY = std::max({0, -dy, -sy});
  dx += cutX, sx += cutX, width -= cutX;
  dy += cutY, sy += cutY, height -= cutY;
  width = std::min({width, dstImage.Width() - dx, srcImage.Width() - sx});
  height = std::min({height, dstImage.Height() - dy, srcImage.Height() - sy});
  return {dx, dy, sx, sy, width, height};
}

template <typename Combine>
void CopyRows(Image& dst, const Image& src, const Span2D& s, Combine combine) {
  for (int row = 0; row < s.height; ++row) {
    Rgb* d = dst.Row(s.dstY + row) + s.dstX;
    const Rgb* p = src.Row(s.srcY + row) + s.srcX;
    for (int i = 0; i < s.width; ++i) d[i] = combine(p[i], d[i]);
  }
}

}  // namespace

Image::Image(int width, int height) { SetSize(width, height); }

void Image::SetSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kBlack);
}

void Image::Fill(Rgb c) { std::fill(pixels_.begin(), pixels_.end(), c & 0xFFFFFF); }

void Image::CopyRect(const Rect& dst, const Image& src, const Rect& srcRect) {
  const Span2D s = ClipCopy(dst, *this, srcRect, src);
  if (s.width <= 0 || s.height <= 0) return;
  switch (copyMode_) {
    case CopyMode::SrcCopy:
      for (int row = 0; row < s.height; ++row) {
        std::memmove(Row(s.dstY + row) + s.dstX, src.Row(s.srcY + row) + s.srcX,
                     static_cast<std::size_t>(s.width) * sizeof(Rgb));
      }
      break;
    case CopyMode::SrcPaint:
      CopyRows(*this, src, s, [](Rgb a, Rgb b) { return a | b; });
      break;
    case CopyMode::SrcAnd:
      CopyRows(*this, src, s, [](Rgb a, Rgb b) { return a & b; });
      break;
    case CopyMode::MergePaint:
      CopyRows(*this, src, s, [](Rgb a, Rgb b) { return (~a | b) & 0xFFFFFF; });
      break;
  }
}

void Image::BrushCopy(const Rect& dst, const Image& src, const Rect& srcRect, Rgb colour) {
  const Span2D s = ClipCopy(dst, *this, srcRect, src);
  if (s.width <= 0 || s.height <= 0) return;
  const Rgb key = colour & 0xFFFFFF;
  const Rgb brush = brush_;
  CopyRows(*this, src, s, [key, brush](Rgb a, Rgb) { return a == key ? brush : a; });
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
  // Bresenham over 64-bit steps, so far-away end points cannot overflow; points
  // outside the image are left out, and the end point itself is not drawn.
  long long x0 = penX_, y0 = penY_;
  const long long dx = std::llabs(static_cast<long long>(x) - x0);
  const long long dy = -std::llabs(static_cast<long long>(y) - y0);
  const int stepX = x0 < x ? 1 : -1;
  const int stepY = y0 < y ? 1 : -1;
  long long err = dx + dy;
  const long long limit = std::max(dx, -dy);
  for (long long i = 0; i < limit; ++i) {
    if (x0 >= -penWidth_ && x0 < width_ + penWidth_ && y0 >= -penWidth_ && y0 < height_ + penWidth_) {
      Plot(static_cast<int>(x0), static_cast<int>(y0));
    }
    const long long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += stepX;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += stepY;
    }
  }
  MoveTo(x, y);
}

}  // namespace kv
