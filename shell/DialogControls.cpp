// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DialogControls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMargins>
#include <QMetaObject>
#include <QMouseEvent>
#include <QObject>
#include <QPainter>
#include <QPalette>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "shell/Colours.h"
#include "shell/ContentSize.h"
#include "shell/EventHook.h"
#include "shell/Fonts.h"
#include "shell/ResourcePicture.h"
#include "shell/WindowScale.h"

namespace kv {

DialogLabel::DialogLabel(QWidget* parent, const QString& text, Qt::Alignment alignment)
    : QLabel(text, parent) {
  // Window labels draw their text from the top, as the layout tables assume.
  setAlignment(alignment | Qt::AlignTop);
  setMargin(0);
  setIndent(0);
  setFocusPolicy(Qt::NoFocus);
}

void DialogLabel::SetTextColour(const QColor& color) {
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, color);
  setPalette(colors);
}

void DialogLabel::SetBackground(Background ground, const QColor& color) {
  setAutoFillBackground(ground == Background::Filled);
  if (ground == Background::Filled) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
  }
}

void DialogLabel::SetCaption(const QString& text) {
  if (text == this->text()) return;
  setText(text);
  // A first letter that reaches left of where it starts (the T of "The" in the
  // game's face) would lose its edge to the label's left side, so the label
  // keeps that much room before its text.
  const int overhang =
      text.isEmpty() ? 0 : std::max(0, -QFontMetrics(font()).leftBearing(text.front()));
  setContentsMargins(overhang, 0, 0, 0);
  // adjustSize keeps the top-left corner, so the left edge stays put.
  adjustSize();
}

int DialogLabel::WholeTextHeight() const {
  const QFontMetrics metrics(font());
  return contentsRect().top() + metrics.ascent() + metrics.tightBoundingRect(text()).bottom() + 1;
}

QSize DialogLabel::sizeHint() const {
  const QSize hint = QLabel::sizeHint();
  return {hint.width(), std::max(hint.height(), WholeTextHeight())};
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
  // At the window's own scale a line is that many pixels thick.
  QPainter painter(this);
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor highlight = palette().color(QPalette::Light);
  const int edge = WindowScaleOf(*window());
  const int right = width() - edge;
  const int bottom = height() - edge;
  painter.fillRect(QRect(0, 0, width(), edge), shadow);
  painter.fillRect(QRect(0, 0, edge, height()), shadow);
  painter.fillRect(QRect(0, bottom, width(), edge), highlight);
  painter.fillRect(QRect(right, 0, edge, height()), highlight);
}

DialogPicture::DialogPicture(QWidget* parent, const QString& resource)
    : QWidget(parent), picture_(ResourcePicture(resource)) {}

void DialogPicture::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // No smoothing: the stretched picture keeps its hard pixel edges.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(rect(), picture_);
}

namespace {

// The frame a window manager has put around window, once its size is known.
// Qt measures the frame from the window manager's own window around the
// client. KWin, through XWayland, makes that window a single pixel at first,
// maps the client in it and gives it its size only afterwards; until then the
// margins Qt measures come out negative and say nothing of the frame to come.
// Once the frame has grown, the client, no longer hidden by it, is exposed
// again with its frame known.
std::optional<QMargins> KnownFrame(const QWindow& window) {
  const QMargins frame = window.frameMargins();
  const bool measured =
      frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
  if (!measured || frame.isNull()) return std::nullopt;
  return frame;
}

// Moves window so that its frame, as far as it is known, lies in the middle of
// its screen's free area. A window manager keeps the client area where it is
// asked to be and draws its frame around it.
void CentreFrame(QWidget& window) {
  const QScreen* shownOn = window.screen();
  const QWindow* handle = window.windowHandle();
  if (shownOn == nullptr || handle == nullptr) return;
  const QRect free = shownOn->availableGeometry();
  const QMargins frame = KnownFrame(*handle).value_or(QMargins());
  const QSize outer = window.size().grownBy(frame);
  // A window larger than the free area, at a large scale factor, keeps its
  // title bar and left edge on the screen; what does not fit goes off the
  // bottom and the right.
  const QPoint corner(free.x() + std::max(0, (free.width() - outer.width()) / 2),
                      free.y() + std::max(0, (free.height() - outer.height()) / 2));
  window.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window.size()));
}

// A window manager puts its frame around a window only after the window has
// been shown, and tells its size some time later still. This looks for the
// frame whenever the window is exposed, moved or resized, centres the framed
// window once it is on screen and its frame is known, and stops there; it also
// stops when the window is hidden, so a later showing keeps its place.
// Without a window manager there is no frame and the first centring stands.
class FrameWatch : public QObject {
 public:
  explicit FrameWatch(QWidget& window) : QObject(&window), window_(window) {
    window.windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Expose:
      case QEvent::Move:
      case QEvent::Resize: {
        // Until the window is on screen the window manager may still be
        // building its frame, and a move would cross its work.
        const auto* handle = static_cast<QWindow*>(watched);
        if (!handle->isExposed() || !KnownFrame(*handle).has_value()) break;
        CentreFrame(window_);
        Stop(*watched);
        break;
      }
      case QEvent::Hide:
        Stop(*watched);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Stop(QObject& watched) {
    watched.removeEventFilter(this);
    deleteLater();
  }

  QWidget& window_;
};

// Watches a window's state changes; the way back from maximised is taken once
// the change has been handled, not in its middle.
class MaximiseRefusal : public QObject {
 public:
  explicit MaximiseRefusal(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && window_.isMaximized()) {
      QMetaObject::invokeMethod(
          this, [this] { window_.setWindowState(window_.windowState() & ~Qt::WindowMaximized); },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget& window_;
};

// Return, Enter and Space without modifiers, as they press a button.
bool IsActivationKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  const int qtKey = key.key();
  return modifiers == Qt::NoModifier &&
         (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter || qtKey == Qt::Key_Space);
}

}  // namespace

void RefuseMaximising(QWidget& window) {
  // Owned by the window.
  new MaximiseRefusal(window);
}

void CentreOnScreen(QWidget& window) {
  // A Wayland compositor places every window itself and tells a client
  // neither where its windows are nor where they may go.
  if (OnWayland()) return;
  CentreFrame(window);
  // Owned by the window; it removes itself.
  if (window.windowHandle() != nullptr && !KnownFrame(*window.windowHandle()).has_value()) {
    new FrameWatch(window);
  }
}

void ExecInFrontOf(QDialog& dialog, QWidget& owner) {
  dialog.winId();
  QWindow* window = dialog.windowHandle();
  QWindow* previous = window->transientParent();
  window->setTransientParent(owner.windowHandle());
  const auto restore = qScopeGuard([window, previous] { window->setTransientParent(previous); });
  dialog.exec();
}

DialogLabel* BarCommand(QWidget* bar, const QString& text, const char* objectName,
                        Qt::Alignment alignment) {
  auto* command = Named(new DialogLabel(bar, text, alignment), objectName);
  command->SetTextColour(rgb::kWhite);
  command->setFont(GameFont(24, Weight::Bold, Slant::Italic));
  command->setFocusPolicy(Qt::StrongFocus);
  // Owned by the command.
  new EventHook(*command, [command](QEvent& event) {
    switch (event.type()) {
      case QEvent::FocusIn:
        command->SetTextColour(rgb::kYellow);
        return false;
      case QEvent::FocusOut:
        command->SetTextColour(rgb::kWhite);
        return false;
      case QEvent::KeyPress:
        if (!IsActivationKey(static_cast<QKeyEvent&>(event))) return false;
        emit command->Clicked();
        return true;
      default:
        return false;
    }
  });
  return command;
}

}  // namespace kv
