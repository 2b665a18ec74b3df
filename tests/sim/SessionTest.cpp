// The pictures kervandal-sim writes: the frame is the last composed one, and
// the sheet and mask are the ones the game draws with.

#include <gtest/gtest.h>

#include "platform/Bmp.h"
#include "tools/sim/Session.h"

namespace kv::sim {
namespace {

const std::string kTestSheet = std::string(KV_SOURCE_DIR) + "/tests/sim/TestSheet.bmp";

class SessionTest : public ::testing::Test {
 protected:
  Session session_{SessionSetup{kTestSheet, 0, std::nullopt}};
};

TEST_F(SessionTest, FrameIsBlackBeforeTheFirstTickAndStartDoesNotRedrawIt) {
  EXPECT_EQ(session_.FramePicture(), Image(480, 432));
  session_.Tick(1);
  const Image idle = session_.FramePicture();
  EXPECT_NE(idle, Image(480, 432));
  session_.Start();
  EXPECT_EQ(session_.FramePicture(), idle);
  session_.Tick(1);
  EXPECT_NE(session_.FramePicture(), idle);  // the tank and shells are drawn now
}

TEST_F(SessionTest, FrameIsTheVisibleAreaOfThePresentedPicture) {
  session_.Start();
  session_.Tick(5);
  const Image frame = session_.FramePicture();
  const Image& surface = session_.Host().Surface();
  for (int y = 0; y < 432; y += 7) {
    for (int x = 0; x < 480; x += 5)
      ASSERT_EQ(frame.Pixel(x, y), surface.Pixel(x, y)) << x << "," << y;
  }
}

TEST_F(SessionTest, SheetIsTheFileAndMaskIsBlackExactlyAtPureWhite) {
  const Image file = LoadBmp(kTestSheet);
  const Image sheet = session_.SheetPicture();
  const Image mask = session_.MaskPicture();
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
