// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The X server the test program itself runs on (an Xvfb of its own, started
// by kv-under-xvfb) as a DisplayServer: the windows found and asked through
// the program's own xcb connection, clicks and keys through xdotool, and
// optionally a window manager, openbox, started by the test. The game is
// started on the same display.

#include <QImage>
#include <QProcessEnvironment>
#include <memory>
#include <vector>

#include "tests/shell/ChildProcesses.h"
#include "tests/shell/DisplayServer.h"

namespace kv::test {

enum class WindowManager { None, Openbox };

class XServer final : public DisplayServer {
 public:
  // With a window manager, waits until it manages windows.
  explicit XServer(WindowManager manager = WindowManager::None);

  bool Started() const { return started_; }

  QProcessEnvironment GameEnvironment() const override;
  std::vector<ShownWindow> Windows(const QString& title) const override;
  bool PointAt(QPoint point, PointerButton button = PointerButton::None) override;
  bool Type(const QStringList& chords) override;
  bool Hold(const QString& chord, int holdMs) override;
  // Through the window manager where one runs (wmctrl), as its close box
  // does; otherwise the close protocol's message, sent by the test itself.
  bool Close(const ShownWindow& window) override;
  QImage Screenshot() const override;

 protected:
  const ShownWindow& TitleScreen(const std::vector<ShownWindow>& pair) const override;

 private:
  std::unique_ptr<Companion> windowManager_;
  bool started_ = false;
};

}  // namespace kv::test
