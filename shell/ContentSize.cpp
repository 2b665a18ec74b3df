// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ContentSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPoint>
#include <algorithm>

#include "platform/devices/WaylandTitleBars.h"

namespace kv {

namespace {

// Keeps a window's child controls, placed for the contents' size from the top
// left corner, in the middle of a window that has grown beyond it.
class ContentCentring : public QObject {
 public:
  // How a window's centring is found again: the class has no meta-object of
  // its own for a cast to check.
  static constexpr QLatin1StringView kName{"kv-content-centring"};

  ContentCentring(QWidget& window, QSize content)
      : QObject(&window), window_(window), content_(content) {
    setObjectName(kName);
    window.installEventFilter(this);
  }

  void SetContent(QSize content) {
    content_ = content;
    Centre();
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // Before the window's own handler, which may place a control along an
    // edge of the grown window.
    if (event->type() == QEvent::Resize) Centre();
    return false;
  }

 private:
  void Centre() {
    const QPoint offset(std::max(0, (window_.width() - content_.width()) / 2),
                        std::max(0, (window_.height() - content_.height()) / 2));
    const QPoint shift = offset - offset_;
    if (shift.isNull()) return;
    offset_ = offset;
    for (QObject* child : window_.children()) {
      auto* control = qobject_cast<QWidget*>(child);
      if (control != nullptr && !control->isWindow()) control->move(control->pos() + shift);
    }
  }

  QWidget& window_;
  QSize content_;
  QPoint offset_;
};

}  // namespace

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

SizePolicy WindowSizePolicy() {
  if (!OnWayland()) return SizePolicy::Fixed;
  // The compositor's globals stay what they were at the start, and each
  // window asks: one question for the whole program.
  static const TitleBars kTitleBars = WaylandTitleBars();
  return kTitleBars == TitleBars::Compositor ? SizePolicy::Fixed : SizePolicy::GrowCentred;
}

void KeepContentSize(QWidget& window, QSize size, SizePolicy policy) {
  QObject* centring =
      window.findChild<QObject*>(ContentCentring::kName, Qt::FindDirectChildrenOnly);
  if (policy == SizePolicy::Fixed) {
    window.setFixedSize(size);
    // A window that grew once (over a whole screen) and is fixed now keeps
    // its contents where the fixed size puts them.
    if (centring != nullptr) static_cast<ContentCentring*>(centring)->SetContent(size);
    return;
  }
  window.setMinimumSize(policy == SizePolicy::GrowCentred ? size : QSize(0, 0));
  window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (!window.isVisible()) window.resize(size);
  // A layout places its controls over the whole window at every resize, before
  // any filter sees it: such a window is left to its layout, which spreads
  // them over the grown window.
  if (window.layout() != nullptr) return;
  if (centring == nullptr) {
    new ContentCentring(window, size);  // Owned by the window.
  } else {
    static_cast<ContentCentring*>(centring)->SetContent(size);
  }
}

void KeepContentSize(QWidget& window, QSize size) {
  KeepContentSize(window, size, WindowSizePolicy());
}

}  // namespace kv
