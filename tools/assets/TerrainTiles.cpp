// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assets/TerrainTiles.h"

#include <stdexcept>
#include <string>

#include "platform/TileSheetLayout.h"
#include "tools/assets/Palette.h"
#include "tools/assets/PixelCanvas.h"

namespace kv::art {

namespace {

// Every terrain cell is drawn from this one legend.
constexpr Legend kTerrain = {
    {'w', kWater},     {'d', kWaterDeep}, {'l', kWaterLight}, {'f', kFoam},
    {'g', kGrass},     {'h', kGrassDark}, {'G', kGrassLight}, {'a', kSand},
    {'e', kEarth},     {'E', kEarthDark}, {'m', kMud},        {'P', kPlankLight},
    {'p', kPlank},     {'s', kPlankSeam}, {'q', kPlankGrain}, {'R', kPlank},
    {'r', kPlankDark}, {'c', kCurb},      {'C', kCurbShadow}, {'L', kSteelLight},
    {'S', kSteel},     {'D', kSteelDark}, {'K', kOutline},
};

void PaintCell(Image& sheet, int code, std::initializer_list<std::string_view> rows) {
  // A cell left partly unpainted would show the sheet's filler in the game.
  bool whole = rows.size() == 16;
  for (const std::string_view row : rows) whole = whole && row.size() == 16;
  if (!whole) throw std::logic_error("terrain cell " + std::to_string(code) + " is not 16 x 16");
  PaintMap(sheet, tile::CellLeft(code), tile::CellTop(code), rows, kTerrain);
}

// The river's two cells keep every ripple away from their edges, so they join
// without a seam in any mix the terrain draws.
void PaintWater(Image& sheet) {
  PaintCell(sheet, tile::kWaterFirst,
            {"wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwwlllllwwwwwww", "wwwwwdddddwwwwww",
             "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwdwww", "wwwwwwwwwwwwwwww",
             "wwwwwwwwwwwwwwww", "wwwwwwwwwllllwww", "wwwwwwwwwwddddww", "wwwwwwwwwwwwwwww",
             "wwdwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww"});
  PaintCell(sheet, tile::kWaterSecond,
            {"wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwwwwwwwwllllww", "wwwwwwwwwwwddddw",
             "wwwwdwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwlllwwwwwwwwww",
             "wwwwdddwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww",
             "wwwwwwwlllllwwww", "wwwwwwwwdddddwww", "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww"});
}

// Below the far bank: the grass runs on from the bank above, then the bank's
// earthen face, its wet foot and the river.
void PaintFarShore(Image& sheet) {
  PaintCell(sheet, tile::kShoreBelowFarBank,
            {"gggggggggggggggg", "ggGggggggggggGgg", "gghgggghgggggggg", "aggaagggaaagggaa",
             "eaaeaaeaaeeaaeae", "eeeeEeeeeeeEeeee", "EEeEEEEEEEEEEeEE", "mmmmmmmmmmmmmmmm",
             "dddddddddddddddd", "fwwffwwwwwffwwwf", "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww",
             "wwwwwwllllwwwwww", "wwwwwwwddddwwwww", "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww"});
}

// Above the near bank: the river, a line of foam and wet sand, then the grass
// that runs on into the bank below.
void PaintNearShore(Image& sheet) {
  PaintCell(sheet, tile::kShoreAboveNearBank,
            {"wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwwlllllwwwwwww", "wwwwwddddwwwwwww",
             "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwfwwwwwwwffwww",
             "ffwffwwfffwffwff", "aaaaeaaaaaaaeaaa", "GaGGGaaGGGGaaGGG", "gggggggggggggggg",
             "ggggggGggggggggg", "gggggghggggggGgg", "ggGggggggggggggg", "gghggggggggggggg"});
}

// The bridge: a rail with posts along both edges, boards laid across the whole
// deck in two shades, so the deck reads as boards and not as a grid.
void PaintBridge(Image& sheet) {
  PaintCell(sheet, tile::kBridgeEdge,
            {"KccKLLLLLLLLKCcK", "KccKLSSSSSSDKCcK", "KccKLSSSSSSDKCcK", "KccKDDDDDDDDKCcK",
             "KcccKLSSSDKCCccK", "KcccKLSSSDKCCccK", "KcccKLSSSDKCCccK", "KcccKLSSSDKCCccK",
             "KccKLLLLLLLLKCcK", "KccKLSSSSSSDKCcK", "KccKLSSSSSSDKCcK", "KccKDDDDDDDDKCcK",
             "KcccKLSSSDKCCccK", "KcccKLSSSDKCCccK", "KcccKLSSSDKCCccK", "KcccKLSSSDKCCccK"});
  PaintCell(sheet, tile::kBridgeDeck,
            {"PPPPPPPPPPPPPPPP", "pppppppqqqqppppp", "ppqqpppppppppppp", "ssssssssssssssss",
             "RRRRRRRRRRRRRRRR", "rrrrrrrrrrrrrqqr", "rqqqrrrrrrrrrrrr", "ssssssssssssssss",
             "PPPPPPPPPPPPPPPP", "ppppqqqppppppppp", "pppppppppppqqqpp", "ssssssssssssssss",
             "RRRRRRRRRRRRRRRR", "rrrrrrrrqqqrrrrr", "rrrrrrrrrrrrrrrr", "ssssssssssssssss"});
}

// The bank: grass with a few tufts, all inside the cell so it tiles freely.
void PaintBank(Image& sheet) {
  PaintCell(sheet, tile::kBank,
            {"gggggggggggggggg", "ggggggggggggGggg", "gggGgggggggghggg", "gghggggggggggggg",
             "gggggggggggggggg", "ggggggggGggggggg", "gggggggghggGgggg", "gggggggggggghggg",
             "gggggggggggggggg", "gGggggggggggggGg", "ghgggggggggggghg", "ggggggggGggggggg",
             "gggggggghggggggg", "ggggGggggggggggg", "gggghggggggggggg", "gggggggggggggggg"});
}

}  // namespace

void PaintTerrainTiles(Image& sheet) {
  PaintWater(sheet);
  PaintFarShore(sheet);
  PaintNearShore(sheet);
  PaintBridge(sheet);
  PaintBank(sheet);
}

}  // namespace kv::art
