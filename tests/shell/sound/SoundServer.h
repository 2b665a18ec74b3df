// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PulseAudio server of the test's own, with a null sink and no sound card,
// listening on a socket in a folder of its own; and a watch on what is played
// through it. Run as root, the server runs as the unprivileged user nobody,
// since PulseAudio refuses to run as root outside system mode.

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/TempFolder.h"
#include "tests/shell/ChildProcesses.h"

namespace kv::test {

class SoundServer {
 public:
  SoundServer() {
    const QString folder = QString::fromStdString(folder_.Path().string());
    if (geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (nobody == nullptr || chown(folder_.Path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
        return;
      }
    }
    // Its own runtime folder and home, no autospawn, no idle exit; the
    // socket at a known place, open to any client of this machine.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("HOME"), folder);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), folder + QStringLiteral("/pulse"));
    const QStringList pulseaudio{
        QStringLiteral("pulseaudio"),
        QStringLiteral("-n"),
        QStringLiteral("--daemonize=no"),
        QStringLiteral("--exit-idle-time=-1"),
        QStringLiteral("--use-pid-file=no"),
        QStringLiteral("-L"),
        QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + Socket(),
        QStringLiteral("-L"),
        QStringLiteral("module-null-sink")};
    QStringList command = pulseaudio;
    if (geteuid() == 0) {
      command = QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                            QStringLiteral("--clear-groups"), QStringLiteral("--")} +
                pulseaudio;
      command.prepend(QStringLiteral("setpriv"));
    }
    server_.setProcessEnvironment(environment);
    // It reports every missing system service; none matters here.
    server_.setStandardOutputFile(QProcess::nullDevice());
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start(command.front(), command.mid(1));
  }
  ~SoundServer() { Stop(); }
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  // "unix:" and the socket's path, for PULSE_SERVER.
  QString Address() const { return QStringLiteral("unix:") + Socket(); }

  // Waits until the server answers a client; false if it never does.
  bool WaitUntilReady(int limitMs) {
    return server_.waitForStarted(10000) &&
           RunEventLoopUntil([this] { return Pactl({QStringLiteral("info")}); }, limitMs);
  }

  // Runs pactl against this server to its end; true on success.
  bool Pactl(const QStringList& arguments) const {
    QProcess pactl;
    pactl.setProcessEnvironment(ClientEnvironment());
    pactl.setStandardOutputFile(QProcess::nullDevice());
    pactl.setStandardErrorFile(QProcess::nullDevice());
    pactl.start(QStringLiteral("pactl"), arguments);
    return pactl.waitForFinished(10000) && pactl.exitStatus() == QProcess::NormalExit &&
           pactl.exitCode() == 0;
  }

  // The volume of each stream playing now, in the order they began: its
  // channels' volumes in decibels as the server gives them ("-6.02 dB"),
  // joined by ", ".
  std::vector<std::string> StreamVolumes() const {
    QProcess pactl;
    pactl.setProcessEnvironment(ClientEnvironment());
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("--format=json"), QStringLiteral("list"),
                                          QStringLiteral("sink-inputs")});
    pactl.waitForFinished(10000);
    const QJsonArray streams = QJsonDocument::fromJson(pactl.readAllStandardOutput()).array();
    std::vector<QJsonObject> ordered;
    for (const QJsonValue& stream : streams) ordered.push_back(stream.toObject());
    std::sort(ordered.begin(), ordered.end(), [](const QJsonObject& a, const QJsonObject& b) {
      return a.value(QStringLiteral("index")).toInt() < b.value(QStringLiteral("index")).toInt();
    });
    std::vector<std::string> volumes;
    for (const QJsonObject& stream : ordered) {
      QStringList channels;
      for (const QJsonValue& channel : stream.value(QStringLiteral("volume")).toObject()) {
        channels.append(channel.toObject().value(QStringLiteral("db")).toString());
      }
      volumes.push_back(channels.join(QStringLiteral(", ")).toStdString());
    }
    return volumes;
  }

  QProcessEnvironment ClientEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), Address());
    return environment;
  }

  // Stops the server in its tracks, as a hung one: it takes connections but
  // answers nothing until it is let go on.
  void Freeze() { ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP); }
  void Thaw() { ::kill(static_cast<pid_t>(server_.processId()), SIGCONT); }

  void Stop() {
    if (server_.state() == QProcess::NotRunning) return;
    Thaw();
    server_.terminate();
    if (!server_.waitForFinished(5000)) {
      server_.kill();
      server_.waitForFinished(5000);
    }
  }

 private:
  QString Socket() const { return QString::fromStdString(folder_.File("native")); }

  TempFolder folder_;
  QProcess server_;
};

// Follows the server's events (pactl subscribe) and counts the sounds played:
// each is a new sink input, a stream into the null sink.
class StreamWatch {
 public:
  explicit StreamWatch(SoundServer& server) : server_(server) {
    watch_.setProcessEnvironment(server.ClientEnvironment());
    watch_.start(QStringLiteral("pactl"), {QStringLiteral("subscribe")});
  }
  ~StreamWatch() {
    watch_.kill();
    watch_.waitForFinished(5000);
  }
  StreamWatch(const StreamWatch&) = delete;
  StreamWatch& operator=(const StreamWatch&) = delete;

  // Waits until the subscription is in place: another client's arrival,
  // which the server reports, has been seen.
  bool WaitUntilWatching(int limitMs) {
    return watch_.waitForStarted(10000) && RunEventLoopUntil(
                                               [this] {
                                                 server_.Pactl({QStringLiteral("info")});
                                                 return Count("' on client #") > 0;
                                               },
                                               limitMs);
  }

  int NewStreams() { return Count("Event 'new' on sink-input #"); }

 private:
  int Count(const char* what) {
    events_ += QString::fromLatin1(watch_.readAllStandardOutput());
    return static_cast<int>(events_.count(QLatin1String(what)));
  }

  SoundServer& server_;
  QProcess watch_;
  QString events_;
};

}  // namespace kv::test
