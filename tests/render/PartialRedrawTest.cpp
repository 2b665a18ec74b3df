// SPDX-License-Identifier: GPL-3.0-or-later
// GamePictures' partial redraw in scripted cases, each checked against the
// whole-picture steps after every step that presents: actors that cross,
// stand, vanish or change kind, overlaps in the frame's margins, far-away
// positions, and the steps called out of their usual order. Also what the
// last present reports as changed, and the region's own arithmetic.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "render/DirtyRegion.h"
#include "render/GamePictures.h"
#include "tests/render/TwinPictures.h"

namespace kv {
namespace {

using test::TwinPictures;

// Adding a 32-pixel box to this position passes the 32-bit limit: 2147483639 + 32 is more than
// 2147483647. Its negative still fits, so both ends can be tried.
constexpr std::int32_t kFar = std::numeric_limits<std::int32_t>::max() - 8;

// A shift that is not a multiple of 15 changes the code of every cell, so terrain left over from
// the earlier grid shows up anywhere it remains.
TerrainGrid PatternGrid(int shift) {
  TerrainGrid grid;
  for (int c = 0; c < kGridColumns; ++c) {
    for (int r = 0; r < kGridRows; ++r) {
      grid.At(c, r) = static_cast<TileCode>(1 + (c * 7 + r * 3 + shift) % 15);
    }
  }
  return grid;
}

Actor Tank(std::int32_t x, std::int32_t y) { return {1, ActorKind::Tank, x, y}; }
Actor FliesRight(std::int32_t x, std::int32_t y) { return {1, ActorKind::ShellFlyingRight, x, y}; }
Actor FliesLeft(std::int32_t x, std::int32_t y) { return {1, ActorKind::ShellFlyingLeft, x, y}; }

// How one step of a case reaches the pictures.
enum class Step {
  Tick,               // CopyBackground, DrawActors, PresentFrame
  CopyOnly,           // CopyBackground, PresentFrame
  DrawOnly,           // DrawActors, PresentFrame: the actors leave trails
  NewBackgroundTick,  // RenderBackground with another grid, then a tick
  BackgroundMidTick,  // CopyBackground, RenderBackground, DrawActors, PresentFrame
  PenTick,            // a line on the surface, then a tick
};

struct Case {
  std::string name;
  // Must not exceed the length of the arrays that a case's functions index with the step number.
  int steps;
  // Builds the whole table afresh for step i, so a slot left unset is an actor that is not there,
  // even if it was there a step before.
  std::function<ActorTable(int)> actorsAt;
  std::function<Step(int)> stepAt = [](int) { return Step::Tick; };
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::vector<Case> Cases() {
  return {
      {"ShellsCrossAStandingTank", 24,
       [](int i) {
         ActorTable a{};
         // The right-flying shell's box overlaps the tank's in steps 4 to 11 and the left-flying
         // one's in steps 12 to 18. The two shells also overlap each other in steps 10 to 13, so a
         // restore under one can cut into another.
         a[1] = FliesRight(40 + 8 * i, 40);
         a[0] = FliesLeft(220 - 8 * i, 60);
         a[kTankSlot] = Tank(100, 48);
         return a;
       }},
      {"ShellPassesUnderATankInTheLeftMargin", 10,
       [](int i) {
         ActorTable a{};
         // The boxes overlap from step 2 (shell at x -48) to step 8 (x 0). Much of that lies at
         // negative x, which the surface does not show, but the frame is compared with its
         // margins.
         a[1] = FliesRight(-64 + 8 * i, 40);
         a[kTankSlot] = Tank(-24, 16);
         return a;
       }},
      {"ShellPassesUnderATankInTheRightMargin", 10,
       [](int i) {
         ActorTable a{};
         // The mirror image: the shell reaches the tank's box at step 4 (x 496), beyond the play
         // area's edge at 480, and is still under it at step 9 (x 456).
         a[0] = FliesLeft(528 - 8 * i, 40);
         a[kTankSlot] = Tank(472, 16);
         return a;
       }},
      {"ParkedTankStaysOverATankThatComesAndGoes", 8,
       [](int i) {
         ActorTable a{};
         // This tank does not move, so its pixels need redrawing only because its neighbour's do.
         // The other tank stands still in step 1, lies just clear below at y 32, and moves
         // sideways within the overlap in step 6.
         a[kFirstDockSlot] = Tank(100, 0);
         const int ys[8] = {16, 16, 32, 48, 32, 16, 16, 0};
         a[kTankSlot] = Tank(104 + (i == 6 ? 8 : 0), ys[i]);
         return a;
       }},
      {"ParkedTankVanishesOffATankInTheMargin", 5,
       [](int i) {
         ActorTable a{};
         a[kTankSlot] = Tank(-24, 16);
         // The parked tank's box, x -32 to -1, lies wholly outside the play area, and copying the
         // background does not restore the margins. Its last pixels therefore stay in the frame
         // wherever the standing tank does not cover them, and the partial steps must leave the
         // same remains.
         if (i < 3) a[kFirstDockSlot] = Tank(-32, 0);
         return a;
       }},
      // The old places of the tank and the shell merge into one restored box
      // that reaches into the parked tank beside them.
      {"MergedRestoreReachesAParkedTank", 4,
       [](int i) {
         ActorTable a{};
         // In step 1 the old boxes (232,16)-(264,48) and (228,40)-(260,72) join into
         // (228,16)-(264,72): 2016 pixels against 2048 apart. Neither box alone touches the parked
         // tank, but the joined one takes in its columns 228-231.
         a[kFirstDockSlot] = Tank(200, 0);
         a[kTankSlot] = Tank(232 + 8 * i, 16);
         a[1] = FliesRight(228 + 8 * i, 40);
         return a;
       }},
      {"ActorsVanishAppearAndChangeKind", 7,
       [](int i) {
         ActorTable a{};
         // Kind 7 has no shape; active 2 is not live.
         const std::uint8_t kinds[7] = {1, 2, 2, 7, 0, 0, 1};
         const std::uint8_t active[7] = {1, 1, 0, 1, 1, 2, 1};
         // The position stays the same throughout, so comparing positions alone would miss each
         // change of kind or of liveness. The two actors below overlap this box and must survive
         // its restores.
         a[3] = {active[i], static_cast<ActorKind>(kinds[i]), 200, 110};
         a[4] = FliesRight(190 + 4 * i, 120);
         a[kTankSlot] = Tank(210, 100);
         return a;
       }},
      {"FarAwayActorsComeInAndLeave", 6,
       [](int i) {
         ActorTable a{};
         const std::int32_t xs[6] = {kFar, -kFar, 100, kFar, 470, -40};
         // At x 470 ten columns show; at -40 the last eight reach into the frame's margin and none
         // into the play area. In step 2 the shell lands on the place the tank has just left.
         a[5] = FliesRight(xs[i], 200);
         a[kTankSlot] = Tank(100, i % 2 == 0 ? -kFar : 200);
         return a;
       }},
      {"StepsOutOfTheirUsualOrder", 12,
       [](int i) {
         ActorTable a{};
         a[1] = FliesRight(30 + 8 * i, 40);
         a[kTankSlot] = Tank(60, 32 + 16 * (i % 3));
         return a;
       },
       [](int i) {
         // Steps 3 and 4 draw without restoring, so step 5 has to erase the shell at x 46, 54 and
         // 62, not just where it was last drawn. Step 1 wipes the actors, so step 2 must draw them
         // even where nothing else changed.
         const Step order[12] = {Step::Tick,     Step::CopyOnly,          Step::Tick,
                                 Step::DrawOnly, Step::DrawOnly,          Step::Tick,
                                 Step::PenTick,  Step::NewBackgroundTick, Step::Tick,
                                 Step::CopyOnly, Step::BackgroundMidTick, Step::Tick};
         return order[i];
       }},
  };
}

// Steps that keep the usual order do their extra work and break to the shared tick at the end;
// those with an order of their own present and return. The step number doubles as the new grid's
// shift.
void Apply(TwinPictures& pictures, Step step, const ActorTable& actors, int i) {
  switch (step) {
    case Step::Tick:
      break;
    case Step::CopyOnly:
      pictures.CopyBackground();
      pictures.PresentFrame();
      return;
    case Step::DrawOnly:
      pictures.DrawActors(actors);
      pictures.PresentFrame();
      return;
    case Step::NewBackgroundTick:
      pictures.RenderBackground(PatternGrid(i));
      break;
    case Step::BackgroundMidTick:
      pictures.CopyBackground();
      // The frame was filled from the old background just before, so this step still shows the old
      // terrain; the new one appears with the next copy.
      pictures.RenderBackground(PatternGrid(i));
      pictures.DrawActors(actors);
      pictures.PresentFrame();
      return;
    case Step::PenTick:
      pictures.OnBothSurfaces([](auto& surface) {
        surface.SetPenColour(MakeRgb(0, 255, 255));
        // The lines start and end below the play area's 432 lines, where presenting does not reach
        // and they must remain. The part that crosses the play area must be covered again by the
        // tick that follows.
        surface.MoveTo(200, 450);
        surface.LineTo(120, 40);
        surface.LineTo(479, 454);
      });
      break;
  }
  pictures.CopyBackground();
  pictures.DrawActors(actors);
  pictures.PresentFrame();
}

class PartialRedrawTest : public ::testing::TestWithParam<Case> {};

TEST_P(PartialRedrawTest, LeavesThePicturesOfTheWholePictureSteps) {
  const Case& c = GetParam();
  // One pair of pictures lives through the whole case, so each step starts from what the earlier
  // ones left. The checks are fatal because a difference would carry over into later steps.
  TwinPictures pictures(PatternGrid(0));
  for (int i = 0; i < c.steps; ++i) {
    Apply(pictures, c.stepAt(i), c.actorsAt(i), i);
    ASSERT_TRUE(pictures.DirtyFrame() == pictures.WholeFrame()) << "frame after step " << i;
    ASSERT_TRUE(pictures.DirtySurface() == pictures.WholeSurface()) << "surface after step " << i;
  }
}

// The case names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PartialRedrawTest, ::testing::ValuesIn(Cases()),
                         [](const auto& testInfo) { return testInfo.param.name; });

// Pixels under two rectangles count twice, so an exact total also shows that the rectangles do not
// overlap.
std::int64_t Area(const DirtyRegion& region) {
  std::int64_t area = 0;
  for (const Rect& r : region.Rects()) area += std::int64_t{r.Width()} * r.Height();
  return area;
}

bool IsWholePlayArea(const DirtyRegion& region) {
  return region.Rects() == std::vector<Rect>{kPlayArea};
}

TEST(PresentedRegionTest, CoversWhatChangedAndNoMore) {
  TwinPictures pictures(PatternGrid(0));
  const GamePictures& dirty = pictures.Dirty();
  ActorTable actors{};
  actors[1] = FliesRight(100, 40);
  actors[kTankSlot] = Tank(300, 200);
  // Captures the table by reference, so each call sees the moves made since the last one.
  const auto tick = [&] { Apply(pictures, Step::Tick, actors, 0); };

  tick();
  EXPECT_TRUE(IsWholePlayArea(dirty.PresentedRegion())) << "the first tick";
  tick();
  EXPECT_TRUE(dirty.PresentedRegion().Rects().empty()) << "nothing moved";
  actors[1].x += 8;
  tick();
  // The old box spans x 100-132 and the new one 108-140, on the same lines, so they join into one
  // without taking in a pixel more.
  EXPECT_EQ(dirty.PresentedRegion().Rects(), (std::vector<Rect>{{100, 40, 140, 72}}));
  actors[kTankSlot].y -= 16;
  actors[1].x = 400;
  tick();
  // The tank's boxes at y 200 and 184 overlap and join into 32 x 48; the shell's, at x 108 and
  // 400, stay apart. That makes 1536 + 2048 = 3584 pixels.
  EXPECT_EQ(Area(dirty.PresentedRegion()), 32 * 48 + 2 * 32 * 32) << "tank and two shell places";
  Apply(pictures, Step::PenTick, actors, 0);
  EXPECT_TRUE(dirty.PresentedRegion().Rects().empty()) << "the pen's lines are never shown";
  pictures.RenderBackground(PatternGrid(1));
  tick();
  EXPECT_TRUE(IsWholePlayArea(dirty.PresentedRegion())) << "after a new background";
}

TEST(DirtyRegionTest, CutsToItsBoundsAndMergesOnlyWhenThatCostsNothing) {
  struct Add {
    Rect rect;
    std::vector<Rect> after;
  };
  DirtyRegion region(Rect{0, 0, 100, 100});
  // The entries build on each other: each list is the whole region after that addition, in order.
  // A merged rectangle moves to the end, which is why the order changes when the column is joined.
  const std::vector<Add> adds{
      {{-10, -10, 5, 5}, {{0, 0, 5, 5}}},                    // cut at the bounds
      {{200, 0, 300, 50}, {{0, 0, 5, 5}}},                   // wholly outside: nothing
      {{50, 50, 50, 80}, {{0, 0, 5, 5}}},                    // empty: nothing
      {{60, 60, 70, 70}, {{0, 0, 5, 5}, {60, 60, 70, 70}}},  // far apart: kept apart
      {{64, 60, 74, 70}, {{0, 0, 5, 5}, {60, 60, 74, 70}}},  // overlapping: merged
      {{74, 60, 80, 70}, {{0, 0, 5, 5}, {60, 60, 80, 70}}},  // touching: merged
      {{0, 5, 5, 60}, {{60, 60, 80, 70}, {0, 0, 5, 60}}},    // one column: merged
      {{-5, -5, 200, 200}, {{0, 0, 100, 100}}},              // everything: one
  };
  for (const Add& add : adds) {
    region.Add(add.rect);
    EXPECT_EQ(region.Rects(), add.after) << add.rect.left << "," << add.rect.top;
  }
}

TEST(DirtyRegionTest, CoveredRectClampsFarPositionsInsteadOfOverflowing) {
  const std::int32_t max = std::numeric_limits<std::int32_t>::max();
  // The right edge would be 28 past the limit, so it stops there and the box keeps 4 of its 32
  // columns. In the next line just the bottom is held back; -7 + 32 = 25 is ordinary.
  EXPECT_EQ(CoveredRect(max - 4, 10, 32, 32), (Rect{max - 4, 10, max, 42}));
  EXPECT_EQ(CoveredRect(-7, max - 1, 32, 32), (Rect{-7, max - 1, 25, max}));
}

}  // namespace
}  // namespace kv
