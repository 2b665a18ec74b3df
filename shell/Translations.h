// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game's texts appear in. The texts in the code are the
// game's original Japanese ones; a player whose first preferred language is
// anything else reads them in English, from the translation built into the
// program.

#include <QStringList>
#include <QTranslator>

namespace kv {

enum class Language { Japanese, English };

// The language for the given preferred languages, most preferred first, as
// QLocale::uiLanguages lists them ("ja-JP", "en", "C", ...).
Language LanguageFor(const QStringList& preferredLanguages);

// The language for the player's preferences as the desktop passes them on:
// LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG.
Language PreferredLanguage();

// Puts the texts into language for as long as it lives. Windows take their
// texts when they are made, so it comes before them and outlives them.
class Translations {
 public:
  explicit Translations(Language language);
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

 private:
  QTranslator translator_;
  bool installed_ = false;
};

}  // namespace kv
