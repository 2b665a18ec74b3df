// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hall of fame kept through the game's endings, as the game's own process
// on a real display server: a round played with real key releases until it
// clears a stage, under the name the player gave last, reaches the table file
// within about a second; the game is then closed by its close box, ended by
// SIGTERM or killed; after the next start and close in the same folder the
// file still holds the round with its name, and the round's recording checks
// out with kervandal-sim --check. The steps know nothing of the server beyond
// DisplayServer.

#include <QString>
#include <ostream>

#include "tests/shell/DisplayServer.h"
#include "tests/shell/GameCopy.h"

namespace kv::test {

enum class GameEnding { CloseBox, Sigterm, Sigkill };

// For the cases' names: "CloseBox", "SIGTERM", "SIGKILL".
const char* EndingName(GameEnding ending);
inline void PrintTo(GameEnding ending, std::ostream* out) { *out << EndingName(ending); }

// The hall of fame's file of a copy of the game, beside its best score.
QString HallOfFameOf(const GameCopy& game);

void RoundKeptThroughTheEnding(DisplayServer& server, GameEnding ending);

// A round played until it clears a stage, then closed; at the next start the
// player opens the table with Ctrl+H and watches the round with Return: the
// play area ends on the runner's last frame of the entry's recording, pixel
// for pixel, and Escape brings back the game's own.
void WatchedRoundEndsOnTheRunnersLastFrame(DisplayServer& server);

}  // namespace kv::test
