// SPDX-License-Identifier: GPL-3.0-or-later
// The game's bell against a real sound server: on the platform the program
// runs on (xcb under Xvfb here), each ring reaches the server as a sound
// stream, at the volume the player set, and with the server gone or the bell
// off it stays quiet. The bell is made once per program, on its first ring,
// so each case runs in a program of its own (one ctest test each, by filter).
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/devices/Beep.h"
#include "shell/Bell.h"
#include "shell/Settings.h"
#include "tests/TempFolder.h"
#include "tests/shell/sound/SoundServer.h"

namespace kv {
namespace {

constexpr int kWaitLimitMs = 20000;

// Waits until the server is ready, watches it for new streams and points the
// bell at it.
void WatchAndPointTheBellAt(test::SoundServer& server, std::optional<test::StreamWatch>& watch) {
  ASSERT_TRUE(server.WaitUntilReady(kWaitLimitMs));
  watch.emplace(server);
  ASSERT_TRUE(watch->WaitUntilWatching(kWaitLimitMs));
  qputenv("PULSE_SERVER", server.Address().toLocal8Bit());
}

// Eight-bit mono sound, where silence is 0x80, as a WAV file.
std::string SilentWave(std::uint32_t rate, std::uint32_t seconds) {
  const std::uint32_t samples = rate * seconds;
  std::string wave;
  const auto put = [&wave](std::uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) {
      wave.push_back(static_cast<char>((value >> (8 * byte)) & 0xFF));
    }
  };
  wave += "RIFF";
  put(36 + samples, 4);
  wave += "WAVEfmt ";
  put(16, 4);    // the size of the format
  put(1, 2);     // PCM
  put(1, 2);     // one channel
  put(rate, 4);  // samples a second
  put(rate, 4);  // bytes a second
  put(1, 2);     // bytes a sample
  put(8, 2);     // bits a sample
  wave += "data";
  put(samples, 4);
  wave.append(samples, '\x80');
  return wave;
}

// The bell's sound replaced by a silence longer than any case runs, in the
// user's own sound folder, which libcanberra searches before the system's:
// every ring stays a stream on the server until the case has read them all.
class LastingBellSound {
 public:
  LastingBellSound() {
    const std::filesystem::path sounds = home_.Path() / "sounds" / "freedesktop" / "stereo";
    std::filesystem::create_directories(sounds);
    test::WriteWhole(sounds / "bell-window-system.wav", SilentWave(8000, 300));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home_.Path().string()));
    // libcanberra caches which file an event's sound is in a file of the
    // user's cache folder, which would outlive this folder and hand the next
    // run the desktop's own bell.
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString((home_.Path() / "cache").string()));
  }

 private:
  test::TempFolder home_;
};

TEST(BellSound, EachRingIsPlayedAsAStreamAndNothingIsPrinted) {
  test::SoundServer server;
  std::optional<test::StreamWatch> watch;
  ASSERT_NO_FATAL_FAILURE(WatchAndPointTheBellAt(server, watch));

  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  for (int ring = 1; ring <= 3; ++ring) {
    SystemBeep(100);
    // Each ring is its own sound, however soon the next one comes.
    EXPECT_TRUE(test::RunEventLoopUntil([&] { return watch->NewStreams() >= ring; }, kWaitLimitMs))
        << "ring " << ring << " never reached the server";
  }
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// A server announced by PULSE_SERVER that no longer listens, as after it
// crashed: the bell neither fails nor says anything.
TEST(BellSound, WithTheServerGoneRingsQuietly) {
  test::SoundServer server;
  ASSERT_TRUE(server.WaitUntilReady(kWaitLimitMs));
  server.Stop();
  qputenv("PULSE_SERVER", server.Address().toLocal8Bit());

  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  for (int ring = 0; ring < 3; ++ring) SystemBeep(100);
  test::RunEventLoopUntil([] { return false; }, 200);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// A server that takes the connection but never answers, as a hung one: the
// rings return at once (were they to wait, the test would hang until its
// time-out), and once the server goes on they are played.
TEST(BellSound, AFrozenServerHoldsNothingUp) {
  test::SoundServer server;
  std::optional<test::StreamWatch> watch;
  ASSERT_NO_FATAL_FAILURE(WatchAndPointTheBellAt(server, watch));

  server.Freeze();
  for (int ring = 0; ring < 3; ++ring) SystemBeep(100);
  server.Thaw();
  EXPECT_TRUE(test::RunEventLoopUntil([&] { return watch->NewStreams() >= 1; }, kWaitLimitMs));
}

// Each ring plays at the volume set just before it, even when the rings come
// faster than the server takes them: the desktop's own level at 100 %, half
// the amplitude (6.02 dB less) at 50 %.
TEST(BellSound, EachRingPlaysAtTheVolumeSetBeforeIt) {
  test::SoundServer server;
  const LastingBellSound sound;
  std::optional<test::StreamWatch> watch;
  ASSERT_NO_FATAL_FAILURE(WatchAndPointTheBellAt(server, watch));

  SystemBell bell;
  for (const int volumePercent : {100, 50, 25}) {
    bell.SetSound(BellSound::On, volumePercent);
    bell.Ring();
  }
  ASSERT_TRUE(test::RunEventLoopUntil([&] { return watch->NewStreams() >= 3; }, kWaitLimitMs));
  EXPECT_EQ(server.StreamVolumes(), (std::vector<std::string>{"0.00 dB", "-6.02 dB", "-12.04 dB"}));
}

// Rings with the bell off, or on at no volume, play nothing at all: the ring
// after them, at 50 %, is the only sound the server ever gets. The bell plays
// its rings in turn and every sound outlasts the case, so one played before
// it would still be listed, first.
TEST(BellSound, OffOrAtNoVolumeRingsNothing) {
  test::SoundServer server;
  const LastingBellSound sound;
  std::optional<test::StreamWatch> watch;
  ASSERT_NO_FATAL_FAILURE(WatchAndPointTheBellAt(server, watch));

  SystemBell bell;
  bell.SetSound(BellSound::Off, kLoudestBell);
  for (int ring = 0; ring < 3; ++ring) bell.Ring();
  bell.SetSound(BellSound::On, 0);
  for (int ring = 0; ring < 3; ++ring) bell.Ring();
  bell.SetSound(BellSound::On, 50);
  bell.Ring();
  ASSERT_TRUE(test::RunEventLoopUntil([&] { return watch->NewStreams() >= 1; }, kWaitLimitMs));
  EXPECT_EQ(server.StreamVolumes(), std::vector<std::string>{"-6.02 dB"});
}

}  // namespace
}  // namespace kv
