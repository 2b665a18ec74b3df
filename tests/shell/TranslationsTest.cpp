// SPDX-License-Identifier: GPL-3.0-or-later
// The game's texts in its six languages: which one the player's preferred
// languages choose, the codes and names a list of them shows, nothing left in
// Japanese when a translation is in, each translated help giving the same
// rules paragraph for paragraph, and every label of the windows, Preferences
// included, and the pause's texts showing whole in every language.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "session/HallOfFameFile.h"
#include "shell/AboutWindow.h"
#include "shell/HallOfFameWindow.h"
#include "shell/HelpText.h"
#include "shell/HelpWindow.h"
#include "shell/KeyBindings.h"
#include "shell/PreferencesWindow.h"
#include "shell/SettingsFile.h"
#include "shell/TitleScreen.h"
#include "shell/Translations.h"
#include "tests/TempFolder.h"
#include "tests/shell/GameWindowProbe.h"
#include "tests/shell/LabelInk.h"

namespace {

using kv::Language;

// A language as the game names it, and the caption of its About window,
// which shows which translation is in.
struct Speaker {
  Language language;
  const char* englishName;
  const char* code;
  const char* ownName;
  const char* aboutCaption;
  friend void PrintTo(const Speaker& speaker, std::ostream* out) { *out << speaker.englishName; }
};

const std::array<Speaker, 6> kSpeakers{{
    {Language::Japanese, "Japanese", "ja", "日本語", "ﾊﾞｰｼﾞｮﾝ情報"},
    {Language::English, "English", "en", "English", "About Kervandal"},
    {Language::German, "German", "de", "Deutsch", "Über Kervandal"},
    {Language::French, "French", "fr", "Français", "À propos de Kervandal"},
    {Language::Spanish, "Spanish", "es", "Español", "Acerca de Kervandal"},
    {Language::Russian, "Russian", "ru", "Русский", "Об игре Kervandal"},
}};

std::vector<Speaker> Translated() {
  std::vector<Speaker> translated;
  for (const Speaker& speaker : kSpeakers) {
    if (speaker.language != Language::Japanese) translated.push_back(speaker);
  }
  return translated;
}

std::string NameOf(const ::testing::TestParamInfo<Speaker>& info) { return info.param.englishName; }

TEST(TranslationsTest, EveryLanguageHasItsCodeAndItsOwnName) {
  ASSERT_EQ(kv::kLanguages.size(), kSpeakers.size());
  for (std::size_t i = 0; i < kSpeakers.size(); ++i) {
    const Speaker& speaker = kSpeakers[i];
    SCOPED_TRACE(speaker.englishName);
    // The list shows them in this order.
    EXPECT_EQ(kv::kLanguages[i], speaker.language);
    EXPECT_EQ(kv::LanguageCode(speaker.language), QString::fromUtf8(speaker.code));
    EXPECT_EQ(kv::LanguageName(speaker.language), QString::fromUtf8(speaker.ownName));
    EXPECT_EQ(kv::LanguageOfCode(QString::fromUtf8(speaker.code)), speaker.language);
  }
}

struct Code {
  const char* code;
  std::optional<Language> language;
};

// Only the language of a code counts, and the whole of it.
TEST(TranslationsTest, ACodeNamesItsLanguageWhateverFollows) {
  const std::array<Code, 14> codes{{
      {"de-AT", Language::German},
      {"de_DE.UTF-8", Language::German},
      {"DE", Language::German},
      {"fr_CA.UTF-8@euro", Language::French},
      {"es-419", Language::Spanish},
      {"ru_RU.KOI8-R", Language::Russian},
      {"ja-Jpan-JP", Language::Japanese},
      {"en_GB", Language::English},
      {"pt-BR", std::nullopt},
      {"C", std::nullopt},
      {"C.UTF-8", std::nullopt},
      {"", std::nullopt},
      {"e", std::nullopt},
      {"english", std::nullopt},
  }};
  for (const Code& code : codes) {
    EXPECT_EQ(kv::LanguageOfCode(QString::fromUtf8(code.code)), code.language) << code.code;
  }
}

struct Preference {
  QStringList languages;
  Language expected;
};

// Which entry of the preferred languages decides; that the program takes the
// list from the desktop is tested with the game itself on an X server.
TEST(TranslationsTest, FirstPreferredLanguageDecides) {
  const std::array<Preference, 13> preferences{{
      {{"ja-JP", "ja-Jpan-JP", "ja"}, Language::Japanese},
      {{"ja", "en-US"}, Language::Japanese},
      {{"en-US", "ja-JP"}, Language::English},
      {{"fr", "ja"}, Language::French},
      {{"de-AT", "de-Latn-AT", "de"}, Language::German},
      {{"es-MX", "en"}, Language::Spanish},
      {{"ru-RU", "ru"}, Language::Russian},
      // A language the game lacks gives way to the next one it has.
      {{"pt-BR", "de"}, Language::German},
      {{"pt", "ru"}, Language::Russian},
      {{"it-IT", "pt-BR", "fr-FR"}, Language::French},
      // Nothing the game has: English.
      {{"pt-BR", "it"}, Language::English},
      {{"C"}, Language::English},
      {{}, Language::English},
  }};
  for (const Preference& preference : preferences) {
    EXPECT_EQ(kv::LanguageFor(preference.languages), preference.expected)
        << preference.languages.join(',').toStdString();
  }
}

// Kana, the CJK ideographs and the full- and half-width forms: what a player
// who reads no Japanese could not read.
bool HasJapanese(const QString& text) {
  static const QRegularExpression kJapanese(
      QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
  return text.contains(kJapanese);
}

// The six windows, made while the translation for language is in.
class Windows {
 public:
  explicit Windows(Language language) : translations_(language) {
    game_ = std::make_unique<kv::test::GameWindowProbe>(kv::test::SetupIn(folder_), bell_);
    game_->TickTimer()->stop();
    title_ = std::make_unique<kv::TitleScreen>();
    help_ = std::make_unique<kv::HelpWindow>();
    about_ = std::make_unique<kv::AboutWindow>();
    preferences_ = std::make_unique<kv::PreferencesWindow>(nullptr, settings_, keyLabels_);
    hallOfFame_ = std::make_unique<kv::HallOfFameWindow>(hallOfFameFile_, nullptr);
  }

  std::vector<QWidget*> All() const {
    return {game_.get(),  title_.get(),       help_.get(),
            about_.get(), preferences_.get(), hallOfFame_.get()};
  }
  const QWidget& Game() const { return *game_; }
  const QWidget& About() const { return *about_; }

 private:
  kv::Translations translations_;
  kv::test::TempFolder folder_;
  kv::test::CountingBell bell_;
  std::unique_ptr<kv::test::GameWindowProbe> game_;
  std::unique_ptr<kv::TitleScreen> title_;
  std::unique_ptr<kv::HelpWindow> help_;
  std::unique_ptr<kv::AboutWindow> about_;
  // The defaults, which nothing writes.
  kv::SettingsStore settings_{QString()};
  kv::KeyLabels keyLabels_;
  std::unique_ptr<kv::PreferencesWindow> preferences_;
  // An empty hall of fame: no file is read or written.
  kv::HallOfFameFile hallOfFameFile_{folder_.File("halloffame")};
  std::unique_ptr<kv::HallOfFameWindow> hallOfFame_;
};

// Every text of window a player can read, named by where it stands.
std::vector<std::pair<QString, QString>> TextsOf(QWidget& window) {
  std::vector<std::pair<QString, QString>> texts{{window.objectName(), window.windowTitle()}};
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const QString place = window.objectName() + '.' + widget->objectName();
    if (!widget->toolTip().isEmpty()) texts.emplace_back(place + " hint", widget->toolTip());
    if (auto* label = qobject_cast<QLabel*>(widget)) texts.emplace_back(place, label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
      texts.emplace_back(place, button->text());
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
      texts.emplace_back(place, box->toPlainText());
    // A list shows its chosen entry; the other entries are languages' own
    // names, the same in every language.
    if (auto* list = qobject_cast<QComboBox*>(widget))
      texts.emplace_back(place, list->currentText());
  }
  return texts;
}

// Every text of the six windows made in language.
std::vector<std::pair<QString, QString>> AllTexts(Language language) {
  const Windows windows(language);
  std::vector<std::pair<QString, QString>> texts;
  for (QWidget* window : windows.All()) {
    for (auto& text : TextsOf(*window)) texts.push_back(std::move(text));
  }
  return texts;
}

// The languages the game is translated into, each checked against the
// original texts.
class TranslationTest : public ::testing::TestWithParam<Speaker> {};

TEST_P(TranslationTest, EveryJapaneseTextHasItsTranslation) {
  const auto original = AllTexts(Language::Japanese);
  const auto translation = AllTexts(GetParam().language);
  ASSERT_EQ(translation.size(), original.size());
  int translated = 0;
  for (std::size_t i = 0; i < original.size(); ++i) {
    SCOPED_TRACE(original[i].first.toStdString());
    ASSERT_EQ(translation[i].first, original[i].first);
    EXPECT_FALSE(HasJapanese(translation[i].second)) << translation[i].second.toStdString();
    if (HasJapanese(original[i].second)) {
      ++translated;
      EXPECT_FALSE(translation[i].second.trimmed().isEmpty());
    } else {
      // Texts that are Latin already, such as START, GAME and Score=, stay.
      EXPECT_EQ(translation[i].second, original[i].second);
    }
  }
  // Slogans, hints, the help text and its Preferences label with its hint,
  // the About caption and its licence line; Preferences' bar title and
  // command, its thirteen rows, its options and their names, and the note
  // under the list of languages, the full screen's box and the scale's name;
  // the hall of fame's caption and title, its seven headings, three
  // statistics, the chart's title and five commands.
  EXPECT_EQ(translated, 53);
}

TEST_P(TranslationTest, TheAboutCaptionShowsWhichTranslationIsIn) {
  const Windows windows(GetParam().language);
  EXPECT_EQ(windows.About().windowTitle(), QString::fromUtf8(GetParam().aboutCaption));
}

// The numbers, arrow keys and multiplication signs of a paragraph: the
// figures of its rules, which a translation must keep.
QSet<QString> FiguresOf(const QString& paragraph) {
  static const QRegularExpression kFigure(QStringLiteral("[0-9]+|[←↑→↓×]"));
  QSet<QString> figures;
  for (const QRegularExpressionMatch& match : kFigure.globalMatch(paragraph))
    figures.insert(match.captured());
  return figures;
}

QStringList ParagraphsOfHelp(Language language) {
  const kv::Translations translations(language);
  QStringList lines = kv::HelpText().split('\n');
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

TEST_P(TranslationTest, HelpGivesTheSameRulesParagraphForParagraph) {
  const QStringList original = ParagraphsOfHelp(Language::Japanese);
  const QStringList translation = ParagraphsOfHelp(GetParam().language);
  // The game's thirteen paragraphs, an empty line and the keys.
  ASSERT_EQ(original.size(), 15);
  ASSERT_EQ(translation.size(), 15);
  EXPECT_TRUE(translation[13].isEmpty());
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}) {
    SCOPED_TRACE(i + 1);
    EXPECT_FALSE(translation[i].isEmpty());
    EXPECT_FALSE(HasJapanese(translation[i]));
    EXPECT_EQ(FiguresOf(translation[i]), FiguresOf(original[i])) << translation[i].toStdString();
  }
  // Both end with the same few empty lines.
  const kv::Translations translations(GetParam().language);
  EXPECT_TRUE(kv::HelpText().endsWith(QStringLiteral("\n\n\n\n")));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationTest, ::testing::ValuesIn(Translated()), NameOf);

// Every language, the original included, checked for what shows.
class EveryLanguageTest : public ::testing::TestWithParam<Speaker> {};

TEST_P(EveryLanguageTest, EveryLabelShowsItsWholeText) {
  const Windows windows(GetParam().language);
  for (QWidget* window : windows.All()) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;
      SCOPED_TRACE((window->objectName() + '.' + label->objectName()).toStdString());
      // What shows of a label is also bounded by the panel that holds it.
      const QWidget* holder = label->parentWidget();
      const QRect shown = label->rect() & holder->rect().translated(-label->pos());
      const QRect ink = kv::test::InkOf(*label);
      EXPECT_TRUE(shown.contains(ink))
          << label->text().toStdString() << ": ink " << ink.x() << ',' << ink.y() << ' '
          << ink.width() << 'x' << ink.height() << " in " << shown.width() << 'x' << shown.height();
    }
  }
}

// The pause writes its two lines centred across the play area; a line too
// long for it loses its ends at the play area's sides.
TEST_P(EveryLanguageTest, ThePauseShowsItsWholeText) {
  const Windows windows(GetParam().language);
  QWidget* overlay = windows.Game().findChild<QWidget*>(QStringLiteral("PauseOverlay"));
  ASSERT_NE(overlay, nullptr);
  QImage canvas(overlay->size(), QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  overlay->render(&canvas, QPoint(), QRegion(), QWidget::RenderFlags());
  // The dimmed ground is one colour; the text is every pixel that differs.
  const QRgb ground = canvas.pixel(overlay->width() / 2, 0);
  QRect ink;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (canvas.pixel(x, y) != ground) ink |= QRect(x, y, 1, 1);
    }
  }
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_TRUE(canvas.rect().adjusted(1, 1, -1, -1).contains(ink))
      << "ink " << ink.x() << ',' << ink.y() << ' ' << ink.width() << 'x' << ink.height() << " in "
      << canvas.width() << 'x' << canvas.height();
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguageTest, ::testing::ValuesIn(kSpeakers), NameOf);

}  // namespace
