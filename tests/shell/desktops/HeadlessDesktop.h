// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The compositors of the two big desktops for the tests: GNOME's mutter and
// KDE's KWin, each headless on a 1280 x 800 screen, started by the test as the
// unprivileged user "nobody" with a session bus of its own, and XWayland for
// the game on the xcb platform. Both place a new window in the middle of the
// screen. Neither offers the virtual-pointer protocol, so the pointer and the
// keys go through what each offers instead: mutter's remote-desktop interface
// on its session bus (kv-remote-desktop), KWin's fake-input protocol
// (kv-fake-input). KWin lets a client use fake input only once it has found
// the client's program in an installed desktop file, unless told to skip that
// check; it runs as nobody, who cannot look at root's processes, so the tool
// runs as nobody too.
//
// Behind the windows lies a desktop of one loud colour, a window of the test's
// own (kv-desktop-colour), so that a window's edge and any see-through pixel
// show. The screen is read through each compositor's own means
// (kv-desktop-screenshot): KWin's screenshot interface, mutter's screen cast
// through a PipeWire daemon and its session manager, both run as nobody.
//
// Debian 12 installs kwin_wayland with a file capability, which an
// unprivileged user in a container may not be granted at exec; the test runs
// a copy of it without one, under the same name (its own Qt platform plugin
// serves only a program of that name).

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "tests/shell/ChildProcesses.h"

namespace kv::test {

enum class Desktop { Gnome, Kde };

inline const char* DesktopName(Desktop desktop) {
  return desktop == Desktop::Gnome ? "Mutter" : "KWin";
}

// Generous: a compositor and XWayland start slowly on a busy machine.
inline constexpr int kDesktopWaitLimitMs = 60000;
inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 800;
// What the tests take the highest title bar a compositor draws to be: a
// frame no higher than this above a window of the game's size is that
// window's.
inline constexpr int kTitleBarLimit = 80;
// The desktop behind the windows: orange, as under the tests' sway.
inline constexpr QRgb kLoudDesktop = 0xFF8000;
// The game window's client area.
inline constexpr QSize kGameSize(480, 455);
// Time for a window to be shown, or for a request to be answered.
inline constexpr int kSettleMs = 2500;

// A case of the desktop tests: the desktop, and whether the game runs on it
// natively (else through XWayland). GoogleTest names it KWinXWayland and so on.
using DesktopCase = std::tuple<Desktop, bool>;
inline std::string DesktopCaseName(const ::testing::TestParamInfo<DesktopCase>& info) {
  return std::string(DesktopName(std::get<0>(info.param))) +
         (std::get<1>(info.param) ? "Wayland" : "XWayland");
}

class HeadlessDesktop {
 public:
  explicit HeadlessDesktop(Desktop desktop) : desktop_(desktop) {
    started_ = Prepare() && Launch();
  }
  HeadlessDesktop(const HeadlessDesktop&) = delete;
  HeadlessDesktop& operator=(const HeadlessDesktop&) = delete;

  bool Started() const { return started_; }
  Desktop Kind() const { return desktop_; }

  // The game's environment: native Wayland, or X through XWayland; its
  // original Japanese texts and no session bus of the desktop's.
  QProcessEnvironment GameEnvironment(bool native) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), clientRuntime_.path());
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("ja"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    if (native) {
      environment.insert(QStringLiteral("WAYLAND_DISPLAY"), WaylandSocket());
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    } else {
      environment.insert(QStringLiteral("DISPLAY"), xDisplay_);
      environment.insert(QStringLiteral("XAUTHORITY"), xAuthority_);
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    return environment;
  }

  // Moves the pointer to a point of the screen and clicks there, or only
  // moves it.
  enum class Button { None, Left, Right };
  bool PointAt(QPoint point, Button button = Button::None) const {
    QStringList arguments{QStringLiteral("move"), QString::number(point.x()),
                          QString::number(point.y())};
    if (button != Button::None) {
      arguments << (button == Button::Left ? QStringLiteral("left") : QStringLiteral("right"));
    }
    return Input(arguments);
  }

  // Presses and releases each key in turn: X key symbols for mutter, evdev
  // codes for KWin, as each compositor takes them.
  bool Keys(const QStringList& gnomeKeysyms, const QStringList& kdeCodes) const {
    return Input(QStringList{QStringLiteral("keys")} +
                 (desktop_ == Desktop::Gnome ? gnomeKeysyms : kdeCodes));
  }

  // The whole screen as the compositor shows it, pointer left out; null when
  // the compositor would not give it.
  QImage Screenshot() const;
  // Waits until picture is shown whole and exact somewhere on the screen;
  // where its top-left corner lies then, or none.
  std::optional<QPoint> AwaitShown(const QImage& picture) const;

  QString WaylandSocket() const { return runtime_ + QStringLiteral("/wayland-1"); }

  // Does to a shown window of that client size what a button of the title
  // bar the compositor draws would do ("maximise", "minimise", "close"): a
  // script of KWin's own, or for mutter's X clients the requests its title
  // bar's buttons make (through wmctrl and xdotool).
  bool WindowAction(QSize client, const QString& action);
  // Where the client area of the shown window of that size in front lies on
  // the screen, as the compositor says: a script of KWin's, or for mutter's X
  // clients XWayland's own geometry. None for mutter's Wayland clients, whose
  // frames their programs draw.
  std::optional<QPoint> ClientPlace(QSize client);
  // The same action on the window of that caption, for a window whose size
  // follows its text and the fonts, such as the program's error box; also
  // "restore", which brings a minimised one back in front.
  bool CaptionAction(const QString& caption, const QString& action);
  // How many windows of that caption are shown and not minimised, as the
  // compositor says: a script of KWin's, or for mutter's X clients XWayland
  // (mutter's Wayland clients go uncounted); none when it would not say.
  std::optional<int> CaptionCount(const QString& caption);

 private:
  bool Prepare();
  bool Launch();
  bool Input(const QStringList& arguments) const;
  bool RunScript(const QString& body);
  // The first match of line in KWin's log, once a script has printed it; no
  // match when none came in time.
  QRegularExpressionMatch AwaitLogLine(const QRegularExpression& line) const;
  QString XTool(const QStringList& arguments) const;
  QStringList XWindows(QSize client) const;
  QStringList XWindows(const QString& caption) const;
  bool XAction(const QString& id, const QString& action) const;
  bool AwaitXDisplay();
  bool StartMediaServer(const QStringList& asNobody);
  QStringList AsNobody() const;

  Desktop desktop_;
  QTemporaryDir work_;
  QTemporaryDir clientRuntime_;
  QString runtime_;
  QString bus_;
  QString xDisplay_;
  QString xAuthority_;
  int scripts_ = 0;
  // Ended in the reverse order: the devices, the desktop's colour, the
  // compositor, the media server, the bus.
  std::unique_ptr<Companion> sessionBus_;
  std::unique_ptr<Companion> mediaServer_;
  std::unique_ptr<Companion> sessionManager_;
  std::unique_ptr<Companion> compositor_;
  std::unique_ptr<Companion> colour_;
  std::unique_ptr<Companion> devices_;
  bool started_ = false;
};

}  // namespace kv::test
