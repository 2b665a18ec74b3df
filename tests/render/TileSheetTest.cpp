// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Bmp.h"
#include "render/GamePictures.h"
#include "render/TileSheet.h"
#include "tests/TempFolder.h"
#include "tests/render/ReferencePictures.h"

namespace kv {
namespace {

using test::CellPixel;
using test::LoadTileSheet;
using test::MakeSyntheticSheet;

// Every synthetic sheet colour has a blue byte of at least 0x40, so a blue of 30 can't be mistaken
// for a sheet pixel.
constexpr Rgb kGround = MakeRgb(10, 200, 30);

using test::TempFolder;

TEST(LoadTileSheet, ReadsTheSheetFromTheFolder) {
  TempFolder folder;
  const Image sheet = MakeSyntheticSheet();
  // The sheet already measures 256 x 256, so fitting has nothing to cut or pad and every pixel
  // must survive the trip through the file.
  SaveBmp24(sheet, folder.File("Dax_K.bmp"));
  EXPECT_EQ(LoadTileSheet(folder.Path().string()), sheet);
}

// A picture of another size, an empty one (a file of no bytes) included,
// becomes a 256 x 256 sheet as the game adopts it: its top-left part is kept
// and whatever it does not cover is black.
TEST(AdoptTileSheet, OtherSizesAreCutOrPaddedToTheSheet) {
  struct Case {
    int width, height;
  };
  // 300 x 200 loses columns 256-299 and gains black rows 200-255; 20 x 270 is padded on the right
  // and loses rows 256-269.
  for (const Case size : {Case{300, 200}, Case{20, 270}, Case{1, 1}, Case{256, 256}, Case{0, 0}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    // The constant blue of 7 keeps even pixel (0, 0) apart from the black padding. Columns and
    // rows past 255 wrap in the byte casts, but they are cut off anyway.
    Image picture(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x)
        picture.SetPixel(x, y,
                         MakeRgb(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7));
    }
    GamePictures pictures;
    pictures.AdoptTileSheet(picture);
    // Stops the case here if there is no sheet, because the next line dereferences the optional.
    ASSERT_TRUE(pictures.TileSheet());
    const Image& sheet = *pictures.TileSheet();
    ASSERT_EQ(sheet.Width(), 256);
    ASSERT_EQ(sheet.Height(), 256);
    for (int y = 0; y < kSheetSize; ++y) {
      for (int x = 0; x < kSheetSize; ++x) {
        const bool covered = x < size.width && y < size.height;
        ASSERT_EQ(sheet.Pixel(x, y),
                  covered ? MakeRgb(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7)
                          : rgb::kBlack)
            << x << "," << y;
      }
    }
  }
}

TEST(BuildTileMask, BlackExactlyWhereTheSheetIsPureWhite) {
  Image sheet = MakeSyntheticSheet();
  // Colours one bit away from white must count as colours, in every channel.
  sheet.SetPixel(3, 3, MakeRgb(254, 255, 255));
  sheet.SetPixel(200, 40, MakeRgb(255, 254, 255));
  sheet.SetPixel(17, 250, MakeRgb(255, 255, 254));
  // Black on the sheet is a colour like the others, so its mask pixel must be white.
  sheet.SetPixel(100, 100, rgb::kBlack);
  const Image mask = BuildTileMask(sheet);
  ASSERT_EQ(mask.Width(), 256);
  ASSERT_EQ(mask.Height(), 256);
  int holes = 0;
  for (int y = 0; y < kSheetSize; ++y) {
    for (int x = 0; x < kSheetSize; ++x) {
      const bool white = sheet.Pixel(x, y) == rgb::kWhite;
      holes += white;
      ASSERT_EQ(mask.Pixel(x, y), white ? rgb::kBlack : rgb::kWhite) << x << "," << y;
    }
  }
  // About one pixel in seven is a hole, roughly 9,300 of the 65,536.
  EXPECT_GT(holes, 1000);  // the fixture does exercise both branches
}

class BlitTileTest : public ::testing::Test {
 protected:
  BlitTileTest() : sheet_(MakeSyntheticSheet()), target_(64, 48) {
    sheet_.SetPixel(15 * 16 + 5, 6, MakeRgb(254, 255, 255));      // cell 15
    sheet_.SetPixel(0 * 16 + 5, 16 + 6, MakeRgb(254, 255, 255));  // cell 16
    // The mask is worked out from the sheet, so the near-white pixels have to be set first.
    mask_ = BuildTileMask(sheet_);
    target_.Fill(kGround);
  }
  void Blit(TileCode code, int x, int y) { BlitTile(code, x, y, target_, sheet_, mask_); }

  Image sheet_;
  Image mask_;
  Image target_;
};

TEST_F(BlitTileTest, OpaqueCodesCopyTheWholeCellWhiteIncluded) {
  // 15 is the highest opaque code. Its pixel (6, 0) is a hole, as 6 + 0 + 15 = 21 divides by 7, so
  // target (26, 10) must turn white instead of staying ground.
  Blit(15, 20, 10);
  for (int py = 0; py < 16; ++py) {
    for (int px = 0; px < 16; ++px) {
      ASSERT_EQ(target_.Pixel(20 + px, 10 + py), CellPixel(sheet_, 15, px, py));
    }
  }
  EXPECT_EQ(target_.Pixel(20 + 5, 10 + 6), MakeRgb(254, 255, 255));
  // The cell covers x 20-35 and y 10-25; these two points lie just outside its left and right
  // edges.
  EXPECT_EQ(target_.Pixel(19, 10), kGround);
  EXPECT_EQ(target_.Pixel(36, 25), kGround);
}

TEST_F(BlitTileTest, KeyedCodesLetOnlyPureWhiteThrough) {
  // 16 and 255 are the two ends of the keyed range.
  for (const TileCode code : {TileCode{16}, TileCode{100}, TileCode{255}}) {
    SCOPED_TRACE(int{code});
    // Without a fresh ground, the previous code's pixels would show through this one's holes.
    target_.Fill(kGround);
    Blit(code, 7, 30);
    for (int py = 0; py < 16; ++py) {
      for (int px = 0; px < 16; ++px) {
        const Rgb sprite = CellPixel(sheet_, code, px, py);
        ASSERT_EQ(target_.Pixel(7 + px, 30 + py), sprite == rgb::kWhite ? kGround : sprite);
      }
    }
  }
  target_.Fill(kGround);
  Blit(16, 0, 0);
  EXPECT_EQ(target_.Pixel(5, 6), MakeRgb(254, 255, 255));
}

TEST_F(BlitTileTest, KeyedCellsThatAreAllWhiteOrHaveNoWhite) {
  Image plain(kSheetSize, kSheetSize);
  plain.Fill(MakeRgb(1, 2, 3));
  for (int y = 32; y < 48; ++y) {
    for (int x = 0; x < 16; ++x) plain.SetPixel(x, y, rgb::kWhite);  // cell 32
  }
  const Image plainMask = BuildTileMask(plain);
  // The all-white cell goes first: it must leave the ground whole, which the check of cell 33
  // around its edges then relies on.
  BlitTile(32, 4, 4, target_, plain, plainMask);
  Image untouched(64, 48);
  untouched.Fill(kGround);
  EXPECT_EQ(target_, untouched);
  BlitTile(33, 4, 4, target_, plain, plainMask);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool inside = x >= 4 && x < 20 && y >= 4 && y < 20;
      ASSERT_EQ(target_.Pixel(x, y), inside ? MakeRgb(1, 2, 3) : kGround);
    }
  }
}

TEST_F(BlitTileTest, CodeZeroAndTilesOutsideTheTargetDrawNothing) {
  Image untouched = target_;
  // This position lies inside the target, so only the code can keep the tile from being drawn.
  Blit(0, 10, 10);
  // These three tiles just touch the left, right and bottom edges: at x = -16 the last column
  // falls on -1.
  Blit(20, -16, 0);
  Blit(20, 64, 0);
  Blit(20, 0, 48);
  // At the ends of the int range, adding the tile size to x would overflow. The minimum is written
  // as a subtraction because 2147483648 doesn't fit an int.
  Blit(5, 2147483647, -2147483647 - 1);
  EXPECT_EQ(target_, untouched);
}

}  // namespace
}  // namespace kv
