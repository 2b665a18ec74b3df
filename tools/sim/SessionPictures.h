// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures kervandal-sim writes: the sheet and the mask the game draws
// with, and the visible area of the last composed frame.

#include "platform/Image.h"
#include "session/GameSession.h"

namespace kv::sim {

// 256 x 256 each; black where the picture does not exist (yet).
Image SheetPicture(const GameSession& session);
Image MaskPicture(const GameSession& session);
// 480 x 432.
Image FramePicture(const GameSession& session);

}  // namespace kv::sim
