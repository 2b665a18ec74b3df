// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game's texts appear in. The texts in the code are the
// game's original Japanese ones; the others come from the translations built
// into the program, one for each language the game speaks besides.

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <array>
#include <optional>

namespace kv {

enum class Language { Japanese, English, German, French, Spanish, Russian };

// Every language the game speaks, in the order a list of them shows.
inline constexpr std::array<Language, 6> kLanguages{Language::Japanese, Language::English,
                                                    Language::German,   Language::French,
                                                    Language::Spanish,  Language::Russian};

// The language's code as the desktop and the settings file name it: "ja",
// "en", "de", "fr", "es", "ru".
QString LanguageCode(Language language);

// The language of a code ("de", "de-AT", "de_DE.UTF-8" all give German);
// none for one the game lacks.
std::optional<Language> LanguageOfCode(const QString& code);

// The language's name in itself: "日本語", "English", "Deutsch", "Français",
// "Español", "Русский".
QString LanguageName(Language language);

// The first of the given preferred languages, most preferred first, as
// QLocale::uiLanguages lists them ("ja-JP", "en", "C", ...), that the game
// speaks; English when it speaks none of them.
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
