// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's keys as the settings file writes them: readable ("38:A",
// "Ctrl+N", "Shift+F1"), and read back as the same keys. A key Qt has no
// portable name for is written as its code.

#include <QKeySequence>
#include <QString>
#include <optional>

#include "shell/KeyBindings.h"

namespace kv {

// A direction's key: the desktop's code for the key and the name it had when
// it was chosen ("38:A"), or only the name where no code came with it.
QString PhysicalKeyText(PhysicalKey key);
std::optional<PhysicalKey> PhysicalKeyFromText(const QString& text);

// A command's key sequence in Qt's portable text, or its chords' codes where
// that text would not read back as the same sequence.
QString ShortcutText(const QKeySequence& shortcut);
std::optional<QKeySequence> ShortcutFromText(const QString& text);

}  // namespace kv
