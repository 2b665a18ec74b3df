// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widget that shows the game window's drawing surface: the play area
// straight from the frame once a tick has presented it (the ground colour
// before), the rows below from the surface's own strip, pixel for pixel,
// under the window's panels.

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

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const WindowSurface& surface_;
  const std::optional<Image>& frame_;
};

}  // namespace kv
