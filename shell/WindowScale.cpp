// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WindowScale.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QLatin1StringView>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <algorithm>
#include <vector>

namespace kv {

namespace {

// A length at scale `from` as it is at scale `to`: exact for what was placed
// at scale one, rounded up for what the window fitted meanwhile, so that a
// text fitted at one scale keeps its room at the other.
int Rescaled(int length, int remembered, int from, int to) {
  if (length == remembered * from) return remembered * to;
  return (length * to + from - 1) / from;
}

QFont RescaledFont(QFont font, const QFont& remembered, int from, int to) {
  if (remembered.pixelSize() > 0) {
    font.setPixelSize(std::max(1, Rescaled(font.pixelSize(), remembered.pixelSize(), from, to)));
  } else if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * to / from);
  }
  return font;
}

// A control placed by the window's own code: its children are, except what
// the toolkit lays out inside a scrolling control (its view and its scroll
// bars), which follows that control's size and font by itself.
bool PlacedByTheWindow(const QWidget& control, const QWidget& window) {
  if (control.isWindow()) return false;
  for (const QWidget* above = control.parentWidget(); above != nullptr && above != &window;
       above = above->parentWidget()) {
    if (qobject_cast<const QAbstractScrollArea*>(above) != nullptr) return false;
  }
  return true;
}

// What scales one window, and remembers it at scale one. It is the window's
// child, found again by its name: the class has no meta-object of its own for
// a cast to check.
class WindowScaler : public QObject {
 public:
  static constexpr QLatin1StringView kName{"kv-window-scale"};

  explicit WindowScaler(QWidget& window)
      : QObject(&window), window_(window), content_(window.minimumSize()) {
    setObjectName(kName);
  }

  int Scale() const { return scale_; }

  void Apply(int scale, QSize room, SizePolicy policy) {
    scale = std::min(scale, FittingScale(content_, room));
    if (scale != scale_) {
      // What the window is at scale one is what every other scale follows.
      if (scale_ == 1) Remember();
      Rescale(scale_, scale);
      scale_ = scale;
    }
    KeepContentSize(window_, content_ * scale_, policy);
  }

 private:
  struct Control {
    QPointer<QWidget> widget;
    QRect geometry;
    QFont font;
  };

  void Remember() {
    controls_.clear();
    windowFont_ = window_.font();
    for (QWidget* control : window_.findChildren<QWidget*>()) {
      if (PlacedByTheWindow(*control, window_)) {
        controls_.push_back({control, control->geometry(), control->font()});
      }
    }
  }

  void Rescale(int from, int to) {
    // Worked out whole before any of it is set: a control that takes its
    // font from its holder would otherwise be scaled twice.
    std::vector<Control> scaled;
    for (const Control& control : controls_) {
      if (control.widget.isNull()) continue;
      const QRect now = control.widget->geometry();
      const QRect then = control.geometry;
      // Whatever moved the control since (a window grown around its
      // contents moves them into its middle) still holds.
      const QPoint moved = now.topLeft() - then.topLeft() * from;
      scaled.push_back({control.widget,
                        QRect(then.topLeft() * to + moved,
                              QSize(Rescaled(now.width(), then.width(), from, to),
                                    Rescaled(now.height(), then.height(), from, to))),
                        RescaledFont(control.widget->font(), control.font, from, to)});
    }
    window_.setFont(RescaledFont(window_.font(), windowFont_, from, to));
    for (const Control& control : scaled) {
      control.widget->setFont(control.font);
      control.widget->setGeometry(control.geometry);
    }
  }

  QWidget& window_;
  // The window's contents at scale one.
  QSize content_;
  int scale_ = 1;
  QFont windowFont_;
  std::vector<Control> controls_;
};

WindowScaler* ScalerOf(const QWidget& window) {
  return window.findChild<WindowScaler*>(WindowScaler::kName, Qt::FindDirectChildrenOnly);
}

}  // namespace

int FittingScale(QSize content, QSize room) {
  if (content.isEmpty()) return 1;
  return std::max(1, std::min(room.width() / content.width(), room.height() / content.height()));
}

void ScaleWindow(QWidget& window, int scale, QSize room, SizePolicy policy) {
  WindowScaler* scaler = ScalerOf(window);
  // Owned by the window.
  if (scaler == nullptr) scaler = new WindowScaler(window);
  scaler->Apply(std::max(1, scale), room, policy);
}

int WindowScaleOf(const QWidget& window) {
  const WindowScaler* scaler = ScalerOf(window);
  return scaler == nullptr ? 1 : scaler->Scale();
}

}  // namespace kv
