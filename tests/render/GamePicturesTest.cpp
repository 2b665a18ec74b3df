// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "game/Terrain.h"
#include "platform/Bmp.h"
#include "platform/Errors.h"
#include "render/GamePictures.h"
#include "render/Shapes.h"
#include "render/WholePictureSteps.h"
#include "tests/TempFolder.h"
#include "tests/render/ReferencePictures.h"
#include "tests/render/SurfacePicture.h"

namespace kv {
namespace {

using test::CellPixel;
using test::LoadTileSheet;
using test::MakeSyntheticSheet;
using test::SurfacePicture;

// A pixel that still holds this colour after a step was not written by it, which is how the tests
// below tell a margin left alone from one painted over.
constexpr Rgb kSentinel = MakeRgb(3, 250, 9);

// Opaque codes that differ from cell to cell; rows past 27 hold a code that
// must never be painted.
TerrainGrid PatternGrid() {
  TerrainGrid grid;
  for (int c = 0; c < kGridColumns; ++c) {
    for (int r = 0; r < kGridRows; ++r) {
      // Codes run from 1 to 15. One column on adds 7 and one row up adds 3, both modulo 15, so
      // neighbouring cells differ and a picture shifted by one cell cannot pass. Column 2, row 5
      // gives 1 + (14 + 15) % 15 = 15.
      grid.At(c, r) = static_cast<TileCode>(r < 28 ? 1 + (c * 7 + r * 3) % 15 : 0);
    }
  }
  return grid;
}

// The play area as the player must see it: the background's rows 16-447,
// then every live actor's whole 32 x 32 picture in slot order, cut at the
// edges of the play area.
Image ExpectedPlayArea(const Image& background, const ActorTable& actors, const Image& sheet) {
  Image play(480, 432);
  for (int y = 0; y < 432; ++y) {
    for (int x = 0; x < 480; ++x) play.SetPixel(x, y, background.Pixel(x, y + 16));
  }
  for (const Actor& a : actors) {
    const SpriteShape* shape = ShapeTable(a.kind);
    // Actors are placed straight in play-area coordinates, without the frame's 16-pixel margin.
    // The shape test skips kinds that have no picture, and later slots paint over earlier ones.
    if (a.active == 1 && shape != nullptr) test::PaintActor(play, sheet, *shape, a.x, a.y);
  }
  return play;
}

class FrameTest : public ::testing::Test {
 protected:
  FrameTest()
      : sheet_(MakeSyntheticSheet()),
        mask_(BuildTileMask(sheet_)),
        background_(kBackgroundWidth, kBackgroundHeight),
        frame_(kFrameWidth, kFrameHeight),
        surface_(kPlayWidth, kPlayHeight) {
    // The mask and background are built from the sheet, so the members must stay declared in the
    // order sheet, mask, background: C++ initialises them in that order whatever the initialiser
    // list says.
    RenderBackground(PatternGrid(), background_, sheet_, mask_);
    frame_.Fill(kSentinel);
  }
  // Runs one tick's steps in the order they depend on: terrain first, actors over it, then the
  // play area to the surface. The frame and surface persist between calls, so a second call shows
  // a trail if the first one's actors were not erased. The result is a copy and stays valid after
  // later ticks.
  Image Tick(const ActorTable& actors) {
    CopyBackground(background_, frame_);
    DrawActors(actors, frame_, sheet_, mask_);
    PresentFrame(frame_, surface_);
    return surface_;
  }

  Image sheet_;
  Image mask_;
  Image background_;
  Image frame_;
  Image surface_;
};

TEST_F(FrameTest, BackgroundHoldsRowsZeroToTwentySevenBottomUp) {
  const TerrainGrid grid = PatternGrid();
  for (int y = 0; y < kBackgroundHeight; ++y) {
    for (int x = 0; x < kBackgroundWidth; ++x) {
      // Image lines count downwards and grid rows upwards: y 0-15 is row 27, y 20 is row 26 and y
      // 440 is row 0.
      const int column = x / 16, row = 27 - y / 16;
      ASSERT_EQ(background_.Pixel(x, y), CellPixel(sheet_, grid.At(column, row), x % 16, y % 16))
          << x << "," << y;
    }
  }
}

TEST_F(FrameTest, StartUpTerrainShowsFarBankOnTopAndRowTwentySevenHidden) {
  GameState state;
  BuildTerrain(state);
  // Replaces the pattern the fixture rendered; Tick then copies this background into the frame.
  RenderBackground(state.grid, background_, sheet_, mask_);
  const Image shown = Tick(ActorTable{});
  // Image y 0-15 holds row 27, never shown; window y 0-15 shows row 26.
  for (int x = 0; x < kBackgroundWidth; ++x) {
    ASSERT_EQ(background_.Pixel(x, 5), CellPixel(sheet_, 7, x % 16, 5));
  }
  struct Band {
    int windowY;
    int column;
    TileCode code;
  };
  for (const Band& b : {Band{0, 3, 7}, Band{32, 3, 3}, Band{32, 8, 4}, Band{40, 21, 4},
                        Band{47, 15, 5}, Band{384, 0, 8}, Band{399, 29, 8}, Band{431, 12, 7}}) {
    ASSERT_EQ(shown.Pixel(16 * b.column + 2, b.windowY),
              CellPixel(sheet_, b.code, 2, b.windowY % 16))
        << b.windowY << "," << b.column;
  }
}

TEST_F(FrameTest, CopyBackgroundLeavesTheMarginsAlone) {
  CopyBackground(background_, frame_);
  for (int y = 0; y < kFrameHeight; ++y) {
    for (int x = 0; x < kFrameWidth; ++x) {
      // The frame is 16 pixels wider on the left but shares its y with the background: frame (16,
      // 16) takes background (0, 16), so the background's first 16 lines are left out.
      const bool shown = x >= 16 && x < 496 && y >= 16 && y < 448;
      ASSERT_EQ(frame_.Pixel(x, y), shown ? background_.Pixel(x - 16, y) : kSentinel)
          << x << "," << y;
    }
  }
}

TEST_F(FrameTest, PresentFrameCopiesOnlyThePlayArea) {
  // Larger than the play area on the right and at the bottom, so a copy that runs too far
  // overwrites the sentinel.
  Image window(kPlayWidth + 20, kPlayHeight + 32);
  window.Fill(kSentinel);
  // Under this mode the source would be combined with the sentinel already there; the comparison
  // below demands a plain copy.
  window.SetCopyMode(CopyMode::SrcAnd);  // a mode left behind by someone else
  for (int y = 0; y < kFrameHeight; ++y) {
    for (int x = 0; x < kFrameWidth; ++x)
      frame_.SetPixel(x, y,
                      MakeRgb(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0x11));
  }
  // Each frame pixel now encodes its own position, with x cut to a byte (300 becomes 44), so a
  // copy that is off by a single row or column fails.
  PresentFrame(frame_, window);
  for (int y = 0; y < window.Height(); ++y) {
    for (int x = 0; x < window.Width(); ++x) {
      const bool play = x < kPlayWidth && y < kPlayHeight;
      ASSERT_EQ(window.Pixel(x, y), play ? frame_.Pixel(x + 16, y + 16) : kSentinel)
          << x << "," << y;
    }
  }
}

TEST_F(FrameTest, TicksShowActorsCutAtTheEdgesAndLeaveNoTrail) {
  ActorTable actors{};
  // The shells stand on both sides of the edges: x -16 shows half a box, 479 a single column, 480
  // and -33 nothing. The tank at y 416 loses its lower 16 lines, and the spare one overlaps it, so
  // slot order counts as well.
  actors[0] = {1, ActorKind::ShellFlyingRight, -16, 48};
  actors[1] = {1, ActorKind::ShellFlyingLeft, -17, 80};
  actors[2] = {1, ActorKind::ShellFlyingRight, 480, 112};
  actors[3] = {1, ActorKind::ShellFlyingLeft, 481, 144};
  actors[4] = {1, ActorKind::ShellFlyingRight, -33, 176};
  actors[5] = {1, ActorKind::ShellFlyingLeft, 479, 208};
  actors[kTankSlot] = {1, ActorKind::Tank, 224, 416};
  actors[kFirstDockSlot] = {1, ActorKind::Tank, 96, 0};
  actors[kSpareSlot] = {1, ActorKind::Tank, 230, 410};
  EXPECT_EQ(Tick(actors), ExpectedPlayArea(background_, actors, sheet_));
  // The next tick restores the terrain under every actor that moved away.
  for (Actor& a : actors) a.x += 40;
  // The tank's old place must show terrain again although no live actor moved from that slot. The
  // shell from x -33 is now at 7, wholly in view, while the one from 479 has left.
  actors[kTankSlot].active = 0;
  EXPECT_EQ(Tick(actors), ExpectedPlayArea(background_, actors, sheet_));
}

// A folder holding a synthetic Dax_K.bmp, removed afterwards.
class GamePicturesTest : public ::testing::Test {
 protected:
  GamePicturesTest() { SaveBmp24(MakeSyntheticSheet(), temp_.File("Dax_K.bmp")); }

  // Must be declared before the path below, whose initialiser reads it.
  test::TempFolder temp_;
  std::filesystem::path folder_ = temp_.Path();
};

TEST_F(GamePicturesTest, TheWindowsStepsComposeLikeTheFreeFunctions) {
  GameState state;
  BuildTerrain(state);
  state.actors[kTankSlot] = {1, ActorKind::Tank, 224, 400};
  state.actors[3] = {1, ActorKind::ShellFlyingLeft, 100, 96};
  GamePictures pictures;
  // The order matters: the mask is made from the sheet, and the background is drawn with both.
  pictures.AdoptTileSheet(LoadTileSheet(folder_.string()));
  pictures.BuildTileMask();
  pictures.CreateBackground(state.grid);
  pictures.CreateFrame();
  // Fatal on failure, because the lines below dereference these images.
  ASSERT_TRUE(pictures.TileSheet() && pictures.TileMask() && pictures.FrameImage());
  EXPECT_EQ(*pictures.TileSheet(), MakeSyntheticSheet());
  Image background(kBackgroundWidth, kBackgroundHeight);
  RenderBackground(state.grid, background, *pictures.TileSheet(), *pictures.TileMask());

  WindowSurface window(kPlayWidth, kPlayHeight);
  pictures.CopyBackground();
  pictures.DrawActors(state.actors);
  pictures.PresentFrame(window);
  // The frame is handed over too, since the window surface may be showing the frame itself instead
  // of pixels of its own. That is why Release comes after this comparison.
  EXPECT_EQ(SurfacePicture(window, pictures.FrameImage()),
            ExpectedPlayArea(background, state.actors, *pictures.TileSheet()));

  pictures.Release();
  EXPECT_FALSE(pictures.TileSheet() || pictures.TileMask() || pictures.FrameImage());
}

TEST_F(GamePicturesTest, StepsWithoutTheirImagesDrawNothing) {
  GamePictures pictures;
  EXPECT_FALSE(pictures.TileSheet());
  pictures.BuildTileMask();
  EXPECT_FALSE(pictures.TileMask());

  ActorTable actors{};
  actors[kTankSlot] = {1, ActorKind::Tank, 0, 0};
  WindowSurface window(kPlayWidth, kPlayHeight);
  window.Fill(kSentinel);
  // Taken before the steps run, so that the comparison covers the whole surface, not just the play
  // area.
  const Image untouched = SurfacePicture(window, std::nullopt);
  pictures.RenderBackground(PatternGrid());
  pictures.CopyBackground();
  pictures.DrawActors(actors);
  pictures.PresentFrame(window);
  EXPECT_FALSE(window.ShowsFrame());
  EXPECT_EQ(SurfacePicture(window, std::nullopt), untouched);

  // A background and frame without a sheet stay black; the frame still shows.
  pictures.CreateBackground(PatternGrid());
  pictures.CreateFrame();
  pictures.CopyBackground();
  pictures.DrawActors(actors);
  pictures.PresentFrame(window);
  // The sentinel fill is gone because the black frame now shows, and the live tank at (0, 0)
  // leaves no mark without a sheet to draw from.
  EXPECT_EQ(SurfacePicture(window, pictures.FrameImage()), Image(kPlayWidth, kPlayHeight));
}

}  // namespace
}  // namespace kv
