// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "render/GamePictures.h"
#include "render/Shapes.h"
#include "tests/render/ReferencePictures.h"

namespace kv {
namespace {

using test::CellPixel;
using test::MakeSyntheticSheet;

constexpr Rgb kShapeSentinel = MakeRgb(3, 250, 9);
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

struct Cell {
  int cx, cy;  // frame position of the tile's top-left corner
  TileCode code;
};

// The frame as it must look after drawing the given cells over the sentinel.
Image FrameWithCells(const Image& sheet, const std::vector<Cell>& cells) {
  Image frame(512, 464);
  frame.Fill(kShapeSentinel);
  for (const Cell& cell : cells) {
    for (int py = 0; py < 16; ++py) {
      for (int px = 0; px < 16; ++px) {
        const Rgb c = CellPixel(sheet, cell.code, px, py);
        if (c != rgb::kWhite) frame.SetPixel(cell.cx + px, cell.cy + py, c);
      }
    }
  }
  return frame;
}

// The visible picture as if the whole 32 x 32 actor were drawn and then cut at
// the edges of the play area.
Image CutVisibleArea(const Image& sheet, const SpriteShape& shape, long long x, long long y) {
  Image play(480, 432);
  play.Fill(kShapeSentinel);
  test::PaintActor(play, sheet, shape, x, y);
  return play;
}

// The kinds by their number, as the actor table stores them; the numbers past
// 2 have no shape.
constexpr ActorKind Kind(int number) { return static_cast<ActorKind>(number); }

Image VisibleArea(const Image& frame) {
  Image play(480, 432);
  play.CopyRect({0, 0, 480, 432}, frame, {16, 16, 496, 448});
  return play;
}

TEST(ShapeTable, KindsAndTheirTiles) {
  struct Case {
    int kind;
    std::vector<TileCode> tiles;
  };
  for (const Case& c :
       {Case{0, {48, 49, 64, 65}}, Case{1, {28, 29, 44, 45}}, Case{2, {30, 31, 46, 47}}}) {
    const SpriteShape* shape = ShapeTable(Kind(c.kind));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->width, 2);
    EXPECT_EQ(shape->height, 2);
    EXPECT_EQ(shape->tiles, c.tiles) << c.kind;
  }
  for (const int kind : {3, 4, 17, 255}) {
    EXPECT_EQ(ShapeTable(Kind(kind)), nullptr) << kind;
  }
}

struct PlacementCase {
  std::string name;
  int kind;
  std::int32_t x, y;
  std::vector<Cell> cells;  // what lands in the frame, margins included
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class ActorPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ActorPlacement, DrawsExactlyTheCellsInsideTheFrame) {
  const PlacementCase& c = GetParam();
  const Image sheet = MakeSyntheticSheet();
  const Image mask = BuildTileMask(sheet);
  Image frame(512, 464);
  frame.Fill(kShapeSentinel);
  DrawActor(Kind(c.kind), c.x, c.y, frame, sheet, mask);
  EXPECT_EQ(frame, FrameWithCells(sheet, c.cells));
  EXPECT_EQ(VisibleArea(frame), CutVisibleArea(sheet, *ShapeTable(Kind(c.kind)), c.x, c.y));
}

// Frame cells of a tank (48 49 / 64 65) whose shape starts at frame (fx, fy).
std::vector<Cell> TankCells(int fx, int fy, bool left = true, bool right = true, bool top = true,
                            bool bottom = true) {
  std::vector<Cell> cells;
  if (top && left) cells.push_back({fx, fy, 48});
  if (top && right) cells.push_back({fx + 16, fy, 49});
  if (bottom && left) cells.push_back({fx, fy + 16, 64});
  if (bottom && right) cells.push_back({fx + 16, fy + 16, 65});
  return cells;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ActorPlacement,
    ::testing::Values(
        PlacementCase{"Origin", 0, 0, 0, TankCells(16, 16)},
        PlacementCase{"StartPosition", 0, 224, 400, TankCells(240, 416)},
        PlacementCase{"LeftColumnInMargin", 0, -16, 100, TankCells(0, 116)},
        PlacementCase{"LeftColumnSkipped", 0, -17, 100, TankCells(-1, 116, false)},
        PlacementCase{"RightColumnSkipped", 0, 480, 100, TankCells(496, 116, true, false)},
        PlacementCase{"PastTheRightMargin", 0, 481, 100, {}},
        PlacementCase{"PastTheLeftMargin", 0, -33, 100, {}},
        PlacementCase{"LowerRowInBottomMargin", 0, 224, 416, TankCells(240, 432)},
        PlacementCase{"LowerRowSkipped", 0, 224, 417, TankCells(240, 433, true, true, true, false)},
        PlacementCase{"UpperRowInTopMargin", 0, 50, -16, TankCells(66, 0)},
        PlacementCase{"UpperRowSkipped", 0, 50, -17, TankCells(66, -1, true, true, false)},
        PlacementCase{"Corner", 0, -17, -17, {{15, 15, 65}}},
        PlacementCase{
            "ShellRight", 1, 300, 64, {{316, 80, 28}, {332, 80, 29}, {316, 96, 44}, {332, 96, 45}}},
        PlacementCase{
            "ShellLeft", 2, 5, 7, {{21, 23, 30}, {37, 23, 31}, {21, 39, 46}, {37, 39, 47}}},
        PlacementCase{"FarRight", 0, kMaxInt, 0, {}}, PlacementCase{"FarLeft", 0, kMinInt, 0, {}},
        PlacementCase{"FarDown", 1, 0, kMaxInt, {}}, PlacementCase{"FarUp", 2, 0, kMinInt, {}}),
    [](const auto& testInfo) { return testInfo.param.name; });

class DrawActorsTest : public ::testing::Test {
 protected:
  DrawActorsTest() : sheet_(MakeSyntheticSheet()), mask_(BuildTileMask(sheet_)), frame_(512, 464) {
    frame_.Fill(kShapeSentinel);
  }
  void Draw() { DrawActors(actors_, frame_, sheet_, mask_); }

  Image sheet_;
  Image mask_;
  Image frame_;
  ActorTable actors_{};
};

TEST_F(DrawActorsTest, InactiveActorsAndUnknownKindsDrawNothing) {
  for (Actor& a : actors_) a = {0, Kind(0), 100, 100};
  actors_[3] = {2, Kind(1), 50, 50};  // only an active value of exactly 1 counts
  actors_[4] = {255, Kind(0), 60, 60};
  actors_[5] = {1, Kind(3), 70, 70};  // no shape for these kinds
  actors_[16] = {1, Kind(200), 80, 80};
  Draw();
  Image untouched(512, 464);
  untouched.Fill(kShapeSentinel);
  EXPECT_EQ(frame_, untouched);
}

TEST_F(DrawActorsTest, LaterSlotsDrawOverEarlierOnes) {
  // A shell under the tank, and a parked tank overlapping the tank.
  actors_[0] = {1, Kind(1), 100, 100};
  actors_[kTankSlot] = {1, Kind(0), 104, 100};
  actors_[kFirstDockSlot] = {1, Kind(0), 112, 108};
  Draw();
  // Where both tanks are opaque the parked one shows; where the tank is opaque
  // over the shell the tank shows, and through its holes the shell does.
  const auto pixelOf = [&](int kind, int i, int j) {
    return CellPixel(sheet_, ShapeTable(Kind(kind))->tiles[(j / 16) * 2 + i / 16], i % 16, j % 16);
  };
  for (int j = 0; j < 24; ++j) {
    for (int i = 0; i < 24; ++i) {
      const Rgb parked = pixelOf(0, i, j);
      if (parked != rgb::kWhite) {
        ASSERT_EQ(frame_.Pixel(16 + 112 + i, 16 + 108 + j), parked);
      }
    }
  }
  for (int j = 0; j < 8; ++j) {
    for (int i = 0; i < 8; ++i) {
      const Rgb tank = pixelOf(0, i, j);
      const Rgb shell = pixelOf(1, i + 4, j);
      const Rgb expected = tank != rgb::kWhite    ? tank
                           : shell != rgb::kWhite ? shell
                                                  : kShapeSentinel;
      ASSERT_EQ(frame_.Pixel(16 + 104 + i, 16 + 100 + j), expected) << i << "," << j;
    }
  }
}

}  // namespace
}  // namespace kv
