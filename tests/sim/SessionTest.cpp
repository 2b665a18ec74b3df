// The pictures kervandal-sim writes: the frame is the last composed one, and
// the sheet and mask are the ones the game draws with.

#include <gtest/gtest.h>

#include <iostream>

#include "platform/Bmp.h"
#include "session/GameSession.h"
#include "tools/sim/SessionPictures.h"
#include "tools/sim/SimHost.h"

namespace kv::sim {
namespace {

const std::string kTestSheet = std::string(KV_SOURCE_DIR) + "/tests/sim/TestSheet.bmp";

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override { session_.Create(); }

  SimHost host_{std::cerr};
  GameSession session_{SessionSetup{kTestSheet, std::nullopt, 0}, host_};
};

TEST_F(SessionTest, FrameIsBlackBeforeTheFirstTickAndStartDoesNotRedrawIt) {
  EXPECT_EQ(FramePicture(session_), Image(480, 432));
  session_.Tick();
  const Image idle = FramePicture(session_);
  EXPECT_NE(idle, Image(480, 432));
  session_.Start();
  EXPECT_EQ(FramePicture(session_), idle);
  session_.Tick();
  EXPECT_NE(FramePicture(session_), idle);  // the tank and shells are drawn now
}

TEST_F(SessionTest, FrameIsTheVisibleAreaOfThePresentedPicture) {
  session_.Start();
  for (int i = 0; i < 5; ++i) session_.Tick();
  const Image frame = FramePicture(session_);
  const Image& surface = session_.Surface();
  for (int y = 0; y < 432; y += 7) {
    for (int x = 0; x < 480; x += 5)
      ASSERT_EQ(frame.Pixel(x, y), surface.Pixel(x, y)) << x << "," << y;
  }
}

TEST_F(SessionTest, SheetIsTheFileAndMaskIsBlackExactlyAtPureWhite) {
  const Image file = LoadBmp(kTestSheet);
  const Image sheet = SheetPicture(session_);
  const Image mask = MaskPicture(session_);
  EXPECT_EQ(sheet, file);
  ASSERT_EQ(mask.Width(), 256);
  ASSERT_EQ(mask.Height(), 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      ASSERT_EQ(mask.Pixel(x, y), sheet.Pixel(x, y) == kWhite ? kBlack : kWhite) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace kv::sim
