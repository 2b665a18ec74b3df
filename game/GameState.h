// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one record: every variable the rules read and write. It is a plain
// copyable value, so a test can take a snapshot and compare.

#include <array>
#include <cstdint>

namespace kv {

// Names one 16 x 16 cell of the tile sheet: code k lies at sheet
// x = (k mod 16) * 16, y = (k div 16) * 16.
using TileCode = std::uint8_t;

// What an actor is; it selects the actor's shape. The byte may hold other
// values too: they have no shape and draw nothing.
enum class ActorKind : std::uint8_t { Tank = 0, ShellFlyingRight = 1, ShellFlyingLeft = 2 };

struct Actor {
  std::uint8_t active = 0;  // 1 = live: drawn, moved, tested for hits
  ActorKind kind = ActorKind::Tank;
  std::int32_t x = 0;  // window position of the shape's top-left corner
  std::int32_t y = 0;
  friend bool operator==(const Actor&, const Actor&) = default;
};

constexpr int kActorCount = 17;
using ActorTable = std::array<Actor, kActorCount>;

// Slot roles: shells 0-9 (slot 2i flies left, slot 2i + 1 flies right, lane i),
// the tank, the five dock slots on the far bank, and a spare slot.
constexpr int kLaneCount = 5;
constexpr int kTankSlot = 10;
constexpr int kFirstDockSlot = 11;
constexpr int kLastDockSlot = 15;
constexpr int kSpareSlot = 16;

constexpr int kGridColumns = 30;
constexpr int kGridRows = 400;

// 30 columns x 400 rows, the cells of one column stored together.
struct TerrainGrid {
  std::array<TileCode, kGridColumns * kGridRows> cells{};
  TileCode& At(int column, int row) { return cells[column * kGridRows + row]; }
  TileCode At(int column, int row) const { return cells[column * kGridRows + row]; }
  friend bool operator==(const TerrainGrid&, const TerrainGrid&) = default;
};

// The one pseudo-random source: a linear congruential generator that starts at
// 0 and is never reseeded, so the same events at the same ticks replay exactly.
struct RandomSource {
  std::uint32_t state = 0;
  // An integer in 0 .. n - 1, for n > 0.
  std::int32_t Random(std::int32_t n) {
    state = state * 134775813u + 1u;
    return static_cast<std::int32_t>(
        (static_cast<std::uint64_t>(state) * static_cast<std::uint32_t>(n)) >> 32);
  }
  friend bool operator==(const RandomSource&, const RandomSource&) = default;
};

struct GameState {
  ActorTable actors{};
  TerrainGrid grid{};
  std::uint8_t stage = 1;
  std::int32_t score = 0;
  std::int32_t hiscore = 0;
  bool playing = false;
  RandomSource rng;
  friend bool operator==(const GameState&, const GameState&) = default;
};

// A lane's shell entering from the left edge and flying right, and its partner
// entering from the right edge and flying left (the slot roles above).
inline Actor& LeftEntryShell(GameState& state, int lane) { return state.actors[2 * lane + 1]; }
inline const Actor& LeftEntryShell(const GameState& state, int lane) {
  return state.actors[2 * lane + 1];
}
inline Actor& RightEntryShell(GameState& state, int lane) { return state.actors[2 * lane]; }
inline const Actor& RightEntryShell(const GameState& state, int lane) {
  return state.actors[2 * lane];
}

}  // namespace kv
