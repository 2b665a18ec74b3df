// SPDX-License-Identifier: GPL-3.0-or-later
// kv-remote-desktop: a pointer and a keyboard on GNOME's compositor, mutter,
// through its remote-desktop interface on the session bus (the way a remote
// desktop client drives it; mutter offers no virtual-pointer protocol).
//
//   kv-remote-desktop BUS move X Y [left|right]
//   kv-remote-desktop BUS keys KEYSYM...
//   kv-remote-desktop BUS hold
//
// BUS is the address of mutter's session bus. The pointer is first pushed
// into the top-left corner of the screen, then walked to X,Y in small
// relative steps (absolute motion needs a screen-cast stream, and with it a
// PipeWire daemon); mutter moves a virtual pointer by exactly what it is
// told. With a button it then clicks there. KEYSYM is an X key symbol in
// hexadecimal, pressed and released in turn. "hold" plugs a pointer and a
// keyboard in, with a motion of nothing and a tap of Shift, and keeps them
// until the program is ended: a headless seat has neither until a session
// makes one, and a client makes its keyboard only once told that the seat has
// one, by which time the key that made it is gone. Exits with 0 once mutter has
// taken every event, 1 when the session could not be had, 2 on wrong
// arguments.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QString>
#include <QThread>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

constexpr int kStepPixels = 4;
constexpr int kStepPauseMs = 1;
constexpr int kButtonHoldMs = 30;
// evdev's button codes.
constexpr int kLeftButton = 0x110;
constexpr int kRightButton = 0x111;
// Farther than any screen is wide: the pointer stops at the corner.
constexpr double kToTheCorner = -100000;

const QString kService = QStringLiteral("org.gnome.Mutter.RemoteDesktop");

class Session {
 public:
  explicit Session(const QDBusConnection& bus) : bus_(bus) {
    QDBusInterface desktop(kService, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), kService,
                           bus_);
    const QDBusReply<QDBusObjectPath> path = desktop.call(QStringLiteral("CreateSession"));
    if (!path.isValid()) return;
    session_ = std::make_unique<QDBusInterface>(kService, path.value().path(),
                                                kService + QStringLiteral(".Session"), bus_);
    started_ = Call(QStringLiteral("Start"));
  }
  ~Session() {
    if (session_ != nullptr) Call(QStringLiteral("Stop"));
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool Started() const { return started_; }

  template <typename... Arguments>
  bool Call(const QString& method, Arguments... arguments) {
    const QDBusMessage reply = session_->call(method, QVariant::fromValue(arguments)...);
    if (reply.type() == QDBusMessage::ErrorMessage) {
      std::fprintf(stderr, "kv-remote-desktop: %s: %s\n", qPrintable(method),
                   qPrintable(reply.errorMessage()));
      return false;
    }
    return true;
  }

 private:
  QDBusConnection bus_;
  std::unique_ptr<QDBusInterface> session_;
  bool started_ = false;
};

bool Walk(Session& session, int x, int y) {
  if (!session.Call(QStringLiteral("NotifyPointerMotionRelative"), kToTheCorner, kToTheCorner)) {
    return false;
  }
  int atX = 0;
  int atY = 0;
  while (atX != x || atY != y) {
    const int stepX = std::clamp(x - atX, -kStepPixels, kStepPixels);
    const int stepY = std::clamp(y - atY, -kStepPixels, kStepPixels);
    if (!session.Call(QStringLiteral("NotifyPointerMotionRelative"), double{1.0 * stepX},
                      double{1.0 * stepY})) {
      return false;
    }
    atX += stepX;
    atY += stepY;
    QThread::msleep(kStepPauseMs);
  }
  return true;
}

bool Click(Session& session, int button) {
  const bool pressed = session.Call(QStringLiteral("NotifyPointerButton"), button, true);
  QThread::msleep(kButtonHoldMs);
  return session.Call(QStringLiteral("NotifyPointerButton"), button, false) && pressed;
}

bool Type(Session& session, const QStringList& keysyms) {
  for (const QString& name : keysyms) {
    bool isNumber = false;
    const uint keysym = name.toUInt(&isNumber, 16);
    if (!isNumber) return false;
    if (!session.Call(QStringLiteral("NotifyKeyboardKeysym"), keysym, true)) return false;
    QThread::msleep(kButtonHoldMs);
    if (!session.Call(QStringLiteral("NotifyKeyboardKeysym"), keysym, false)) return false;
    QThread::msleep(kButtonHoldMs);
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() < 3) return 2;
  const QDBusConnection bus =
      QDBusConnection::connectToBus(arguments[1], QStringLiteral("kv-remote-desktop"));
  if (!bus.isConnected()) return 1;
  Session session(bus);
  if (!session.Started()) return 1;
  if (arguments[2] == QLatin1String("hold")) {
    if (!session.Call(QStringLiteral("NotifyPointerMotionRelative"), 0.0, 0.0) ||
        !Type(session, {QStringLiteral("ffe1")})) {
      return 1;
    }
    return application.exec();
  }
  if (arguments[2] == QLatin1String("keys")) return Type(session, arguments.mid(3)) ? 0 : 1;
  if (arguments[2] != QLatin1String("move") || arguments.size() < 5) return 2;
  bool xValid = false;
  bool yValid = false;
  const int x = arguments[3].toInt(&xValid);
  const int y = arguments[4].toInt(&yValid);
  if (!xValid || !yValid) return 2;
  if (!Walk(session, x, y)) return 1;
  if (arguments.size() < 6) return 0;
  const int button = arguments[5] == QLatin1String("right") ? kRightButton : kLeftButton;
  return Click(session, button) ? 0 : 1;
}
