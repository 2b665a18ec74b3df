// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/SessionPictures.h"

#include <optional>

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

Image SheetPicture(const GameSession& session) {
  return CopyArea(session.Pictures().TileSheet(), Rect{0, 0, kSheetSize, kSheetSize});
}

Image MaskPicture(const GameSession& session) {
  return CopyArea(session.Pictures().TileMask(), Rect{0, 0, kSheetSize, kSheetSize});
}

Image FramePicture(const GameSession& session) {
  return CopyArea(session.Pictures().FrameImage(), kFrameVisible);
}

}  // namespace kv::sim
