// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PauseOverlay.h"

#include <QPainter>

#include "shell/Colours.h"
#include "shell/Fonts.h"
#include "shell/WindowScale.h"

namespace {

// Half of the frame shows through: enough to see where the tanks stand.
constexpr int kDimAlpha = 128;
constexpr int kTitleFontHeight = -24;
constexpr int kHintFontHeight = -12;
constexpr int kLineGap = 8;

}  // namespace

namespace kv {

PauseOverlay::PauseOverlay(QWidget* parent) : QWidget(parent) {
  // The game window keeps the keyboard and the mouse: the overlay only shows.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void PauseOverlay::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0, 0, 0, kDimAlpha));
  // The texts grow with the window, drawn at their larger size.
  const int scale = kv::WindowScaleOf(*window());
  const QFont titleFont = kv::GameFont(kTitleFontHeight * scale, kv::Weight::Bold);
  const QFont hintFont = kv::GameFont(kHintFontHeight * scale, kv::Weight::Bold);
  const int titleHeight = QFontMetrics(titleFont).height();
  const int hintHeight = QFontMetrics(hintFont).height();
  const int lineGap = kLineGap * scale;
  const int top = (height() - titleHeight - lineGap - hintHeight) / 2;
  painter.setPen(kv::ToQColor(kv::rgb::kYellow));
  painter.setFont(titleFont);
  painter.drawText(QRect(0, top, width(), titleHeight), Qt::AlignCenter, tr("一時停止中"));
  painter.setPen(kv::ToQColor(kv::rgb::kWhite));
  painter.setFont(hintFont);
  painter.drawText(QRect(0, top + titleHeight + lineGap, width(), hintHeight), Qt::AlignCenter,
                   tr("P キーかパッドの Start で再開"));
}

}  // namespace kv
