#pragma once
// The widget that shows the game window's drawing surface. The rules and the
// frame copy draw into the surface; this widget only puts it on screen, pixel
// for pixel, under the window's panels.

#include <QWidget>

#include "platform/Image.h"

namespace kv {

class PlayArea : public QWidget {
  Q_OBJECT

 public:
  // The surface must outlive the widget; the game window owns both.
  PlayArea(const Image& surface, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Image& surface_;
};

}  // namespace kv
