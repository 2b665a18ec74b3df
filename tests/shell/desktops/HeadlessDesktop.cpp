// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/desktops/HeadlessDesktop.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "tests/shell/ScreenPictures.h"

namespace kv::test {

// The compositor's folder, open to nobody: its runtime folder (nobody's, mode
// 0700), the session bus's configuration, which lets root's tools in too, and
// the compositor's settings.
bool HeadlessDesktop::Prepare() {
  // Each step below gives up with false as soon as it fails, so Launch has a complete folder to
  // work from only after true.
  if (!work_.isValid() || !clientRuntime_.isValid()) return false;
  // The paths set here are the base for Launch, AsNobody, Screenshot, Input and the log readers,
  // so this has to run before them.
  runtime_ = work_.filePath(QStringLiteral("runtime"));
  bus_ = runtime_ + QStringLiteral("/bus");
  const QString config = work_.filePath(QStringLiteral("config"));
  // mkpath makes the parents too: config and config/glib-2.0 come into being with the one call.
  if (!QDir().mkpath(runtime_) || !QDir().mkpath(config + QStringLiteral("/glib-2.0/settings"))) {
    return false;
  }
  // A short write counts as a failure. The file is closed when the lambda returns, so its text is
  // on disk before owners are changed and programs started.
  const auto write = [](const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
  };
  // The listening path is the same one that AsNobody hands out as DBUS_SESSION_BUS_ADDRESS and
  // that Launch waits for; all three come from bus_.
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
  // The same two names stand in AsNobody's setpriv options. Files owned by one user and programs
  // run as another would keep the compositor out of its own runtime folder, which has mode 0700.
  const passwd* nobody = getpwnam("nobody");
  const group* nogroup = getgrnam("nogroup");
  // QFile::copy does not overwrite, so for KWin a second call in the same folder ends here with
  // false.
  if (!written || nobody == nullptr || nogroup == nullptr) return false;
  // Mode 0755 for the outer folder, which keeps its owner: nobody must be able to pass through it
  // to runtime_ and to read bus.conf and the copied kwin_wayland, but needs to write only further
  // down.
  const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                    QFileDevice::ExeOther;
  // Changes the one path it is given and nothing beneath it, which is why every folder and file of
  // the configuration is named below; a new settings file needs a call of its own. Giving a file
  // to another user takes root's rights, so without them this returns false.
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

// Starts the parts in the order in which they need each other: session bus, media server,
// compositor, the coloured desktop window, and for mutter the holder of the input devices. Each
// wait ends before the next part starts. On false, the parts already started stay in their
// members.
bool HeadlessDesktop::Launch() {
  // mutter takes the size as one word, such as 1920x1080; KWin takes width and height as separate
  // options.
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
  const QStringList asNobody = AsNobody();
  // With --nofork the daemon stays the process Companion started instead of detaching from it.
  sessionBus_ = std::make_unique<Companion>(
      QStringLiteral("setpriv"),
      asNobody +
          QStringList{QStringLiteral("dbus-daemon"),
                      QStringLiteral("--config-file=") + work_.filePath(QStringLiteral("bus.conf")),
                      QStringLiteral("--nofork")});
  // A started daemon is not yet a listening one. Its socket file is the sign that clients can
  // connect, and everything started after this is told that address.
  if (!sessionBus_->Started() ||
      !QTest::qWaitFor([&] { return QFileInfo::exists(bus_); }, kDesktopWaitLimitMs)) {
    return false;
  }
  if (!StartMediaServer(asNobody)) return false;
  // The second "sh" becomes $0, so "$@" is exactly the compositor's command: $1 is mutter and $2
  // is --wayland, for example. exec replaces the shell, so the process watched below is the
  // compositor itself. Its error output goes to the log that AwaitXDisplay and AwaitLogLine read.
  compositor_ = std::make_unique<Companion>(
      QStringLiteral("setpriv"),
      asNobody +
          QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                      QStringLiteral("exec \"$@\" 2> \"$XDG_RUNTIME_DIR/log\""),
                      QStringLiteral("sh")} +
          compositor);
  if (!compositor_->Started()) return false;
  // The wait also ends when the compositor has died, so that a failed start is reported at once
  // and not after the whole time limit.
  const bool ready = QTest::qWaitFor(
      [&] {
        return QFileInfo::exists(WaylandSocket()) ||
               compositor_->Process().state() != QProcess::Running;
      },
      kDesktopWaitLimitMs);
  // Because ready is true for a dead compositor as well, its state is asked again. AwaitXDisplay
  // comes before the coloured window, which is an X client and needs the display's name.
  if (!ready || compositor_->Process().state() != QProcess::Running || !AwaitXDisplay()) {
    return false;
  }
  // Padding keeps the six digits that the colour program puts after a '#'. The value 0xff0 would
  // otherwise give "ff0", which QColor reads as the short form of ffff00; padded it is "000ff0".
  const QString colour = QString::number(kLoudDesktop, 16).rightJustified(6, QLatin1Char('0'));
  colour_ = std::make_unique<Companion>(
      QStringLiteral(KV_DESKTOP_COLOUR_PROGRAM),
      QStringList{colour, QString::number(kScreenWidth), QString::number(kScreenHeight)},
      GameEnvironment(false));
  if (!colour_->Started()) return false;
  // KWin needs no holder: Input runs a program of its own for each request there.
  if (desktop_ == Desktop::Kde) return true;
  // mutter offers its remote desktop some time after its socket; until then
  // the holder gives up at once.
  return QTest::qWaitFor(
      [&] {
        // Each try replaces the holder of the try before.
        devices_ = std::make_unique<Companion>(
            QStringLiteral(KV_REMOTE_DESKTOP_PROGRAM),
            QStringList{QStringLiteral("unix:path=") + bus_, QStringLiteral("hold")});
        // A holder that finds no remote desktop has ended within this second; one still running
        // after it has been accepted and is kept in devices_.
        QTest::qWait(1000);
        return devices_->Process().state() == QProcess::Running;
      },
      kDesktopWaitLimitMs);
}

// The bus, the media server and the compositor each run as the process
// setpriv started, so that ending it ends them, and so does the end of the
// test program.
QStringList HeadlessDesktop::AsNobody() const {
  // The list ends with env's assignments, so the program and its arguments are appended directly
  // behind it. env -i empties the environment: a variable that is not listed here does not reach
  // the program. HOME and XDG_RUNTIME_DIR are the same folder, so sockets, logs and authority
  // files all end up in runtime_.
  const QString config = work_.filePath(QStringLiteral("config"));
  return {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
          QStringLiteral("--clear-groups"), QStringLiteral("--pdeathsig=TERM"),
          QStringLiteral("env"), QStringLiteral("-i"), QStringLiteral("PATH=/usr/bin:/bin"),
          QStringLiteral("HOME=") + runtime_, QStringLiteral("XDG_RUNTIME_DIR=") + runtime_,
          QStringLiteral("XDG_CONFIG_HOME=") + config,
          QStringLiteral("DBUS_SESSION_BUS_ADDRESS=unix:path=") + bus_,
          QStringLiteral("GSETTINGS_BACKEND=keyfile"),
          // KWin draws with Qt, offscreen; the checks that keep clients from
          // fake input and screenshots are left out for the tests' tools.
          QStringLiteral("QT_QPA_PLATFORM=offscreen"),
          QStringLiteral("KWIN_WAYLAND_NO_PERMISSION_CHECKS=1"),
          QStringLiteral("KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1")};
}

// mutter casts its screen to PipeWire, whose streams a session manager links
// to their readers; KWin needs neither.
bool HeadlessDesktop::StartMediaServer(const QStringList& asNobody) {
  // True means that nothing is missing, not that something was started; mediaServer_ and
  // sessionManager_ are left alone for KWin.
  if (desktop_ == Desktop::Kde) return true;
  mediaServer_ = std::make_unique<Companion>(QStringLiteral("setpriv"),
                                             asNobody + QStringList{QStringLiteral("pipewire")});
  // The session manager is a client of this socket, so it is started only once the socket is
  // there.
  if (!mediaServer_->Started() ||
      !QTest::qWaitFor([&] { return QFileInfo::exists(runtime_ + QStringLiteral("/pipewire-0")); },
                       kDesktopWaitLimitMs)) {
    return false;
  }
  sessionManager_ = std::make_unique<Companion>(
      QStringLiteral("setpriv"), asNobody + QStringList{QStringLiteral("wireplumber")});
  return sessionManager_->Started();
}

// Takes the picture through a file, as the tool is a separate program running as nobody; runtime_
// is a folder that user may write to. The result is a null image when the tool fails or its file
// cannot be read.
QImage HeadlessDesktop::Screenshot() const {
  const QString file = runtime_ + QStringLiteral("/screen.png");
  // Without this, a picture left by an earlier call could be taken for the new one.
  QFile::remove(file);
  const bool taken =
      RunClient(QStringLiteral("setpriv"),
                AsNobody() + QStringList{QStringLiteral(KV_DESKTOP_SCREENSHOT_PROGRAM),
                                         desktop_ == Desktop::Gnome ? QStringLiteral("mutter")
                                                                    : QStringLiteral("kwin"),
                                         QStringLiteral("unix:path=") + bus_, file},
                kDesktopWaitLimitMs);
  const QImage screen = taken ? QImage(file) : QImage();
  QFile::remove(file);
  // One pixel format for the search in AwaitShown, whatever the PNG reader chose. A null image
  // stays null.
  return screen.convertToFormat(QImage::Format_RGB32);
}

// Takes a new screenshot for each try until the picture is found in it, and gives its place on the
// screen. The limit decides when no further try begins; it does not cut short one that is running.
std::optional<QPoint> HeadlessDesktop::AwaitShown(const QImage& picture) const {
  std::optional<QPoint> found;
  // The wait's own result is dropped because found says the same: it is empty exactly when the
  // last try found nothing.
  static_cast<void>(QTest::qWaitFor(
      [&] {
        found = FindPicture(Screenshot(), picture);
        return found.has_value();
      },
      kDesktopWaitLimitMs));
  return found;
}

// Fills in xDisplay_, and for mutter xAuthority_ too, by looking again and again at what the
// compositor has written so far. A file not there yet only means another try.
bool HeadlessDesktop::AwaitXDisplay() {
  const QString displayFile = runtime_ + QStringLiteral("/display");
  const QString logFile = runtime_ + QStringLiteral("/log");
  const QByteArray mutterSays = "Using public X11 display ";
  return QTest::qWaitFor(
      [&] {
        if (desktop_ == Desktop::Kde) {
          // The shell creates the file before echo writes to it, so an empty one is read again
          // later. Trimming takes off echo's line end: ":1" and a newline become ":1".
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
        // The name lies between the phrase and the next comma. The phrase is 25 characters long,
        // so with the phrase at 100 and the comma at 127, two characters from 125 on are taken,
        // such as ":0".
        const qsizetype end = text.indexOf(',', at);
        xDisplay_ =
            QString::fromLatin1(text.mid(at + mutterSays.size(), end - at - mutterSays.size()));
        // The file's name begins with a dot, so QDir leaves it out of the list unless Hidden is
        // asked for.
        const QStringList auth = QDir(runtime_).entryList(
            {QStringLiteral(".mutter-Xwaylandauth.*")}, QDir::Files | QDir::Hidden);
        // The log line alone is not enough, as X clients also need the authority file; the next
        // try reads both again.
        if (auth.isEmpty()) return false;
        xAuthority_ = runtime_ + QLatin1Char('/') + auth.front();
        return true;
      },
      kDesktopWaitLimitMs);
}

// Hands the same words to either compositor's input program, such as "move 100 50 left" or "keys
// 28", so both programs must understand them alike. mutter's is told the bus address first; KWin's
// finds the compositor through WAYLAND_DISPLAY.
bool HeadlessDesktop::Input(const QStringList& arguments) const {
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

// For KWin only: writes the body to a file, has KWin load it and then starts it. True says that
// KWin took both calls, not what the script did; a script that has something to tell prints it,
// and the caller waits for it with AwaitLogLine.
bool HeadlessDesktop::RunScript(const QString& body) {
  // The count goes up before it is used, so the first script is kv1. ClientPlace and CaptionCount
  // rely on this when they build their marks from scripts_ + 1 beforehand.
  const QString name = QStringLiteral("kv%1").arg(++scripts_);
  const QString path = work_.filePath(name + QStringLiteral(".js"));
  QFile script(path);
  if (!script.open(QIODevice::WriteOnly)) return false;
  script.write(body.toUtf8());
  // Closing writes out what is still buffered; KWin opens the file by its path during the load
  // call.
  script.close();
  // KWin runs as nobody and is not the file's owner, so it needs the reading right for others.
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
  return RunClient(
      QStringLiteral("gdbus"),
      bus + QStringList{QStringLiteral("--object-path"), QStringLiteral("/Scripting"),
                        QStringLiteral("--method"), QStringLiteral("org.kde.kwin.Scripting.start")},
      kDesktopWaitLimitMs);
}

// Runs an X tool on XWayland; what it said, or null when it failed (a tool
// that succeeded says at least nothing, never null).
QString HeadlessDesktop::XTool(const QStringList& arguments) const {
  // The first argument is the program itself, so the list must not be empty. Callers tell success
  // from failure by isNull() and not by isEmpty(), since tools such as wmctrl succeed without a
  // word.
  QProcess tool;
  tool.setProcessEnvironment(GameEnvironment(false));
  tool.start(arguments.front(), arguments.mid(1));
  tool.waitForFinished(kDesktopWaitLimitMs);
  return tool.exitCode() == 0 ? QStringLiteral("") + QString::fromUtf8(tool.readAllStandardOutput())
                              : QString();
}

// The shown X windows of that client size, as XWayland knows them.
QStringList HeadlessDesktop::XWindows(QSize client) const {
  // The pattern "." fits every window with a name of at least one character. A failed search gives
  // a null string, which splits into an empty list, so failure and no window look alike to
  // callers.
  const QStringList ids =
      XTool({QStringLiteral("xdotool"), QStringLiteral("search"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--name"), QStringLiteral(".")})
          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // For a client of 480 x 455 the text looked for is "Geometry: 480x455".
  const QString size = QStringLiteral("Geometry: %1x%2").arg(client.width()).arg(client.height());
  QStringList found;
  for (const QString& id : ids) {
    // A window closed since the search makes this call fail; its null answer contains nothing, and
    // the window is passed over.
    if (XTool({QStringLiteral("xdotool"), QStringLiteral("getwindowgeometry"), id})
            .contains(size)) {
      found << id;
    }
  }
  return found;
}

// Gives the top left corner of the client area, without frame and title bar, in screen
// coordinates. Empty when no such window is found or the tools do not answer.
std::optional<QPoint> HeadlessDesktop::ClientPlace(QSize client) {
  if (desktop_ == Desktop::Gnome) {
    const QStringList ids = XWindows(client);
    if (ids.isEmpty()) return std::nullopt;
    // xwininfo's absolute corner; xdotool's position counts a framed
    // window's place in its frame twice.
    const QRegularExpression corner(
        QStringLiteral("Absolute upper-left X: +(\\d+)\\s+Absolute upper-left Y: +(\\d+)"));
    // Of several windows of this size the last one listed is taken. The pattern accepts digits
    // only, so a corner left of or above the screen counts as not found.
    const QRegularExpressionMatch match =
        corner.match(XTool({QStringLiteral("xwininfo"), QStringLiteral("-id"), ids.back()}));
    if (!match.hasMatch()) return std::nullopt;
    return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
  }
  // KWin's scripts see only frames; its borders are alike on the sides and
  // the bottom, and the rest of the frame is the title bar. The script says
  // the place in KWin's log, under a mark of this request's own.
  const QString mark = QStringLiteral("kv-place-%1").arg(scripts_ + 1);
  // For a client of 480 x 455 in a frame of 488 x 487 at (100, 50), side is (488 - 480) / 2 = 4
  // and the title bar 487 - 4 - 455 = 28, so the script prints 104 and 78. A frame whose remainder
  // is negative or reaches kTitleBarLimit belongs to another window.
  const bool ran = RunScript(
      QStringLiteral("const list = workspace.clientList();\n"
                     "for (let i = list.length - 1; i >= 0; --i) {\n"
                     "  const c = list[i];\n"
                     "  const side = (c.width - %1) / 2;\n"
                     "  if (side >= 0 && side < 20 && c.height - side - %2 >= 0 &&\n"
                     "      c.height - side - %2 < %3 && !c.minimized) {\n"
                     "    print(\"%4 \" + (c.x + side) + \" \" + (c.y + c.height - side - %2));\n"
                     "    break;\n  }\n}\n")
          .arg(client.width())
          .arg(client.height())
          .arg(kTitleBarLimit)
          .arg(mark));
  if (!ran) return std::nullopt;
  // The line end belongs to the pattern: without it, a line only half written, "104 7" of "104
  // 78", would already match and give a wrong place.
  const QRegularExpressionMatch said =
      AwaitLogLine(QRegularExpression(mark + QStringLiteral(" (\\d+) (\\d+)\n")));
  if (!said.hasMatch()) return std::nullopt;
  return QPoint(said.captured(1).toInt(), said.captured(2).toInt());
}

// Knows "maximise" and "minimise"; any other word closes the window. With KWin, true means that
// the script was run, even if no window fitted; with mutter, a missing window gives false.
bool HeadlessDesktop::WindowAction(QSize client, const QString& action) {
  if (desktop_ == Desktop::Kde) {
    const QString deed =
        action == QLatin1String("maximise")   ? QStringLiteral("c.setMaximize(true, true);")
        : action == QLatin1String("minimise") ? QStringLiteral("c.minimized = true;")
                                              : QStringLiteral("c.closeWindow();");
    // The newest window whose frame fits around that client size, as KWin's
    // scripts see only frames: the one in front, as a click would find it.
    return RunScript(
        QStringLiteral("const list = workspace.clientList();\n"
                       "for (let i = list.length - 1; i >= 0; --i) {\n"
                       "  const c = list[i];\n"
                       "  if (c.width >= %1 && c.width < %1 + 40 && c.height >= %2 &&\n"
                       "      c.height < %2 + 80 && !c.minimized) { %3 break; }\n}\n")
            .arg(client.width())
            .arg(client.height())
            .arg(deed));
  }
  // mutter's X clients: the shown window of that size, found on XWayland.
  const QStringList ids = XWindows(client);
  if (ids.isEmpty()) return false;
  return XAction(ids.front(), action);
}

// Acts on one X window by its id, for WindowAction and CaptionAction. As in those, a word that is
// neither "minimise" nor "maximise" closes the window.
bool HeadlessDesktop::XAction(const QString& id, const QString& action) const {
  if (action == QLatin1String("minimise")) {
    return !XTool({QStringLiteral("xdotool"), QStringLiteral("windowminimize"), id}).isNull();
  }
  // With -i, wmctrl takes the given word as a window id and not as part of a title. "add" leaves
  // an already maximised window as it is, where "toggle" would undo it.
  const QStringList wmctrl =
      action == QLatin1String("maximise")
          ? QStringList{QStringLiteral("wmctrl"),
                        QStringLiteral("-i"),
                        QStringLiteral("-r"),
                        id,
                        QStringLiteral("-b"),
                        QStringLiteral("add,maximized_vert,maximized_horz")}
          : QStringList{QStringLiteral("wmctrl"), QStringLiteral("-i"), QStringLiteral("-c"), id};
  return !XTool(wmctrl).isNull();
}

// The shown X windows of exactly that caption.
QStringList HeadlessDesktop::XWindows(const QString& caption) const {
  // xdotool reads the name as a regular expression. The anchors keep "Game" from finding "Game
  // over" too, and escaping makes dots and brackets in a caption stand for themselves.
  return XTool({QStringLiteral("xdotool"), QStringLiteral("search"),
                QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                QLatin1Char('^') + QRegularExpression::escape(caption) + QLatin1Char('$')})
      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Like WindowAction, but finds the window by its caption and also knows "restore". With KWin the
// caption is put between double quotes in the script as it stands, so it must not contain such
// quotes or backslashes.
bool HeadlessDesktop::CaptionAction(const QString& caption, const QString& action) {
  if (desktop_ == Desktop::Kde) {
    const QString deed =
        action == QLatin1String("maximise")   ? QStringLiteral("c.setMaximize(true, true);")
        : action == QLatin1String("minimise") ? QStringLiteral("c.minimized = true;")
        : action == QLatin1String("restore")
            ? QStringLiteral("c.minimized = false; workspace.activeClient = c;")
            : QStringLiteral("c.closeWindow();");
    // Minimised windows are not skipped here, since "restore" has to find them. Both texts are
    // filled in by one arg call, so a "%2" inside the caption is not itself replaced by the deed.
    return RunScript(QStringLiteral("const list = workspace.clientList();\n"
                                    "for (let i = list.length - 1; i >= 0; --i) {\n"
                                    "  const c = list[i];\n"
                                    "  if (c.caption === \"%1\") { %2 break; }\n}\n")
                         .arg(caption, deed));
  }
  // A minimised window is unmapped, so it is found among the window
  // manager's own windows, by its exact caption.
  if (action == QLatin1String("restore")) {
    // -F asks for the whole caption, exactly as written, and -a brings that window back and to the
    // front.
    return !XTool({QStringLiteral("wmctrl"), QStringLiteral("-F"), QStringLiteral("-a"), caption})
                .isNull();
  }
  const QStringList ids = XWindows(caption);
  return !ids.isEmpty() && XAction(ids.front(), action);
}

// Counts the windows of that caption that are not minimised. Empty means that KWin gave no answer,
// which is different from zero; with mutter a failed search counts as zero.
std::optional<int> HeadlessDesktop::CaptionCount(const QString& caption) {
  if (desktop_ == Desktop::Gnome) return static_cast<int>(XWindows(caption).size());
  // The number is the one RunScript takes next, so the mark must be made before that call. It is
  // new for each request, so the answer to an earlier one still in the log cannot match.
  const QString mark = QStringLiteral("kv-count-%1").arg(scripts_ + 1);
  const bool ran = RunScript(QStringLiteral("let count = 0;\n"
                                            "for (const c of workspace.clientList()) {\n"
                                            "  if (c.caption === \"%1\" && !c.minimized) ++count;\n"
                                            "}\n"
                                            "print(\"%2 \" + count);\n")
                                 .arg(caption, mark));
  if (!ran) return std::nullopt;
  // RunScript can return before the script's line is in the log, so the answer is waited for.
  const QRegularExpressionMatch said =
      AwaitLogLine(QRegularExpression(mark + QStringLiteral(" (\\d+)\n")));
  if (!said.hasMatch()) return std::nullopt;
  return said.captured(1).toInt();
}

// KWin's scripts answer through its log, which lies in its runtime folder.
QRegularExpressionMatch HeadlessDesktop::AwaitLogLine(const QRegularExpression& line) const {
  // Reads the whole log again on each try and takes the first match from its beginning, so the
  // pattern must contain something unique to the request. When time runs out, the match returned
  // has no result, which callers check with hasMatch().
  QRegularExpressionMatch match;
  static_cast<void>(QTest::qWaitFor(
      [&] {
        QFile log(runtime_ + QStringLiteral("/log"));
        if (!log.open(QIODevice::ReadOnly)) return false;
        match = line.match(QString::fromUtf8(log.readAll()));
        return match.hasMatch();
      },
      kDesktopWaitLimitMs));
  return match;
}

}  // namespace kv::test
