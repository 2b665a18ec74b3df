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
// Debian 12 installs kwin_wayland with a file capability, which an
// unprivileged user in a container may not be granted at exec; the test runs
// a copy of it without one, under the same name (its own Qt platform plugin
// serves only a program of that name).

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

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

  QString WaylandSocket() const { return runtime_ + QStringLiteral("/wayland-1"); }

  // Does to a shown window of that client size what a button of the title
  // bar the compositor draws would do ("maximise", "minimise", "close"): a
  // script of KWin's own, or for mutter's X clients the requests its title
  // bar's buttons make (through wmctrl and xdotool).
  bool WindowAction(QSize client, const QString& action);

 private:
  bool Prepare();
  bool Launch();
  bool Input(const QStringList& arguments) const;
  bool AwaitXDisplay();

  Desktop desktop_;
  QTemporaryDir work_;
  QTemporaryDir clientRuntime_;
  QString runtime_;
  QString bus_;
  QString xDisplay_;
  QString xAuthority_;
  int scripts_ = 0;
  // Ended in the reverse order: the devices, the compositor, its bus.
  std::unique_ptr<Companion> sessionBus_;
  std::unique_ptr<Companion> compositor_;
  std::unique_ptr<Companion> devices_;
  bool started_ = false;
};

// The compositor's folder, open to nobody: its runtime folder (nobody's, mode
// 0700), the session bus's configuration, which lets root's tools in too, and
// the compositor's settings.
inline bool HeadlessDesktop::Prepare() {
  if (!work_.isValid() || !clientRuntime_.isValid()) return false;
  runtime_ = work_.filePath(QStringLiteral("runtime"));
  bus_ = runtime_ + QStringLiteral("/bus");
  const QString config = work_.filePath(QStringLiteral("config"));
  if (!QDir().mkpath(runtime_) || !QDir().mkpath(config + QStringLiteral("/glib-2.0/settings"))) {
    return false;
  }
  const auto write = [](const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
  };
  const QByteArray busConfig =
      "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
      "<busconfig><type>session</type><listen>unix:path=" +
      bus_.toUtf8() +
      "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow user=\"*\"/>"
      "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
      "<allow own=\"*\"/></policy></busconfig>\n";
  // mutter reads its settings through GLib's key-file back end, KWin from
  // kwinrc: new windows in the middle of the screen.
  const bool written =
      write(work_.filePath(QStringLiteral("bus.conf")), busConfig) &&
      write(config + QStringLiteral("/glib-2.0/settings/keyfile"),
            "[org/gnome/mutter]\ncenter-new-windows=true\n") &&
      write(config + QStringLiteral("/kwinrc"),
            "[Windows]\nPlacement=Centered\nFocusStealingPreventionLevel=0\n") &&
      (desktop_ == Desktop::Gnome || QFile::copy(QStringLiteral("/usr/bin/kwin_wayland"),
                                                 work_.filePath(QStringLiteral("kwin_wayland"))));
  const passwd* nobody = getpwnam("nobody");
  const group* nogroup = getgrnam("nogroup");
  if (!written || nobody == nullptr || nogroup == nullptr) return false;
  const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                    QFileDevice::ExeOther;
  const auto chownTree = [&](const QString& path) {
    return chown(path.toLocal8Bit().constData(), nobody->pw_uid, nogroup->gr_gid) == 0;
  };
  return QFile::setPermissions(work_.path(), open) &&
         QFile::setPermissions(
             runtime_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) &&
         chownTree(runtime_) && chownTree(config) &&
         chownTree(config + QStringLiteral("/glib-2.0")) &&
         chownTree(config + QStringLiteral("/glib-2.0/settings")) &&
         chownTree(config + QStringLiteral("/glib-2.0/settings/keyfile")) &&
         chownTree(config + QStringLiteral("/kwinrc"));
}

inline bool HeadlessDesktop::Launch() {
  const QString config = work_.filePath(QStringLiteral("config"));
  const QString size =
      QString::number(kScreenWidth) + QLatin1Char('x') + QString::number(kScreenHeight);
  // KWin starts the programs after its own arguments once XWayland is up, with
  // DISPLAY set: that one lets root in, as XWayland lets in only its own user,
  // and writes the display down. mutter says it in its log, and root reads
  // its authority file.
  const QStringList compositor =
      desktop_ == Desktop::Gnome
          ? QStringList{QStringLiteral("mutter"),
                        QStringLiteral("--wayland"),
                        QStringLiteral("--headless"),
                        QStringLiteral("--virtual-monitor"),
                        size,
                        QStringLiteral("--wayland-display=wayland-1")}
          : QStringList{work_.filePath(QStringLiteral("kwin_wayland")),
                        QStringLiteral("--virtual"),
                        QStringLiteral("--width"),
                        QString::number(kScreenWidth),
                        QStringLiteral("--height"),
                        QString::number(kScreenHeight),
                        QStringLiteral("--socket"),
                        QStringLiteral("wayland-1"),
                        QStringLiteral("--xwayland"),
                        QStringLiteral("--no-lockscreen"),
                        QStringLiteral("--no-global-shortcuts"),
                        QStringLiteral("--no-kactivities"),
                        QStringLiteral("sh -c 'xhost +si:localuser:root >/dev/null && "
                                       "echo \"$DISPLAY\" > \"$XDG_RUNTIME_DIR/display\"'")};
  // The bus and the compositor each run as the process setpriv started, so
  // that ending it ends them, and so does the end of the test program.
  const QStringList asNobody{
      QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
      QStringLiteral("--clear-groups"), QStringLiteral("--pdeathsig=TERM"), QStringLiteral("env"),
      QStringLiteral("-i"), QStringLiteral("PATH=/usr/bin:/bin"),
      QStringLiteral("HOME=") + runtime_, QStringLiteral("XDG_RUNTIME_DIR=") + runtime_,
      QStringLiteral("XDG_CONFIG_HOME=") + config,
      QStringLiteral("DBUS_SESSION_BUS_ADDRESS=unix:path=") + bus_,
      QStringLiteral("GSETTINGS_BACKEND=keyfile"),
      // KWin draws with Qt, offscreen; the checks that keep clients from
      // fake input and screenshots are left out for the tests' tools.
      QStringLiteral("QT_QPA_PLATFORM=offscreen"),
      QStringLiteral("KWIN_WAYLAND_NO_PERMISSION_CHECKS=1"),
      QStringLiteral("KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1")};
  sessionBus_ = std::make_unique<Companion>(
      QStringLiteral("setpriv"),
      asNobody +
          QStringList{QStringLiteral("dbus-daemon"),
                      QStringLiteral("--config-file=") + work_.filePath(QStringLiteral("bus.conf")),
                      QStringLiteral("--nofork")});
  if (!sessionBus_->Started() ||
      !QTest::qWaitFor([&] { return QFileInfo::exists(bus_); }, kDesktopWaitLimitMs)) {
    return false;
  }
  compositor_ = std::make_unique<Companion>(
      QStringLiteral("setpriv"),
      asNobody +
          QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                      QStringLiteral("exec \"$@\" 2> \"$XDG_RUNTIME_DIR/log\""),
                      QStringLiteral("sh")} +
          compositor);
  if (!compositor_->Started()) return false;
  const bool ready = QTest::qWaitFor(
      [&] {
        return QFileInfo::exists(WaylandSocket()) ||
               compositor_->Process().state() != QProcess::Running;
      },
      kDesktopWaitLimitMs);
  if (!ready || compositor_->Process().state() != QProcess::Running || !AwaitXDisplay()) {
    return false;
  }
  if (desktop_ == Desktop::Kde) return true;
  // mutter offers its remote desktop some time after its socket; until then
  // the holder gives up at once.
  return QTest::qWaitFor(
      [&] {
        devices_ = std::make_unique<Companion>(
            QStringLiteral(KV_REMOTE_DESKTOP_PROGRAM),
            QStringList{QStringLiteral("unix:path=") + bus_, QStringLiteral("hold")});
        QTest::qWait(1000);
        return devices_->Process().state() == QProcess::Running;
      },
      kDesktopWaitLimitMs);
}

inline bool HeadlessDesktop::AwaitXDisplay() {
  const QString displayFile = runtime_ + QStringLiteral("/display");
  const QString logFile = runtime_ + QStringLiteral("/log");
  const QByteArray mutterSays = "Using public X11 display ";
  return QTest::qWaitFor(
      [&] {
        if (desktop_ == Desktop::Kde) {
          QFile file(displayFile);
          if (!file.open(QIODevice::ReadOnly)) return false;
          xDisplay_ = QString::fromLatin1(file.readAll()).trimmed();
          return !xDisplay_.isEmpty();
        }
        QFile log(logFile);
        if (!log.open(QIODevice::ReadOnly)) return false;
        const QByteArray text = log.readAll();
        const qsizetype at = text.indexOf(mutterSays);
        if (at < 0) return false;
        const qsizetype end = text.indexOf(',', at);
        xDisplay_ =
            QString::fromLatin1(text.mid(at + mutterSays.size(), end - at - mutterSays.size()));
        const QStringList auth = QDir(runtime_).entryList(
            {QStringLiteral(".mutter-Xwaylandauth.*")}, QDir::Files | QDir::Hidden);
        if (auth.isEmpty()) return false;
        xAuthority_ = runtime_ + QLatin1Char('/') + auth.front();
        return true;
      },
      kDesktopWaitLimitMs);
}

inline bool HeadlessDesktop::Input(const QStringList& arguments) const {
  QStringList command{QStringLiteral("--reuid=nobody"),
                      QStringLiteral("--regid=nogroup"),
                      QStringLiteral("--clear-groups"),
                      QStringLiteral("env"),
                      QStringLiteral("WAYLAND_DISPLAY=") + WaylandSocket(),
                      QStringLiteral("XDG_RUNTIME_DIR=") + runtime_};
  if (desktop_ == Desktop::Gnome) {
    command << QStringLiteral(KV_REMOTE_DESKTOP_PROGRAM) << QStringLiteral("unix:path=") + bus_;
  } else {
    command << QStringLiteral(KV_FAKE_INPUT_PROGRAM);
  }
  return RunClient(QStringLiteral("setpriv"), command + arguments, kDesktopWaitLimitMs);
}

inline bool HeadlessDesktop::WindowAction(QSize client, const QString& action) {
  if (desktop_ == Desktop::Kde) {
    const QString deed =
        action == QLatin1String("maximise")   ? QStringLiteral("c.setMaximize(true, true);")
        : action == QLatin1String("minimise") ? QStringLiteral("c.minimized = true;")
                                              : QStringLiteral("c.closeWindow();");
    const QString name = QStringLiteral("kv%1").arg(++scripts_);
    const QString path = work_.filePath(name + QStringLiteral(".js"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly)) return false;
    // The newest window whose frame fits around that client size, as KWin's
    // scripts see only frames: the one in front, as a click would find it.
    script.write(QStringLiteral("const list = workspace.clientList();\n"
                                "for (let i = list.length - 1; i >= 0; --i) {\n"
                                "  const c = list[i];\n"
                                "  if (c.width >= %1 && c.width < %1 + 40 && c.height >= %2 &&\n"
                                "      c.height < %2 + 80 && !c.minimized) { %3 break; }\n}\n")
                     .arg(client.width())
                     .arg(client.height())
                     .arg(deed)
                     .toUtf8());
    script.close();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther);
    const QStringList bus{QStringLiteral("call"), QStringLiteral("--address"),
                          QStringLiteral("unix:path=") + bus_, QStringLiteral("--dest"),
                          QStringLiteral("org.kde.KWin")};
    QProcess load;
    load.start(QStringLiteral("gdbus"),
               bus + QStringList{QStringLiteral("--object-path"), QStringLiteral("/Scripting"),
                                 QStringLiteral("--method"),
                                 QStringLiteral("org.kde.kwin.Scripting.loadScript"), path, name});
    if (!load.waitForFinished(kDesktopWaitLimitMs) || load.exitCode() != 0) return false;
    // Runs the scripts loaded and not yet run: this one.
    return RunClient(QStringLiteral("gdbus"),
                     bus + QStringList{QStringLiteral("--object-path"),
                                       QStringLiteral("/Scripting"), QStringLiteral("--method"),
                                       QStringLiteral("org.kde.kwin.Scripting.start")},
                     kDesktopWaitLimitMs);
  }
  // mutter's X clients: the shown window of that size, found on XWayland.
  const QProcessEnvironment x = GameEnvironment(false);
  const auto run = [&x](const QStringList& arguments) {
    QProcess tool;
    tool.setProcessEnvironment(x);
    tool.start(arguments.front(), arguments.mid(1));
    tool.waitForFinished(kDesktopWaitLimitMs);
    // A tool that succeeded says at least nothing, never null.
    return tool.exitCode() == 0
               ? QStringLiteral("") + QString::fromUtf8(tool.readAllStandardOutput())
               : QString();
  };
  const QStringList ids =
      run({QStringLiteral("xdotool"), QStringLiteral("search"), QStringLiteral("--onlyvisible"),
           QStringLiteral("--name"), QStringLiteral(".")})
          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  const QString size = QStringLiteral("Geometry: %1x%2").arg(client.width()).arg(client.height());
  for (const QString& id : ids) {
    if (!run({QStringLiteral("xdotool"), QStringLiteral("getwindowgeometry"), id}).contains(size)) {
      continue;
    }
    if (action == QLatin1String("minimise")) {
      return !run({QStringLiteral("xdotool"), QStringLiteral("windowminimize"), id}).isNull();
    }
    const QStringList request =
        action == QLatin1String("maximise")
            ? QStringList{QStringLiteral("-b"), QStringLiteral("add,maximized_vert,maximized_horz")}
            : QStringList{QStringLiteral("-c"), QStringLiteral(":ACTIVE:")};
    QStringList wmctrl{QStringLiteral("wmctrl"), QStringLiteral("-i"), QStringLiteral("-r"), id};
    if (action != QLatin1String("maximise"))
      wmctrl = {QStringLiteral("wmctrl"), QStringLiteral("-i"), QStringLiteral("-c"), id};
    else
      wmctrl += request;
    return !run(wmctrl).isNull();
  }
  return false;
}

}  // namespace kv::test
