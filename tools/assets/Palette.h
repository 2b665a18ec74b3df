// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one palette every picture of the game is drawn from, so terrain, tanks
// and shells sit together. Nothing here is pure white: that colour marks the
// see-through part of a sprite cell.

#include "platform/Image.h"

namespace kv::art {

// River.
constexpr Rgb kWaterDeep = MakeRgb(34, 86, 162);
constexpr Rgb kWater = MakeRgb(46, 110, 190);
constexpr Rgb kWaterLight = MakeRgb(88, 152, 220);
constexpr Rgb kFoam = MakeRgb(182, 216, 244);

// Banks.
constexpr Rgb kGrassDark = MakeRgb(64, 120, 46);
constexpr Rgb kGrass = MakeRgb(86, 150, 60);
constexpr Rgb kGrassLight = MakeRgb(122, 182, 76);
constexpr Rgb kSand = MakeRgb(194, 160, 106);
constexpr Rgb kEarth = MakeRgb(150, 110, 66);
constexpr Rgb kEarthDark = MakeRgb(108, 76, 46);
constexpr Rgb kMud = MakeRgb(66, 56, 44);

// Bridge.
constexpr Rgb kPlankLight = MakeRgb(180, 138, 88);
constexpr Rgb kPlank = MakeRgb(152, 108, 64);
constexpr Rgb kPlankDark = MakeRgb(138, 98, 58);
constexpr Rgb kPlankGrain = MakeRgb(124, 86, 50);
constexpr Rgb kPlankSeam = MakeRgb(104, 70, 42);
constexpr Rgb kCurb = MakeRgb(170, 166, 154);
constexpr Rgb kCurbShadow = MakeRgb(128, 124, 114);
constexpr Rgb kSteelLight = MakeRgb(200, 204, 210);
constexpr Rgb kSteel = MakeRgb(130, 136, 146);
constexpr Rgb kSteelDark = MakeRgb(80, 84, 94);

// Tank.
constexpr Rgb kOutline = MakeRgb(28, 32, 26);
constexpr Rgb kTrack = MakeRgb(52, 54, 48);
constexpr Rgb kTrackLight = MakeRgb(96, 98, 90);
constexpr Rgb kHullLight = MakeRgb(170, 178, 148);
constexpr Rgb kHull = MakeRgb(124, 134, 104);
constexpr Rgb kHullDark = MakeRgb(84, 94, 70);

// Shells and their flame.
constexpr Rgb kBrassLight = MakeRgb(244, 214, 126);
constexpr Rgb kBrass = MakeRgb(210, 164, 66);
constexpr Rgb kBrassDark = MakeRgb(144, 104, 36);
constexpr Rgb kCopper = MakeRgb(184, 84, 48);
constexpr Rgb kFlameCore = MakeRgb(254, 240, 160);
constexpr Rgb kFlame = MakeRgb(252, 176, 48);
constexpr Rgb kFlameEdge = MakeRgb(222, 86, 34);

// Cells the game never draws.
constexpr Rgb kUnused = MakeRgb(40, 40, 48);

// The see-through colour of sprite cells.
constexpr Rgb kClear = rgb::kWhite;

}  // namespace kv::art
