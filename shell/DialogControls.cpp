#include "shell/DialogControls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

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

DialogPanel::DialogPanel(QWidget* parent, const QColor& color, Bevel bevel) : QFrame(parent) {
  QPalette colors = palette();
  colors.setColor(QPalette::Window, color);
  setPalette(colors);
  setAutoFillBackground(true);
  // A sunken one-pixel panel draws the shadow colour along the top and left
  // and the highlight colour along the bottom and right.
  setFrameStyle(bevel == Bevel::Lowered ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
  setLineWidth(1);
}

DialogPicture::DialogPicture(QWidget* parent, const QString& resource)
    : QWidget(parent), picture_(resource) {}

void DialogPicture::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // No smoothing: the stretched picture keeps its hard pixel edges.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(rect(), picture_);
}

}  // namespace kv
