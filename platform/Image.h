// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 32-bit picture with a drawing surface, the stand-in for the system's
// bitmaps and device contexts: a lasting copy mode, a brush, and a pen.

#include <cstdint>
#include <vector>

#include "platform/Colours.h"

namespace kv {

// Left, top, right, bottom; right and bottom are exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The raster operations a rectangle copy combines source S and destination D by.
enum class CopyMode {
  SrcCopy,     // S
  SrcPaint,    // S | D
  SrcAnd,      // S & D
  MergePaint,  // ~S | D
};

class Image {
 public:
  Image() = default;
  // width x height pixels, all black; a size below 0 counts as 0.
  Image(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // The colour at (x, y), 0x00RRGGBB.
  Rgb Pixel(int x, int y) const { return ColourOf(pixels_[Index(x, y)]); }
  void SetPixel(int x, int y, Rgb c) { pixels_[Index(x, y)] = OpaquePixel(c); }
  // The pixels as stored, 0xFFRRGGBB (see OpaquePixel): whatever writes them
  // directly keeps the top byte opaque.
  Rgb* Row(int y) { return pixels_.data() + Index(0, y); }
  const Rgb* Row(int y) const { return pixels_.data() + Index(0, y); }
  void Fill(Rgb c);

  // The drawing surface's lasting settings.
  void SetCopyMode(CopyMode mode) { copyMode_ = mode; }
  void SetBrushColour(Rgb c) { brush_ = OpaquePixel(c); }
  void SetPenColour(Rgb c) { pen_ = OpaquePixel(c); }
  void SetPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }

  // Copies srcRect of src onto dst with the current copy mode. Both rectangles
  // have the same size; the parts outside either image are left out.
  void CopyRect(const Rect& dst, const Image& src, const Rect& srcRect);
  // Copies srcRect of src onto dst unchanged, then paints with the brush every
  // destination pixel whose source pixel equals colour.
  void BrushCopy(const Rect& dst, const Image& src, const Rect& srcRect, Rgb colour);
  // Paints srcRect of src onto dst through a mask of src's size: the same
  // pixels as a SrcPaint copy of the mask's srcRect followed by a SrcAnd copy
  // of src, made in one pass over the destination. The copy mode ends as
  // SrcAnd, as after those two copies.
  void MaskedCopy(const Rect& dst, const Image& mask, const Image& src, const Rect& srcRect);

  // The pen: a line from the current position to (x, y), the end point left
  // out, as the system draws it; the position then moves to (x, y).
  void MoveTo(int x, int y);
  void LineTo(int x, int y);

  friend bool operator==(const Image& a, const Image& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
  }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  void Plot(int x, int y);

  int width_ = 0;
  int height_ = 0;
  std::vector<Rgb> pixels_;
  CopyMode copyMode_ = CopyMode::SrcCopy;
  Rgb brush_ = OpaquePixel(rgb::kWhite);
  Rgb pen_ = OpaquePixel(rgb::kBlack);
  int penWidth_ = 1;
  int penX_ = 0;
  int penY_ = 0;
};

}  // namespace kv
