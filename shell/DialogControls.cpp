#include "shell/DialogControls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>

namespace kv {

DialogLabel::DialogLabel(QWidget* parent, const QString& text, Qt::Alignment alignment)
    : QLabel(text, parent) {
  // Window labels draw their text from the top, as the layout tables assume.
  setAlignment(alignment | Qt::AlignTop);
  setMargin(0);
  setIndent(0);
  setFocusPolicy(Qt::NoFocus);
}

void DialogLabel::SetTextColor(const QColor& color) {
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, color);
  setPalette(colors);
}

void DialogLabel::SetGround(Ground ground, const QColor& color) {
  setAutoFillBackground(ground == Ground::Filled);
  if (ground == Ground::Filled) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
  }
}

void DialogLabel::SetCaption(const QString& text) {
  if (text == this->text()) return;
  setText(text);
  // adjustSize keeps the top-left corner, so the left edge stays put.
  adjustSize();
}

void DialogLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QLabel::mousePressEvent(event);
}

void DialogLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      event->button() == Qt::LeftButton && pressed_ && rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (click) emit Clicked();
}

DialogPanel::DialogPanel(QWidget* parent, const QColor& color, Bevel bevel)
    : QFrame(parent), bevel_(bevel) {
  QPalette colors = palette();
  colors.setColor(QPalette::Window, color);
  setPalette(colors);
  setAutoFillBackground(true);
  setFrameStyle(QFrame::NoFrame);
  const int edge = bevel == Bevel::Lowered ? 1 : 0;
  setContentsMargins(edge, edge, edge, edge);
}

void DialogPanel::paintEvent(QPaintEvent* /*event*/) {
  if (bevel_ == Bevel::None) return;
  // Drawn by hand rather than by the style, which has its own idea of a sunken
  // frame: shadow along the top and left, highlight along the bottom and right.
  // Each line is a rectangle one pixel of the layout wide, so on a scaled
  // screen it stays one scaled pixel thick and lies on the edge; a pen's line
  // would straddle the edge and lose its outer half. The highlight goes last
  // and so takes the two corners where the colours meet.
  QPainter painter(this);
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor highlight = palette().color(QPalette::Light);
  const int right = width() - 1;
  const int bottom = height() - 1;
  painter.fillRect(QRect(0, 0, width(), 1), shadow);
  painter.fillRect(QRect(0, 0, 1, height()), shadow);
  painter.fillRect(QRect(0, bottom, width(), 1), highlight);
  painter.fillRect(QRect(right, 0, 1, height()), highlight);
}

DialogPicture::DialogPicture(QWidget* parent, const QString& resource) : QWidget(parent) {
  picture_.load(resource);
}

void DialogPicture::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // No smoothing: the stretched picture keeps its hard pixel edges.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(rect(), picture_);
}

void CentreOnScreen(QWidget& window) {
  if (const QScreen* shownOn = window.screen()) {
    window.move(shownOn->availableGeometry().center() - window.rect().center());
  }
}

}  // namespace kv
