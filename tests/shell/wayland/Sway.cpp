// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/wayland/Sway.h"

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <nlohmann/json.hpp>
#include <string>

namespace kv::test {
namespace {

// Sway's tree: outputs hold workspaces, which hold tiled and floating
// containers; a window is a container with a process of its own.
void Collect(const nlohmann::json& node, const std::string& title,
             std::vector<ShownWindow>& found) {
  if (!node.is_object()) return;
  if (node.contains("pid") && node.value("name", std::string()) == title &&
      node.value("visible", false)) {
    const auto& rect = node["rect"];
    const auto& inner = node["window_rect"];
    ShownWindow window;
    window.id = QString::number(node.value("id", 0LL));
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

}  // namespace

const char* PlatformName(Platform platform) {
  return platform == Platform::Wayland ? "Wayland" : "XWayland";
}

void PrintTo(Platform platform, std::ostream* out) { *out << PlatformName(platform); }

Sway::Sway(Platform platform) : platform_(platform) { started_ = Prepare() && Launch(); }

Sway::~Sway() = default;

QProcessEnvironment Sway::ClientEnvironment(Platform platform) const {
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

QProcessEnvironment Sway::GameEnvironment() const {
  QProcessEnvironment environment = ClientEnvironment(platform_);
  environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("ja"));
  environment.insert(QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8"));
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
  return environment;
}

QString Sway::Run(const QString& program, const QStringList& arguments) const {
  QProcess tool;
  tool.setProcessEnvironment(ClientEnvironment());
  tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  tool.start(program, arguments);
  const bool ended =
      tool.waitForStarted() &&
      RunEventLoopUntil([&tool] { return tool.state() == QProcess::NotRunning; }, kSwayWaitLimitMs);
  if (!ended) {
    tool.kill();
    tool.waitForFinished();
    return {};
  }
  if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) return {};
  const QByteArray out = tool.readAllStandardOutput();
  return out.isEmpty() ? QStringLiteral("") : QString::fromUtf8(out);
}

std::vector<ShownWindow> Sway::Windows(const QString& title) const {
  const QString tree = Run(QStringLiteral("swaymsg"), {QStringLiteral("-r"), QStringLiteral("-t"),
                                                       QStringLiteral("get_tree")});
  std::vector<ShownWindow> found;
  if (tree.isNull()) return found;
  const nlohmann::json root = nlohmann::json::parse(tree.toStdString(), nullptr, false);
  Collect(root, title.toStdString(), found);
  return found;
}

QImage Sway::Screenshot() const {
  const QString file = work_.filePath(QStringLiteral("screen.ppm"));
  // A busy compositor now and then turns a connection away; grim tries again.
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

bool Sway::PointAt(QPoint point, PointerButton button) {
  // The pointer moves there in steps before it clicks.
  QStringList arguments{QString::number(kOutputWidth), QString::number(kOutputHeight),
                        QString::number(point.x()), QString::number(point.y())};
  if (button != PointerButton::None) {
    arguments << (button == PointerButton::Left ? QStringLiteral("left") : QStringLiteral("right"));
  }
  return !Run(QStringLiteral(KV_VIRTUAL_POINTER_PROGRAM), arguments).isNull();
}

bool Sway::Wtype(const QStringList& arguments) const {
  return !Run(QStringLiteral("wtype"), arguments).isNull();
}

bool Sway::KeysAtOnce(const QStringList& keys) {
  return !Run(QStringLiteral(KV_VIRTUAL_KEYBOARD_PROGRAM), keys).isNull();
}

bool Sway::KeysReleasedAs(const QString& releasedAs, const QStringList& keys) const {
  return !Run(QStringLiteral(KV_VIRTUAL_KEYBOARD_PROGRAM),
              QStringList{QStringLiteral("--released-as"), releasedAs} + keys)
              .isNull();
}

bool Sway::KeysOnLayouts(const QString& layouts, const QStringList& keys) const {
  return !Run(QStringLiteral(KV_VIRTUAL_KEYBOARD_PROGRAM),
              QStringList{QStringLiteral("--layout"), layouts} + keys)
              .isNull();
}

namespace {

// wtype's arguments for a chord ("ctrl+n"): the modifiers held around the
// key's press, and for its release unless holdMs is given, for which the key
// is held before its release.
QStringList WtypeChord(const QString& chord, int holdMs = -1) {
  QStringList modifiers = chord.split(QLatin1Char('+'));
  const QString key = modifiers.takeLast();
  QStringList arguments;
  for (const QString& modifier : modifiers) arguments << QStringLiteral("-M") << modifier;
  if (holdMs < 0) {
    arguments << QStringLiteral("-k") << key;
  } else {
    arguments << QStringLiteral("-P") << key << QStringLiteral("-s") << QString::number(holdMs)
              << QStringLiteral("-p") << key;
  }
  for (const QString& modifier : modifiers) arguments << QStringLiteral("-m") << modifier;
  return arguments;
}

}  // namespace

bool Sway::Type(const QStringList& chords) {
  QStringList arguments{QStringLiteral("-d"), QStringLiteral("40")};
  for (const QString& chord : chords) arguments << WtypeChord(chord);
  return Wtype(arguments);
}

bool Sway::Hold(const QString& chord, int holdMs) { return Wtype(WtypeChord(chord, holdMs)); }

bool Sway::Close(const ShownWindow& window) {
  return !Run(QStringLiteral("swaymsg"),
              {QStringLiteral("[con_id=%1]").arg(window.id), QStringLiteral("kill")})
              .isNull();
}

bool Sway::EndCompositor(int signal) {
  QProcess& sway = compositor_->Process();
  return ::kill(static_cast<pid_t>(sway.processId()), signal) == 0 &&
         sway.waitForFinished(kSwayWaitLimitMs);
}

const ShownWindow& Sway::TitleScreen(const std::vector<ShownWindow>& pair) const {
  return pair.front().focused ? pair.front() : pair.back();
}

// Sway's own folder: the runtime folder, which must belong to its user with
// mode 0700, and the configuration.
bool Sway::Prepare() {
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

bool Sway::Launch() {
  compositor_ = std::make_unique<Companion>(
      QStringLiteral("setpriv"),
      QStringList{
          QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
          QStringLiteral("--clear-groups"),
          // Should the test program die, sway goes with it.
          QStringLiteral("--pdeathsig=TERM"), QStringLiteral("env"), QStringLiteral("-i"),
          QStringLiteral("PATH=/usr/bin:/bin"), QStringLiteral("HOME=") + runtime_,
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

}  // namespace kv::test
