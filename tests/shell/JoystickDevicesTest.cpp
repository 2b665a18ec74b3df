// SPDX-License-Identifier: GPL-3.0-or-later
// SDL_JOYSTICK_DEVICE naming what SDL must not open: the variable keeps only
// the input devices it names, and the game, started with a named pipe there
// that nobody writes to, plays at once instead of waiting in open().

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QFile>
#include <QProcess>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "platform/devices/Gamepads.h"
#include "tests/SpecialFiles.h"
#include "tests/TempFolder.h"

namespace kv::test {
namespace {

constexpr const char* kVariable = "SDL_JOYSTICK_DEVICE";

// Generous: the sanitizer build starts slowly on a busy machine.
constexpr int kGameWaitLimitMs = 60000;

class JoystickDevices : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(MakeSpecial(SpecialKind::NamedPipe, Place("fifo")));
    WriteWhole(Place("file"), "not a device");
    // An input device's node, as /dev/input/event* are (major 13): only root
    // may make one, as the tests run.
    inputNode_ = mknod(Place("event7").c_str(), S_IFCHR | 0600, makedev(13, 7)) == 0;
  }
  void TearDown() override { unsetenv(kVariable); }

  std::string Place(const std::string& name) const { return folder_.File(name); }

  // The variable after the game's look at it, or none when it was removed.
  static std::optional<std::string> Kept(const std::string& value) {
    setenv(kVariable, value.c_str(), 1);
    LeaveOutJoystickDevicesThatAreNone();
    const char* kept = getenv(kVariable);
    return kept != nullptr ? std::optional<std::string>(kept) : std::nullopt;
  }

  TempFolder folder_;
  bool inputNode_ = false;
};

TEST_F(JoystickDevices, OnlyInputDevicesAreLeftForSdl) {
  // Neither a pipe, a plain file, a character device of another kind nor a
  // missing file is a pad; a variable left with nothing goes.
  EXPECT_EQ(Kept(Place("fifo")), std::nullopt);
  EXPECT_EQ(Kept(Place("file") + ":/dev/null:" + Place("missing")), std::nullopt);
  EXPECT_EQ(Kept(""), std::nullopt);
  if (!inputNode_) GTEST_SKIP() << "no input device node could be made";
  EXPECT_EQ(Kept(Place("event7")), Place("event7"));
  EXPECT_EQ(
      Kept(Place("fifo") + ":" + Place("event7") + "::" + Place("file") + ":" + Place("event7")),
      Place("event7") + ":" + Place("event7"));
}

TEST_F(JoystickDevices, AnUnwrittenNamedPipeHoldsNothingUp) {
  const QString recording = QString::fromStdString(Place("session.sim"));
  QProcess game;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QString::fromLatin1(kVariable), QString::fromStdString(Place("fifo")));
  game.setProcessEnvironment(environment);
  game.setWorkingDirectory(QStringLiteral(KV_BINARY_DIR));
  game.setProcessChannelMode(QProcess::ForwardedChannels);
  game.start(QStringLiteral(KV_GAME_PROGRAM), {QStringLiteral("--record"), recording});
  ASSERT_TRUE(game.waitForStarted(kGameWaitLimitMs));
  // The recording is written out every second, with the ticks it holds.
  const bool ticks = QTest::qWaitFor(
      [&] {
        QFile file(recording);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("\ntick");
      },
      kGameWaitLimitMs);
  // SIGTERM ends the game as its window's close does; a game stuck in open()
  // would not answer it either.
  game.terminate();
  if (!game.waitForFinished(kGameWaitLimitMs)) game.kill();
  EXPECT_TRUE(ticks) << "no tick in the recording";
}

}  // namespace
}  // namespace kv::test
