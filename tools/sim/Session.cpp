#include "tools/sim/Session.h"

#include <filesystem>

#include "game/Controls.h"
#include "game/RoundStart.h"
#include "game/ScoreFile.h"
#include "game/Terrain.h"
#include "game/Tick.h"
#include "platform/Bmp.h"
#include "render/GamePictures.h"
#include "render/TileSheet.h"

namespace kv::sim {

namespace {

// A new black picture of the given size with the source's top-left corner
// copied in; a source of another size is cut or left black at the edges.
Image CopyArea(const std::optional<Image>& source, const Rect& area) {
  Image picture(area.Width(), area.Height());
  if (source) {
    picture.SetCopyMode(CopyMode::SrcCopy);
    picture.CopyRect(Rect{0, 0, area.Width(), area.Height()}, *source, area);
  }
  return picture;
}

}  // namespace

Session::Session(const SessionSetup& setup) : scoreFile_(setup.scoreFile) {
  // The creation handler's order: best score, not playing, the score file,
  // the sheet and its mask, the grid, then the two pictures.
  state_.hiscore = 0;
  state_.playing = false;
  if (scoreFile_) {
    LoadHiscore(state_, *scoreFile_);
  } else {
    state_.hiscore = setup.hiscore;
  }
  LoadSheet(setup.sheetFile);
  host_.Pictures().BuildTileMask();
  BuildTerrain(state_);
  host_.Pictures().CreateBackground(state_.grid);
  host_.Pictures().CreateFrame();
}

void Session::LoadSheet(const std::optional<std::string>& sheetFile) {
  if (!sheetFile) {
    host_.Pictures().LoadTileSheet(std::filesystem::current_path().string());
    return;
  }
  // The game's messages name the file by its full path; so do ours.
  const auto path = std::filesystem::absolute(*sheetFile).lexically_normal();
  host_.Pictures().AdoptTileSheet(LoadBmp(path.string()));
}

void Session::Tick(std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) {
    GameTick(state_, host_);
    ++ticks_;
  }
}

void Session::KeyUp(std::uint16_t key) { FormKeyUp(state_, host_, key); }

void Session::Start() { StartRound(state_, host_); }

void Session::SaveHiscore() const { kv::SaveHiscore(state_, scoreFile_.value()); }

Image Session::SheetPicture() const {
  return CopyArea(host_.Pictures().TileSheet(), Rect{0, 0, kSheetSize, kSheetSize});
}

Image Session::MaskPicture() const {
  return CopyArea(host_.Pictures().TileMask(), Rect{0, 0, kSheetSize, kSheetSize});
}

Image Session::FramePicture() const {
  return CopyArea(host_.Pictures().FrameImage(), Rect{16, 16, 16 + kPlayWidth, 16 + kPlayHeight});
}

}  // namespace kv::sim
