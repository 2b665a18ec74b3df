// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widget that shows the game window's drawing surface: the play area
// straight from the frame once a tick has presented it (the ground colour
// before), the rows below from the surface's own strip, pixel for pixel,
// under the window's panels. A widget a whole number of times the surface's
// size shows each of its pixels as a square block that many pixels wide.

#include <QRect>
#include <QWidget>
#include <optional>

#include "platform/Image.h"
#include "render/WindowSurface.h"

namespace kv {

class PlayArea : public QWidget {
  Q_OBJECT

 public:
  // The surface and the frame must outlive the widget; the game session owns
  // both, and the frame exists while the session's pictures do.
  PlayArea(const WindowSurface& surface, const std::optional<Image>& frame, QWidget* parent);

  // The part of the widget that shows area of the surface.
  QRect Shown(const QRect& area) const;

  // Shows another session's surface and frame from now on, under the same
  // rules: a hall-of-fame round watched in the game window, and the game's
  // own again afterwards. Repaints whole.
  void Show(const WindowSurface& surface, const std::optional<Image>& frame);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // How many of the widget's pixels a pixel of the surface is wide.
  int Scale() const;

  const WindowSurface* surface_;
  const std::optional<Image>* frame_;
};

}  // namespace kv
