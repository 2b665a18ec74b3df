// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests that end the game from outside do first, on any display
// server: the game started as a terminal starts it, recording, from a low best
// score, and rounds played until one clears a stage with a new best, which
// must reach the score file while the game still plays. Whatever ends the game
// then, that best must be on disk.

#include <QString>
#include <QStringList>
#include <optional>

#include "tests/shell/DisplayServer.h"
#include "tests/shell/GameCopy.h"

namespace kv::test {

// The best the score file starts from: any cleared stage beats it.
inline constexpr int kLowBest = 10;

// The best score a score file holds, or -1.
int StoredBest(const QString& scoreFile);

// The game as a terminal starts it, for a process modifier: the test runner
// may itself run with SIGINT ignored (a script's background job), which the
// game would inherit and, rightly, keep.
void DefaultEndingSignals();

// Starts the copy of the game, recording into its folder's session.sim
// (RecordingOf), from kLowBest, with the ending signals as a terminal leaves
// them, and leaves the title screen with GAME; false when any of it failed.
bool StartRecordingFromALowBest(GameCopy& game, DisplayServer& server);
QString RecordingOf(const GameCopy& game);
QString ScoreFileOf(const GameCopy& game);

// The keys of one round, sent in one burst that the game takes between two
// of its ticks, so that no shell moves meanwhile: START (F2), then the tanks
// of a stage, each steered to a column of its own and driven across: Up until
// it docks and the next one rises a little, then Down until that one is back
// at the bottom, where Down stops. Two more tanks than a stage needs are
// sent, for a burst that a tick splits after all.
QStringList StageKeys();

// Plays rounds until one clears a stage and its new best has reached the
// score file; that best, or none after 20 rounds.
std::optional<int> ClearAStageWithANewBest(DisplayServer& server, const GameCopy& game);

}  // namespace kv::test
