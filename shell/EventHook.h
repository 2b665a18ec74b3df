// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's handler for the events of one of its controls, run before the
// control sees them: a plain function instead of an event filter class per
// control.

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <functional>
#include <utility>

namespace kv {

// Runs handler for the events of watched before watched sees them; the
// handler returns true for an event it has taken. Owned by watched.
class EventHook : public QObject {
 public:
  EventHook(QObject& watched, std::function<bool(QEvent&)> handler)
      : QObject(&watched), watchedType_(watched.metaObject()), handler_(std::move(handler)) {
    watched.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A control being destroyed is no longer of its own type, and the
    // handler may not touch it as one: QWidget's destructor still hands a
    // focused control its focus-out, after the control's own part is gone.
    if (watched->metaObject() != watchedType_) return false;
    return handler_(*event);
  }

 private:
  const QMetaObject* watchedType_;
  std::function<bool(QEvent&)> handler_;
};

}  // namespace kv
