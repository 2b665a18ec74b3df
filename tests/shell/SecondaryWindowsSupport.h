#pragma once
// Helpers for driving modal windows in tests: a modal window runs its own event
// loop, so whatever the test wants to do while it is open is queued before it
// opens and runs from inside that loop.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <utility>

namespace kv::test {

// Runs step at the next turn of whichever event loop is running then.
inline void WhenIdle(std::function<void()> step) { QTimer::singleShot(0, std::move(step)); }

// Runs step once, from inside target's modal loop, as soon as target is the
// modal window in front; for windows that another handler opens.
inline void WhenModal(QWidget& target, std::function<void()> step) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, &target, step = std::move(step)] {
    if (QApplication::activeModalWidget() != &target) return;
    poll->stop();
    poll->deleteLater();
    step();
  });
  poll->start();
}

// What the close box and Alt+F4 do: the window system asks the window to close.
inline void RequestClose(QWidget& window) {
  if (QWindow* handle = window.windowHandle()) handle->close();
}

// Keeps a broken test from hanging in a modal loop that never ends: once the
// limit has passed it hides the modal windows one after another and remembers
// that it had to.
class ModalWatchdog {
 public:
  ModalWatchdog() {
    timer_.setInterval(kLimitMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      fired_ = true;
      timer_.setInterval(kRetryMs);
      if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
    });
    timer_.start();
  }

  bool Fired() const { return fired_; }

 private:
  static constexpr int kLimitMs = 20000;
  static constexpr int kRetryMs = 50;
  QTimer timer_;
  bool fired_ = false;
};

}  // namespace kv::test
