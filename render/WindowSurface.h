// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window's drawing surface, without a picture of its own for the
// play area. Once a tick has presented the frame, the play area shows the
// frame's visible area itself, so the window paints straight from the frame
// and no tick copies the picture onto the surface; before that it shows the
// ground colour. The pen's fall burst is covered by the present of the same
// tick before anything can show it, so of its lines only those below the
// play area, under the bottom bar, are kept, in a strip of their own. After
// every tick the surface thus holds exactly what a surface with every pixel
// of its own would hold.

#include <cstdint>

#include "platform/Image.h"

namespace kv {

class WindowSurface {
 public:
  // The window's client area; the play area is its top 480 x 432.
  WindowSurface(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // The whole surface in one colour, shown until the next present.
  void Fill(Rgb ground);
  Rgb FillColour() const { return fillColour_; }

  // The pen, as on a picture.
  void SetPenWidth(int width) { strip_.SetPenWidth(width); }
  void SetPenColour(Rgb colour) { strip_.SetPenColour(colour); }
  void MoveTo(std::int32_t x, std::int32_t y);
  void LineTo(std::int32_t x, std::int32_t y);

  // The play area shows the frame from now on.
  void ShowFrame() { showsFrame_ = true; }
  bool ShowsFrame() const { return showsFrame_; }
  // Rows from the play area's height down, as the pen left them.
  const Image& Strip() const { return strip_; }

 private:
  int width_;
  int height_;
  Rgb fillColour_ = rgb::kBlack;
  bool showsFrame_ = false;
  Image strip_;
};

}  // namespace kv
