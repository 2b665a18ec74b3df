// SPDX-License-Identifier: GPL-3.0-or-later
// The game's bell against a real sound server: on the platform the program
// runs on (xcb under Xvfb here), each ring reaches the server as a sound
// stream, and with the server gone the bell stays quiet. The bell is made
// once per program, on its first ring, so each case runs in a program of its
// own (one ctest test each, by filter).
#include <gtest/gtest.h>

#include <QByteArray>
#include <optional>

#include "platform/devices/Beep.h"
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

TEST(BellSound, EachRingIsPlayedAsAStreamAndNothingIsPrinted) {
  test::SoundServer server;
  std::optional<test::StreamWatch> watch;
  ASSERT_NO_FATAL_FAILURE(WatchAndPointTheBellAt(server, watch));

  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  for (int ring = 1; ring <= 3; ++ring) {
    SystemBeep();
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
  for (int ring = 0; ring < 3; ++ring) SystemBeep();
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
  for (int ring = 0; ring < 3; ++ring) SystemBeep();
  server.Thaw();
  EXPECT_TRUE(test::RunEventLoopUntil([&] { return watch->NewStreams() >= 1; }, kWaitLimitMs));
}

}  // namespace
}  // namespace kv
