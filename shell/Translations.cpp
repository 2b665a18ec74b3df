// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Translations.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Built from translations/kervandal_en.ts and embedded in the program.
const char* const kEnglish = ":/translations/kervandal_en.qm";

}  // namespace

namespace kv {

Language LanguageFor(const QStringList& preferredLanguages) {
  if (preferredLanguages.isEmpty()) return Language::English;
  const QLocale first(preferredLanguages.first());
  return first.language() == QLocale::Japanese ? Language::Japanese : Language::English;
}

Language PreferredLanguage() { return LanguageFor(QLocale::system().uiLanguages()); }

Translations::Translations(Language language) {
  // The original texts are the ones in the code: Japanese needs no translation.
  if (language == Language::Japanese) return;
  // Should the embedded translation be missing, the original texts remain,
  // which is still the whole game.
  installed_ = translator_.load(QString::fromLatin1(kEnglish)) &&
               QCoreApplication::installTranslator(&translator_);
}

Translations::~Translations() {
  if (installed_) QCoreApplication::removeTranslator(&translator_);
}

}  // namespace kv
