// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What lies over the play area while a round is paused: the frame as it
// stood, dimmed, and a short text saying so and how to go on. It is drawn
// over the frame on presentation only; the frame and the rules never see it.

#include <QWidget>

namespace kv {

class PauseOverlay : public QWidget {
  Q_OBJECT

 public:
  explicit PauseOverlay(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kv
