// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/KeyText.h"

#include <QStringList>
#include <array>

namespace kv {
namespace {

// Keys Qt has no portable name for (dead keys, AltGr, ...) are written as
// their code in hexadecimal, after this prefix.
const QString kKeyCodePrefix = QStringLiteral("0x");

// A key by its portable name ("A", "Left", "Ф", "Space"), or by its code where
// the name would not read back as the same key.
std::optional<int> QtKeyFromText(const QString& text) {
  if (text.isEmpty()) return 0;
  if (text.startsWith(kKeyCodePrefix)) {
    bool isNumber = false;
    const uint code = text.sliced(kKeyCodePrefix.size()).toUInt(&isNumber, 16);
    if (!isNumber || code == 0 || code > Qt::Key_unknown) return std::nullopt;
    return static_cast<int>(code);
  }
  const QKeySequence named = QKeySequence::fromString(text, QKeySequence::PortableText);
  if (named.count() != 1 || named[0].keyboardModifiers() != Qt::NoModifier ||
      named[0].key() == Qt::Key_unknown) {
    return std::nullopt;
  }
  return static_cast<int>(named[0].key());
}

QString QtKeyText(int qtKey) {
  if (qtKey == 0) return {};
  const QString name = QKeySequence(qtKey).toString(QKeySequence::PortableText);
  if (QtKeyFromText(name) == qtKey) return name;
  return kKeyCodePrefix + QString::number(qtKey, 16);
}

std::optional<QKeySequence> ShortcutFromCodes(const QString& text) {
  const QStringList codes = text.split(QStringLiteral(", "));
  std::array<int, 4> chords{};
  if (codes.size() > static_cast<qsizetype>(chords.size())) return std::nullopt;
  for (qsizetype chord = 0; chord < codes.size(); ++chord) {
    const QString& code = codes[chord];
    bool isNumber = false;
    if (code.startsWith(kKeyCodePrefix)) {
      chords[chord] = code.sliced(kKeyCodePrefix.size()).toInt(&isNumber, 16);
    }
    if (!isNumber || chords[chord] == 0) return std::nullopt;
  }
  return QKeySequence(chords[0], chords[1], chords[2], chords[3]);
}

}  // namespace

QString PhysicalKeyText(PhysicalKey key) {
  const QString name = QtKeyText(key.qtKey);
  return key.scanCode == 0 ? name : QString::number(key.scanCode) + QLatin1Char(':') + name;
}

std::optional<PhysicalKey> PhysicalKeyFromText(const QString& text) {
  PhysicalKey key;
  QString name = text;
  // A name of its own may be ":", so only digits before the colon make a code.
  const qsizetype colon = text.indexOf(QLatin1Char(':'));
  if (colon > 0) {
    bool isCode = false;
    const uint code = text.first(colon).toUInt(&isCode);
    if (isCode) {
      key.scanCode = code;
      name = text.sliced(colon + 1);
    }
  }
  const std::optional<int> qtKey = QtKeyFromText(name);
  if (!qtKey) return std::nullopt;
  key.qtKey = *qtKey;
  return key;
}

QString ShortcutText(const QKeySequence& shortcut) {
  const QString text = shortcut.toString(QKeySequence::PortableText);
  if (QKeySequence::fromString(text, QKeySequence::PortableText) == shortcut) return text;
  QStringList codes;
  for (int chord = 0; chord < shortcut.count(); ++chord) {
    codes.append(kKeyCodePrefix + QString::number(shortcut[chord].toCombined(), 16));
  }
  return codes.join(QStringLiteral(", "));
}

std::optional<QKeySequence> ShortcutFromText(const QString& text) {
  if (text.startsWith(kKeyCodePrefix)) return ShortcutFromCodes(text);
  const QKeySequence shortcut = QKeySequence::fromString(text, QKeySequence::PortableText);
  if (shortcut.isEmpty()) return std::nullopt;
  for (int chord = 0; chord < shortcut.count(); ++chord) {
    if (shortcut[chord].key() == Qt::Key_unknown) return std::nullopt;
  }
  return shortcut;
}

}  // namespace kv
