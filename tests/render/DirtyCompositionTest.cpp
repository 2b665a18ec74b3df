// SPDX-License-Identifier: GPL-3.0-or-later
// The tick's pictures composed two ways side by side over long random games:
// the whole-picture steps onto a surface with every pixel of its own, and
// GamePictures, which restores and draws only what changed, with the game's
// WindowSurface, which shows the frame itself. After every tick the two
// frames and the two window surfaces must be equal.
//
// Comparing both pictures whole on every tick would cost more than the game
// itself, so a tick compares only where either side can have changed a pixel:
// the 32 x 32 boxes of the actors before and after it (margins included), all
// that the whole-picture steps change on such a tick, and the rectangles the
// partial steps restored and presented. With the pictures equal before the
// tick, that proves them equal after it. They are compared whole on the
// first tick, after a START (a new background), after a fall (the pen drew
// on the surface), on every 128th tick and at the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "game/Controls.h"
#include "game/RoundStart.h"
#include "game/Terrain.h"
#include "game/Tick.h"
#include "render/GamePictures.h"
#include "tests/game/RandomPlayer.h"
#include "tests/render/TwinPictures.h"

namespace kv {
namespace {

using test::Coverage;
using test::kSurfaceHeight;
using test::kSurfaceWidth;
using test::Move;
using test::RandomPlayer;
using test::Snapshot;
using test::TwinPictures;

constexpr int kSeeds = 4;
constexpr std::int64_t kTicksPerSeed = 50'000;  // 200,000 in all
constexpr std::int64_t kWholeCompareEvery = 128;

// What one tick did to the pictures besides moving actors.
struct TickMarks {
  bool penUsed = false;
  bool backgroundRendered = false;
  int beeps = 0;
};

// The game window with both sets of pictures, fed the same calls.
class TwinHost final : public GameHost {
 public:
  explicit TwinHost(const GameState& state) : state_(state), pictures_(state.grid) {}

  void SetScoreCaption(const std::string&) override {}
  void SetHiscoreCaption(const std::string&) override {}
  void SetStageCaption(const std::string&) override {}
  void SetGameOverVisibility(Visibility) override {}
  void SetGameOverCaption(const std::string&) override {}
  void SetStartColour(kv::Rgb) override {}
  void Beep() override { ++marks_.beeps; }

  void SetPenWidth(int width) override {
    pictures_.OnBothSurfaces([width](auto& surface) { surface.SetPenWidth(width); });
  }
  void SetPenColour(kv::Rgb rgb) override {
    pictures_.OnBothSurfaces([rgb](auto& surface) { surface.SetPenColour(rgb); });
  }
  void MoveTo(std::int32_t x, std::int32_t y) override {
    pictures_.OnBothSurfaces([x, y](auto& surface) { surface.MoveTo(x, y); });
  }
  void LineTo(std::int32_t x, std::int32_t y) override {
    pictures_.OnBothSurfaces([x, y](auto& surface) { surface.LineTo(x, y); });
    marks_.penUsed = true;
  }

  void RenderBackground() override {
    pictures_.RenderBackground(state_.grid);
    marks_.backgroundRendered = true;
  }
  void CopyBackground() override { pictures_.CopyBackground(); }
  void DrawActors() override { pictures_.DrawActors(state_.actors); }
  void PresentFrame() override { pictures_.PresentFrame(); }

  TickMarks TakeMarks() { return std::exchange(marks_, TickMarks{}); }
  const TwinPictures& Pictures() const { return pictures_; }

 private:
  const GameState& state_;
  TwinPictures pictures_;
  TickMarks marks_;
};

// The part of the box (left, top, left + size, top + size) inside a
// width x height picture, or an empty one; positions are unbounded, so the
// sums are 64-bit.
Rect BoxIn(std::int64_t left, std::int64_t top, int size, int width, int height) {
  const auto cut = [](std::int64_t v, int limit) {
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, limit));
  };
  return {cut(left, width), cut(top, height), cut(left + size, width), cut(top + size, height)};
}

Rect Offset(const Rect& r, int d) { return {r.left + d, r.top + d, r.right + d, r.bottom + d}; }

// Compares the box in two pictures given row by row, as row(y) pointers.
template <typename WholeRow, typename DirtyRow>
::testing::AssertionResult SameIn(WholeRow whole, DirtyRow dirty, const Rect& box) {
  const std::size_t bytes = static_cast<std::size_t>(std::max(box.Width(), 0)) * sizeof(Rgb);
  for (int y = box.top; y < box.bottom && bytes > 0; ++y) {
    if (std::memcmp(whole(y) + box.left, dirty(y) + box.left, bytes) != 0) {
      return ::testing::AssertionFailure() << "row " << y << " of (" << box.left << "," << box.top
                                           << "," << box.right << "," << box.bottom << ") differs";
    }
  }
  return ::testing::AssertionSuccess();
}

class SideBySide {
 public:
  explicit SideBySide(unsigned seed) : player_(seed) {}

  void Run() {
    for (std::int64_t tick = 0; tick < kTicksPerSeed;) {
      const Move move = player_.NextMove(state_.playing);
      const Snapshot before(state_);
      int beeps = 0;
      switch (move) {
        case Move::Start:
          StartRound(state_, host_);
          backgroundRendered_ = backgroundRendered_ || host_.TakeMarks().backgroundRendered;
          break;
        case Move::Tick:
          beeps = Tick(tick++);
          break;
        case Move::Key:
          HandleKeyRelease(state_, host_, player_.NextKey());
          backgroundRendered_ = backgroundRendered_ || host_.TakeMarks().backgroundRendered;
          break;
      }
      seen_.Note(move, before, state_, beeps);
      if (::testing::Test::HasFatalFailure()) return;
    }
    CompareWhole(kTicksPerSeed);
  }

  const Coverage& Seen() const { return seen_; }

 private:
  // Returns the beeps the tick rang.
  int Tick(std::int64_t tick) {
    GameTick(state_, host_);
    const TickMarks marks = host_.TakeMarks();
    if (tick == 0 || marks.penUsed || backgroundRendered_ || tick % kWholeCompareEvery == 0) {
      CompareWhole(tick);
    } else {
      CompareBoxes(tick);
    }
    lastDrawn_ = state_.actors;
    backgroundRendered_ = false;
    return marks.beeps;
  }

  void CompareWhole(std::int64_t tick) {
    ASSERT_TRUE(host_.Pictures().DirtyFrame() == host_.Pictures().WholeFrame())
        << "frame after tick " << tick;
    ASSERT_TRUE(host_.Pictures().DirtySurface() == host_.Pictures().WholeSurface())
        << "surface after tick " << tick;
  }

  // The actors as the last tick drew them (keys may have moved them since)
  // and as this one drew them, and what the partial steps presented.
  void CompareBoxes(std::int64_t tick) {
    const TwinPictures& pictures = host_.Pictures();
    const auto compare = [&](const Rect& inFrame, const Rect& onSurface) {
      ASSERT_TRUE(SameIn([&](int y) { return pictures.WholeFrame().Row(y); },
                         [&](int y) { return pictures.DirtyFrame().Row(y); }, inFrame))
          << "frame after tick " << tick;
      ASSERT_TRUE(SameIn([&](int y) { return pictures.WholeSurface().Row(y); },
                         [&](int y) { return pictures.DirtySurfaceRow(y); }, onSurface))
          << "surface after tick " << tick;
    };
    for (const ActorTable* actors : {&std::as_const(lastDrawn_), &std::as_const(state_.actors)}) {
      for (const Actor& a : *actors) {
        if (a.active != 1) continue;
        compare(
            BoxIn(std::int64_t{a.x} + 16, std::int64_t{a.y} + 16, 32, kFrameWidth, kFrameHeight),
            BoxIn(a.x, a.y, 32, kSurfaceWidth, kSurfaceHeight));
        if (::testing::Test::HasFatalFailure()) return;
      }
    }
    for (const Rect& r : pictures.Dirty().PresentedRegion().Rects()) {
      compare(Offset(r, kFrameMargin), r);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

  RandomPlayer player_;
  GameState state_ = [] {
    GameState state;
    BuildTerrain(state);
    return state;
  }();
  TwinHost host_{state_};
  Coverage seen_;
  bool backgroundRendered_ = false;
  ActorTable lastDrawn_{};
};

class DirtyCompositionTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(DirtyCompositionTest, MatchesTheWholePictureStepsAfterEveryTick) {
  SideBySide run(GetParam());
  run.Run();
  if (HasFatalFailure()) return;
  run.Seen().ExpectEverythingSeen();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DirtyCompositionTest, ::testing::Range(1u, 1u + kSeeds));

}  // namespace
}  // namespace kv
