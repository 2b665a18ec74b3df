// SPDX-License-Identifier: GPL-3.0-or-later
// The game's texts in its two languages: which one the player's preferred
// languages choose, nothing left in Japanese when the English texts are in,
// the English help giving the same rules paragraph for paragraph, and every
// label showing its whole text in both.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "shell/AboutWindow.h"
#include "shell/HelpText.h"
#include "shell/HelpWindow.h"
#include "shell/TitleScreen.h"
#include "shell/Translations.h"
#include "tests/TempFolder.h"
#include "tests/shell/GameWindowProbe.h"

namespace {

using kv::Language;

struct Preference {
  QStringList languages;
  Language expected;
};

// Which entry of the preferred languages decides; that the program takes the
// list from the desktop is tested with the game itself on an X server.
TEST(TranslationsTest, FirstPreferredLanguageDecides) {
  const std::array<Preference, 6> preferences{{
      {{"ja-JP", "ja-Jpan-JP", "ja"}, Language::Japanese},
      {{"ja", "en-US"}, Language::Japanese},
      {{"en-US", "ja-JP"}, Language::English},
      {{"fr", "ja"}, Language::English},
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

// The four windows, made while the translation for language is in.
class Windows {
 public:
  explicit Windows(Language language) : translations_(language) {
    game_ = std::make_unique<kv::test::GameWindowProbe>(kv::test::SetupIn(folder_), bell_);
    game_->TickTimer()->stop();
    title_ = std::make_unique<kv::TitleScreen>();
    help_ = std::make_unique<kv::HelpWindow>();
    about_ = std::make_unique<kv::AboutWindow>();
  }

  std::vector<QWidget*> All() const {
    return {game_.get(), title_.get(), help_.get(), about_.get()};
  }

 private:
  kv::Translations translations_;
  kv::test::TempFolder folder_;
  kv::test::CountingBell bell_;
  std::unique_ptr<kv::test::GameWindowProbe> game_;
  std::unique_ptr<kv::TitleScreen> title_;
  std::unique_ptr<kv::HelpWindow> help_;
  std::unique_ptr<kv::AboutWindow> about_;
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
  }
  return texts;
}

// Every text of the four windows made in language.
std::vector<std::pair<QString, QString>> AllTexts(Language language) {
  const Windows windows(language);
  std::vector<std::pair<QString, QString>> texts;
  for (QWidget* window : windows.All()) {
    for (auto& text : TextsOf(*window)) texts.push_back(std::move(text));
  }
  return texts;
}

TEST(TranslationsTest, EveryJapaneseTextHasItsEnglishOne) {
  const auto original = AllTexts(Language::Japanese);
  const auto english = AllTexts(Language::English);
  ASSERT_EQ(english.size(), original.size());
  int translated = 0;
  for (std::size_t i = 0; i < original.size(); ++i) {
    SCOPED_TRACE(original[i].first.toStdString());
    ASSERT_EQ(english[i].first, original[i].first);
    EXPECT_FALSE(HasJapanese(english[i].second)) << english[i].second.toStdString();
    if (HasJapanese(original[i].second)) {
      ++translated;
      EXPECT_FALSE(english[i].second.trimmed().isEmpty());
    } else {
      // Texts that are Latin already, such as START, GAME and Score=, stay.
      EXPECT_EQ(english[i].second, original[i].second);
    }
  }
  // Slogans, hints, the help text, the About caption and its licence line.
  EXPECT_EQ(translated, 10);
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

TEST(TranslationsTest, EnglishHelpGivesTheSameRulesParagraphForParagraph) {
  const QStringList original = ParagraphsOfHelp(Language::Japanese);
  const QStringList english = ParagraphsOfHelp(Language::English);
  // The game's thirteen paragraphs, an empty line and the keys.
  ASSERT_EQ(original.size(), 15);
  ASSERT_EQ(english.size(), 15);
  EXPECT_TRUE(english[13].isEmpty());
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}) {
    SCOPED_TRACE(i + 1);
    EXPECT_FALSE(english[i].isEmpty());
    EXPECT_FALSE(HasJapanese(english[i]));
    EXPECT_EQ(FiguresOf(english[i]), FiguresOf(original[i])) << english[i].toStdString();
  }
  // Both end with the same few empty lines.
  const kv::Translations translations(Language::English);
  EXPECT_TRUE(kv::HelpText().endsWith(QStringLiteral("\n\n\n\n")));
}

// Where the label's text would put ink if nothing clipped it, in the label's
// own coordinates.
QRect InkOf(const QLabel& label) {
  constexpr int kRoom = 64;
  QImage canvas(label.size() + QSize(2 * kRoom, 2 * kRoom), QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    painter.setFont(label.font());
    painter.setPen(Qt::black);
    const int wrap = label.wordWrap() ? int(Qt::TextWordWrap) : 0;
    painter.drawText(label.contentsRect().translated(kRoom, kRoom),
                     int(label.alignment()) | wrap | Qt::TextDontClip, label.text());
  }
  QRect ink;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (qAlpha(canvas.pixel(x, y)) != 0) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink.translated(-kRoom, -kRoom);
}

TEST(TranslationsTest, EveryLabelShowsItsWholeTextInBothLanguages) {
  for (const Language language : {Language::Japanese, Language::English}) {
    SCOPED_TRACE(language == Language::Japanese ? "Japanese" : "English");
    const Windows windows(language);
    for (QWidget* window : windows.All()) {
      for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        SCOPED_TRACE((window->objectName() + '.' + label->objectName()).toStdString());
        // What shows of a label is also bounded by the panel that holds it.
        const QWidget* holder = label->parentWidget();
        const QRect shown = label->rect() & holder->rect().translated(-label->pos());
        const QRect ink = InkOf(*label);
        EXPECT_TRUE(shown.contains(ink))
            << label->text().toStdString() << ": ink " << ink.x() << ',' << ink.y() << ' '
            << ink.width() << 'x' << ink.height() << " in " << shown.width() << 'x'
            << shown.height();
      }
    }
  }
}

}  // namespace
