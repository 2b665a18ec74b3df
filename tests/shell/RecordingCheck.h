// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a recording the game wrote checks out: kervandal-sim --check replays
// it and compares every state line. A recording cut off by the end of the
// game's display may instead say so, and one cut off by SIGKILL must.

#include <QString>
#include <QStringList>

namespace kv::test {

// Whether the check may, or must, say the recording was cut off instead.
enum class CutOff { Refused, Accepted, Expected };

// Expects kervandal-sim --check to pass the recording (or, with
// CutOff::Accepted, to say it was cut off; with CutOff::Expected, to refuse it
// with status 2 as cut off), naming what it said otherwise.
void ExpectRecordingChecksOut(const QString& path, CutOff cutOff = CutOff::Refused);

// The key codes of a recording's key lines, in order: what the rules heard.
QStringList RecordedKeys(const QString& recording);

}  // namespace kv::test
