// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for driving modal windows in tests: a modal window runs its own event
// loop, so whatever the test wants to do while it is open is queued before it
// opens and runs from inside that loop.

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "tests/shell/GameWindowProbe.h"

namespace kv::test {

constexpr int kWaitLimitMs = 5000;

// Runs step at the next turn of whichever event loop is running then.
inline void WhenIdle(std::function<void()> step) { QTimer::singleShot(0, std::move(step)); }

// Runs step once, from inside the modal loop of the window in front, as soon
// as that is target (or, without a target, any dialog); for windows that
// another handler opens.
inline void WhenModal(std::function<void(QDialog&)> step, QWidget* target = nullptr) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, target, step = std::move(step)] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || (target != nullptr && dialog != target)) return;
    poll->stop();
    poll->deleteLater();
    step(*dialog);
  });
  poll->start();
}

// What a round did while a modal window was open in front of the game.
struct BehindTheWindow {
  int ticks = 0;
  bool shellMoved = false;
};

// From inside the modal loop of target (or of the next dialog): waits for
// `ticks` ticks of game, notes what it saw in seen, and closes the window.
inline void WatchTicksThenClose(GameWindowProbe& game, int ticks, BehindTheWindow& seen,
                                QDialog* target = nullptr) {
  WhenModal(
      [&game, ticks, &seen](QDialog& dialog) {
        const kv::Actor before = game.State().actors[0];
        int counted = 0;
        const auto counting =
            QObject::connect(game.TickTimer(), &QTimer::timeout, [&counted] { ++counted; });
        static_cast<void>(QTest::qWaitFor([&] { return counted >= ticks; }, kWaitLimitMs));
        QObject::disconnect(counting);
        seen.ticks = counted;
        seen.shellMoved = game.State().actors[0].x != before.x;
        dialog.close();
      },
      target);
}

// Closes every modal window as soon as it opens, and remembers which opened.
class ModalCloser {
 public:
  explicit ModalCloser(kv::GameWindow& window) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this, &window] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      opened_.push_back(dialog);
      // A window that reopened its modal window on every activation would
      // chain them without end; taking the windows away breaks the chain.
      if (opened_.size() > kChainLimit) window.SetSecondaryWindows({});
      dialog->done(0);
    });
    timer_.start();
  }
  const std::vector<QDialog*>& Opened() const { return opened_; }

 private:
  static constexpr std::size_t kChainLimit = 8;
  QTimer timer_;
  std::vector<QDialog*> opened_;
};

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
