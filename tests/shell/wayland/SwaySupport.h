// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real Wayland compositor for the tests: sway, headless, started by the test
// as the unprivileged user "nobody" (sway refuses to run as root), with a
// loud orange desktop behind the windows, and XWayland for the game on the
// xcb platform. The test program itself draws nothing there; it runs the game
// and the tools as root, which reach the compositor through the absolute path
// of its socket: wtype for keys, kv-virtual-pointer for clicks, grim for
// screenshots, swaymsg for where each window is.
//
// Debian 12's sway 1.7 needs nothing else headless: with only the headless
// backend wlroots opens no session, so neither a seat daemon nor logind nor
// any device node is asked for (LIBSEAT_BACKEND stays unset), and
// WLR_LIBINPUT_NO_DEVICES keeps sway from giving up should a libinput backend
// be added. The pixman renderer draws in memory, without a GPU.

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/shell/ChildProcesses.h"

namespace kv::test {

// Generous: sway and XWayland start slowly on a busy machine.
inline constexpr int kSwayWaitLimitMs = 60000;

// The output's size, set in the configuration below.
inline constexpr int kOutputWidth = 1280;
inline constexpr int kOutputHeight = 1024;
// The desktop behind every window: whatever of it a picture lets through
// shows at once.
inline constexpr QRgb kDesktopColour = 0xFF8000;

// How the game reaches the compositor: as a native Wayland client, or as an
// X client of XWayland.
enum class Platform { Wayland, XWayland };

inline const char* PlatformName(Platform platform) {
  return platform == Platform::Wayland ? "Wayland" : "XWayland";
}

// One window as sway shows it: its id for sway's commands and where its
// client area lies on the output.
struct SwayWindow {
  long long id = 0;
  QRect area;
  bool focused = false;
};

class Sway {
 public:
  // Stopped with the test, its folders removed after it.
  Sway() { started_ = Prepare() && Launch(); }
  Sway(const Sway&) = delete;
  Sway& operator=(const Sway&) = delete;

  bool Started() const { return started_; }
  QString WaylandSocket() const { return runtime_ + QStringLiteral("/wayland-1"); }

  // The environment of a client on the given platform: the game or a tool.
  QProcessEnvironment ClientEnvironment(Platform platform = Platform::Wayland) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), clientRuntime_.path());
    environment.insert(QStringLiteral("SWAYSOCK"), ipcSocket_);
    if (platform == Platform::Wayland) {
      environment.insert(QStringLiteral("WAYLAND_DISPLAY"), WaylandSocket());
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    } else {
      environment.insert(QStringLiteral("DISPLAY"), xDisplay_);
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    return environment;
  }

  // Runs a Wayland tool (wtype, grim, swaymsg, kv-virtual-pointer) to its end;
  // its standard output, or a null string when it failed.
  QString Run(const QString& program, const QStringList& arguments) const {
    QProcess tool;
    tool.setProcessEnvironment(ClientEnvironment());
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(program, arguments);
    const bool ended = tool.waitForStarted() &&
                       RunEventLoopUntil([&tool] { return tool.state() == QProcess::NotRunning; },
                                         kSwayWaitLimitMs);
    if (!ended) {
      tool.kill();
      tool.waitForFinished();
      return {};
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) return {};
    const QByteArray out = tool.readAllStandardOutput();
    return out.isEmpty() ? QStringLiteral("") : QString::fromUtf8(out);
  }

  // The mapped windows whose title is exactly title, as sway's tree has them.
  std::vector<SwayWindow> Windows(const QString& title) const {
    const QString tree = Run(QStringLiteral("swaymsg"), {QStringLiteral("-r"), QStringLiteral("-t"),
                                                         QStringLiteral("get_tree")});
    std::vector<SwayWindow> found;
    if (tree.isNull()) return found;
    const nlohmann::json root = nlohmann::json::parse(tree.toStdString(), nullptr, false);
    Collect(root, title.toStdString(), found);
    return found;
  }

  // Waits until exactly count windows carry title; returns them.
  std::vector<SwayWindow> AwaitWindows(const QString& title, std::size_t count) const {
    std::vector<SwayWindow> windows;
    static_cast<void>(QTest::qWaitFor(
        [&] {
          windows = Windows(title);
          return windows.size() == count;
        },
        kSwayWaitLimitMs));
    return windows;
  }

  // The whole output as the compositor composes it, without the pointer.
  QImage Screenshot() const {
    const QString file = work_.filePath(QStringLiteral("screen.ppm"));
    // A busy compositor now and then turns a connection away; grim tries
    // again.
    for (int attempt = 0; attempt < 5; ++attempt) {
      QFile::remove(file);
      if (!Run(QStringLiteral("grim"), {QStringLiteral("-t"), QStringLiteral("ppm"), file})
               .isNull()) {
        return QImage(file, "PPM").convertToFormat(QImage::Format_RGB32);
      }
      QTest::qWait(200);
    }
    return {};
  }

  // Moves the pointer there in steps and clicks, or only moves it.
  enum class Button { None, Left, Right };
  bool PointAt(QPoint point, Button button = Button::None) const {
    QStringList arguments{QString::number(kOutputWidth), QString::number(kOutputHeight),
                          QString::number(point.x()), QString::number(point.y())};
    if (button != Button::None) {
      arguments << (button == Button::Left ? QStringLiteral("left") : QStringLiteral("right"));
    }
    return !Run(QStringLiteral(KV_VIRTUAL_POINTER_PROGRAM), arguments).isNull();
  }
  bool ClickAt(const SwayWindow& window, QPoint point, Button button = Button::Left) const {
    return PointAt(window.area.topLeft() + point, button);
  }
  // Out of the way of every window and its tooltips.
  bool ParkPointer() const { return PointAt({0, 0}); }

  // Keys through the compositor's virtual keyboard: wtype's own arguments.
  bool Type(const QStringList& arguments) const {
    return !Run(QStringLiteral("wtype"), arguments).isNull();
  }

  // Ends the compositor with signal, as a crash or a logout would, and waits
  // until it has gone.
  bool EndCompositor(int signal) {
    QProcess& sway = compositor_->Process();
    return ::kill(static_cast<pid_t>(sway.processId()), signal) == 0 &&
           sway.waitForFinished(kSwayWaitLimitMs);
  }

  // What the window's close box sends: the close request of its shell.
  bool Close(const SwayWindow& window) const {
    return !Run(QStringLiteral("swaymsg"),
                {QStringLiteral("[con_id=%1]").arg(window.id), QStringLiteral("kill")})
                .isNull();
  }

 private:
  bool Prepare();
  bool Launch();
  static void Collect(const nlohmann::json& node, const std::string& title,
                      std::vector<SwayWindow>& found);

  QTemporaryDir work_;
  // The game's and the tools' own runtime folder: root's, not sway's.
  QTemporaryDir clientRuntime_;
  QString runtime_;
  QString ipcSocket_;
  QString xDisplay_;
  std::unique_ptr<Companion> compositor_;
  std::unique_ptr<Companion> pointerHolder_;
  std::unique_ptr<Companion> keyboardHolder_;
  bool started_ = false;
};

// Sway's own folder: the runtime folder, which must belong to its user with
// mode 0700, and the configuration.
inline bool Sway::Prepare() {
  if (!work_.isValid() || !clientRuntime_.isValid()) return false;
  runtime_ = work_.filePath(QStringLiteral("runtime"));
  const QString config = work_.filePath(QStringLiteral("config"));
  QFile file(config);
  if (!QDir().mkdir(runtime_) || !file.open(QIODevice::WriteOnly)) return false;
  // Floating windows keep the size they ask for, as on a desktop; no borders,
  // so a window's client area is all sway draws of it. The key repeat is on
  // and fast, so a held key repeats many times. XWayland lets only its own
  // user in, sway's; the game and the tools run as root, who is let in too.
  // Then the display XWayland took is written down for the tests.
  file.write(
      "output * bg #ff8000 solid_color\n"
      "output * mode 1280x1024\n"
      "xwayland enable\n"
      "default_border none\n"
      "default_floating_border none\n"
      "focus_follows_mouse no\n"
      "for_window [title=\".*\"] floating enable\n"
      "input type:keyboard repeat_delay 250\n"
      "input type:keyboard repeat_rate 30\n"
      "exec sh -c 'xhost +si:localuser:root >/dev/null && "
      "echo \"$DISPLAY\" > \"$XDG_RUNTIME_DIR/display.tmp\" && "
      "mv \"$XDG_RUNTIME_DIR/display.tmp\" \"$XDG_RUNTIME_DIR/display\"'\n");
  file.close();
  // nobody must reach its folders through ours, which QTemporaryDir makes 0700.
  const passwd* nobody = getpwnam("nobody");
  const group* nogroup = getgrnam("nogroup");
  if (nobody == nullptr || nogroup == nullptr) return false;
  const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                    QFileDevice::ExeOther;
  return QFile::setPermissions(work_.path(), open) &&
         QFile::setPermissions(config, QFileDevice::ReadOwner | QFileDevice::ReadOther) &&
         QFile::setPermissions(
             runtime_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) &&
         chown(runtime_.toLocal8Bit().constData(), nobody->pw_uid, nogroup->gr_gid) == 0;
}

inline bool Sway::Launch() {
  const QString home = work_.filePath(QStringLiteral("runtime"));
  compositor_ = std::make_unique<Companion>(
      QStringLiteral("setpriv"),
      QStringList{
          QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
          QStringLiteral("--clear-groups"),
          // Should the test program die, sway goes with it.
          QStringLiteral("--pdeathsig=TERM"), QStringLiteral("env"), QStringLiteral("-i"),
          QStringLiteral("PATH=/usr/bin:/bin"), QStringLiteral("HOME=") + home,
          QStringLiteral("XDG_RUNTIME_DIR=") + runtime_, QStringLiteral("WLR_BACKENDS=headless"),
          QStringLiteral("WLR_LIBINPUT_NO_DEVICES=1"), QStringLiteral("WLR_RENDERER=pixman"),
          QStringLiteral("sway"), QStringLiteral("-c"), work_.filePath(QStringLiteral("config"))});
  if (!compositor_->Started()) return false;
  const QString displayFile = runtime_ + QStringLiteral("/display");
  const bool ready = QTest::qWaitFor(
      [&] {
        const QStringList sockets =
            QDir(runtime_).entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
        if (sockets.isEmpty() || !QFileInfo::exists(WaylandSocket()) ||
            !QFileInfo::exists(displayFile)) {
          return compositor_->Process().state() != QProcess::Running;
        }
        ipcSocket_ = runtime_ + QLatin1Char('/') + sockets.front();
        return true;
      },
      kSwayWaitLimitMs);
  if (!ready || ipcSocket_.isEmpty()) return false;
  QFile display(displayFile);
  if (!display.open(QIODevice::ReadOnly)) return false;
  xDisplay_ = QString::fromLatin1(display.readAll()).trimmed();
  // A pointer stays plugged in while the test runs, beside the ones that
  // click: sway 1.7 can crash when the seat's last pointer goes away moments
  // after it came.
  pointerHolder_ =
      std::make_unique<Companion>(QStringLiteral(KV_VIRTUAL_POINTER_PROGRAM),
                                  QStringList{QStringLiteral("hold")}, ClientEnvironment());
  // A keyboard too, for the same reason as with a desktop's: a headless seat
  // has none until wtype plugs one in, and a native client makes its keyboard
  // only when told the seat has one, by which time the first keys wtype sent
  // are gone. wtype waiting a day, killed with the test, is that keyboard.
  keyboardHolder_ = std::make_unique<Companion>(
      QStringLiteral("wtype"), QStringList{QStringLiteral("-s"), QStringLiteral("86400000")},
      ClientEnvironment());
  return !xDisplay_.isEmpty() && pointerHolder_->Started() && keyboardHolder_->Started();
}

// Sway's tree: outputs hold workspaces, which hold tiled and floating
// containers; a window is a container with a process of its own.
inline void Sway::Collect(const nlohmann::json& node, const std::string& title,
                          std::vector<SwayWindow>& found) {
  if (!node.is_object()) return;
  if (node.contains("pid") && node.value("name", std::string()) == title &&
      node.value("visible", false)) {
    const auto& rect = node["rect"];
    const auto& inner = node["window_rect"];
    SwayWindow window;
    window.id = node.value("id", 0LL);
    window.area =
        QRect(rect.value("x", 0) + inner.value("x", 0), rect.value("y", 0) + inner.value("y", 0),
              inner.value("width", 0), inner.value("height", 0));
    window.focused = node.value("focused", false);
    found.push_back(window);
  }
  for (const char* children : {"nodes", "floating_nodes"}) {
    if (!node.contains(children)) continue;
    for (const auto& child : node[children]) Collect(child, title, found);
  }
}

}  // namespace kv::test
