// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace kv {

QString LanguageCode(Language language) {
  switch (language) {
    case Language::Japanese:
      return QStringLiteral("ja");
    case Language::English:
      return QStringLiteral("en");
    case Language::German:
      return QStringLiteral("de");
    case Language::French:
      return QStringLiteral("fr");
    case Language::Spanish:
      return QStringLiteral("es");
    case Language::Russian:
      return QStringLiteral("ru");
  }
  return QStringLiteral("en");
}

std::optional<Language> LanguageOfCode(const QString& code) {
  // Only the language counts: what follows it names a script, a country, a
  // character set or a variant ("de-AT", "pt_BR.UTF-8", "ca_ES@valencia").
  static const QRegularExpression kAfterLanguage(QStringLiteral("[-_.@].*"));
  const QString language = QString(code).remove(kAfterLanguage).toLower();
  for (const Language known : kLanguages) {
    if (LanguageCode(known) == language) return known;
  }
  return std::nullopt;
}

QString LanguageName(Language language) {
  switch (language) {
    case Language::Japanese:
      return QString::fromUtf8("日本語");
    case Language::English:
      return QStringLiteral("English");
    case Language::German:
      return QStringLiteral("Deutsch");
    case Language::French:
      return QString::fromUtf8("Français");
    case Language::Spanish:
      return QString::fromUtf8("Español");
    case Language::Russian:
      return QString::fromUtf8("Русский");
  }
  return QStringLiteral("English");
}

Language LanguageFor(const QStringList& preferredLanguages) {
  for (const QString& preferred : preferredLanguages) {
    if (const std::optional<Language> language = LanguageOfCode(preferred)) return *language;
  }
  // A desktop without a preference ("C") or with only languages the game
  // lacks gets the one most players there can read.
  return Language::English;
}

Language PreferredLanguage() { return LanguageFor(QLocale::system().uiLanguages()); }

Translations::Translations(Language language) {
  // The original texts are the ones in the code: Japanese needs no translation.
  if (language == Language::Japanese) return;
  // Built from translations/kervandal_<code>.ts and embedded in the program.
  // Should it be missing, the original texts remain, which is still the
  // whole game.
  const QString file = QStringLiteral(":/translations/kervandal_%1.qm").arg(LanguageCode(language));
  installed_ = translator_.load(file) && QCoreApplication::installTranslator(&translator_);
}

Translations::~Translations() {
  if (installed_) QCoreApplication::removeTranslator(&translator_);
}

}  // namespace kv
