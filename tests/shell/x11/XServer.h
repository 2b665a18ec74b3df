// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An X server as a DisplayServer: the one the test program itself runs on (an
// Xvfb of its own, started by kv-under-xvfb), or a second Xvfb the test starts
// for itself, which it may then kill under the game without taking its own
// display along. The windows are found and asked through an xcb connection
// (the program's own, or one to the second server), clicks and keys go
// through xdotool, and optionally a window manager, openbox, started by the
// test. The game is started on the same display.

#include <QImage>
#include <QProcessEnvironment>
#include <QString>
#include <memory>
#include <vector>

#include "tests/shell/ChildProcesses.h"
#include "tests/shell/DisplayServer.h"

// xcb's connection, declared as xcb/xcb.h does.
struct xcb_connection_t;

namespace kv::test {

enum class WindowManager { None, Openbox };
// Whose X server the game is shown on: the test program's, or a second one
// the test starts and may kill.
enum class XDisplay { OfTheTestProgram, OfItsOwn };

class XServer final : public DisplayServer {
 public:
  // With a window manager, waits until it manages windows.
  explicit XServer(WindowManager manager = WindowManager::None,
                   XDisplay display = XDisplay::OfTheTestProgram);
  ~XServer() override;

  bool Started() const { return started_; }
  // Kills an X server of the test's own (SIGKILL), as a crash takes it, and
  // waits until it has gone; false for the test program's own.
  bool EndServer();

  QProcessEnvironment GameEnvironment() const override;
  std::vector<ShownWindow> Windows(const QString& title) const override;
  bool PointAt(QPoint point, PointerButton button = PointerButton::None) override;
  bool Type(const QStringList& chords) override;
  // xdotool's keys with no delay between them, which the game mostly takes
  // between two of its ticks.
  bool KeysAtOnce(const QStringList& keys) override;
  bool Hold(const QString& chord, int holdMs) override;
  // Through the window manager where one runs (wmctrl), as its close box
  // does; otherwise the close protocol's message, sent by the test itself.
  bool Close(const ShownWindow& window) override;
  QImage Screenshot() const override;

 protected:
  const ShownWindow& TitleScreen(const std::vector<ShownWindow>& pair) const override;

 private:
  bool StartOwnServer();
  bool RunXTool(const QString& program, const QStringList& arguments) const;

  // Ends a connection to an X server of the test's own.
  struct ConnectionEnd {
    void operator()(xcb_connection_t* connection) const;
  };

  // Made in this order and ended in the reverse: the server of the test's
  // own, the tools' environment for it, the connection to it, and the window
  // manager.
  std::unique_ptr<Companion> ownServer_;
  QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
  std::unique_ptr<xcb_connection_t, ConnectionEnd> ownConnection_;
  // The program's own connection, or ownConnection_'s.
  xcb_connection_t* connection_ = nullptr;
  std::unique_ptr<Companion> windowManager_;
  bool started_ = false;
};

}  // namespace kv::test
