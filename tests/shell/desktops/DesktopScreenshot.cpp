// SPDX-License-Identifier: GPL-3.0-or-later
// kv-desktop-screenshot: the whole screen of GNOME's or KDE's compositor as a
// PNG file, pointer left out, through what each offers on its session bus.
//
//   kv-desktop-screenshot kwin BUS FILE
//   kv-desktop-screenshot mutter BUS FILE
//
// KWin writes its screen's raw pixels into a pipe the caller passes along
// with its request, and says their layout in its answer. mutter has no
// screenshot of its own: it casts its screen as a PipeWire stream, and one
// frame of that is taken with GStreamer's pipewiresrc (the PipeWire daemon and
// its session manager must be running for the caller's user). BUS is the
// address of the compositor's session bus. Exits with 0 once the file is
// written, 1 when the compositor would not give its screen, 2 on wrong
// arguments.

#include <fcntl.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <optional>

namespace {

constexpr int kAnswerLimitMs = 20000;

// Everything from the reading end of a pipe until its writer closes it.
QByteArray ReadAll(int fd) {
  QByteArray data;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
      data.append(buffer, got);
    } else if (got == 0 || errno != EINTR) {
      return data;
    }
  }
}

bool KWinScreen(const QDBusConnection& bus, const QString& file) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  QDBusInterface shooter(QStringLiteral("org.kde.KWin"),
                         QStringLiteral("/org/kde/KWin/ScreenShot2"),
                         QStringLiteral("org.kde.KWin.ScreenShot2"), bus);
  shooter.setTimeout(kAnswerLimitMs);
  const QVariantMap options{{QStringLiteral("include-cursor"), false},
                            {QStringLiteral("native-resolution"), true}};
  const QDBusMessage reply = shooter.call(QStringLiteral("CaptureWorkspace"), options,
                                          QVariant::fromValue(QDBusUnixFileDescriptor(ends[1])));
  // KWin holds its own copy of the writing end; ours would keep the pipe open.
  close(ends[1]);
  if (reply.type() == QDBusMessage::ErrorMessage || reply.arguments().isEmpty()) {
    std::fprintf(stderr, "kv-desktop-screenshot: %s\n", qPrintable(reply.errorMessage()));
    close(ends[0]);
    return false;
  }
  const QVariantMap layout = qdbus_cast<QVariantMap>(reply.arguments().front());
  const QByteArray pixels = ReadAll(ends[0]);
  close(ends[0]);
  const int width = layout.value(QStringLiteral("width")).toInt();
  const int height = layout.value(QStringLiteral("height")).toInt();
  const int stride = layout.value(QStringLiteral("stride")).toInt();
  const auto format = static_cast<QImage::Format>(layout.value(QStringLiteral("format")).toInt());
  if (width <= 0 || height <= 0 || pixels.size() < qsizetype{stride} * height) return false;
  const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), width, height, stride,
                     format);
  return image.convertToFormat(QImage::Format_RGB32).save(file, "PNG");
}

// A screen-cast session of mutter's: its stream's PipeWire node once mutter
// has made it. The session lasts as long as this program's connection.
class MutterCast : public QObject {
  Q_OBJECT

 public:
  explicit MutterCast(const QDBusConnection& bus) : bus_(bus) {}

  std::optional<uint> Start() {
    const QString service = QStringLiteral("org.gnome.Mutter.ScreenCast");
    QDBusInterface cast(service, QStringLiteral("/org/gnome/Mutter/ScreenCast"), service, bus_);
    const QDBusReply<QDBusObjectPath> session =
        cast.call(QStringLiteral("CreateSession"), QVariantMap{});
    if (!session.isValid()) return Failed(session.error().message());
    QDBusInterface calls(service, session.value().path(), service + QStringLiteral(".Session"),
                         bus_);
    // The pointer is left out of the picture (mode 0, hidden).
    const QDBusReply<QDBusObjectPath> stream =
        calls.call(QStringLiteral("RecordMonitor"), QString(),
                   QVariantMap{{QStringLiteral("cursor-mode"), QVariant::fromValue(uint{0})}});
    if (!stream.isValid()) return Failed(stream.error().message());
    bus_.connect(service, stream.value().path(), service + QStringLiteral(".Stream"),
                 QStringLiteral("PipeWireStreamAdded"), this, SLOT(Added(uint)));
    const QDBusMessage started = calls.call(QStringLiteral("Start"));
    if (started.type() == QDBusMessage::ErrorMessage) return Failed(started.errorMessage());
    QTimer::singleShot(kAnswerLimitMs, &wait_, &QEventLoop::quit);
    if (!node_.has_value()) wait_.exec();
    return node_;
  }

 private slots:
  void Added(uint node) {
    node_ = node;
    wait_.quit();
  }

 private:
  static std::optional<uint> Failed(const QString& message) {
    std::fprintf(stderr, "kv-desktop-screenshot: %s\n", qPrintable(message));
    return std::nullopt;
  }

  QDBusConnection bus_;
  QEventLoop wait_;
  std::optional<uint> node_;
};

bool MutterScreen(const QDBusConnection& bus, const QString& file) {
  MutterCast cast(bus);
  const std::optional<uint> node = cast.Start();
  if (!node.has_value()) return false;
  QProcess frame;
  frame.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  frame.start(
      QStringLiteral("gst-launch-1.0"),
      {QStringLiteral("-q"), QStringLiteral("pipewiresrc"), QStringLiteral("path=%1").arg(*node),
       QStringLiteral("num-buffers=1"), QStringLiteral("always-copy=true"), QStringLiteral("!"),
       QStringLiteral("videoconvert"), QStringLiteral("!"), QStringLiteral("pngenc"),
       QStringLiteral("!"), QStringLiteral("filesink"), QStringLiteral("location=") + file});
  return frame.waitForFinished(kAnswerLimitMs) && frame.exitStatus() == QProcess::NormalExit &&
         frame.exitCode() == 0 && !QImage(file).isNull();
}

}  // namespace

int main(int argc, char* argv[]) {
  // Pictures only, no windows: Qt's offscreen platform will do.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() != 4) return 2;
  const QDBusConnection bus =
      QDBusConnection::connectToBus(arguments[2], QStringLiteral("kv-desktop-screenshot"));
  if (!bus.isConnected()) return 1;
  if (arguments[1] == QLatin1String("kwin")) return KWinScreen(bus, arguments[3]) ? 0 : 1;
  if (arguments[1] == QLatin1String("mutter")) return MutterScreen(bus, arguments[3]) ? 0 : 1;
  return 2;
}

#include "DesktopScreenshot.moc"
