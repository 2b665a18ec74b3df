// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the title screen, the help window and the About window as the
// X server shows them, in the original Japanese and in English, written to the
// build folder's screenshots/ for the documentation. Each check compares the
// grabbed window with the colours its layout promises, so a window that never
// reached the screen fails.

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>

#include "shell/AboutWindow.h"
#include "shell/HelpWindow.h"
#include "shell/TitleScreen.h"
#include "shell/Translations.h"

namespace {

// Shows window, waits until the server has drawn it, grabs it from the server
// and saves it under name.
QImage GrabFromServer(QWidget& window, const QString& name) {
  window.show();
  window.raise();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Let the first paint reach the server before reading its pixels back.
  for (int turn = 0; turn < 5; ++turn) QTest::qWait(20);
  const QImage picture = window.screen()->grabWindow(window.winId()).toImage();
  const QString folder = QStringLiteral(KV_BINARY_DIR "/screenshots");
  QDir().mkpath(folder);
  EXPECT_TRUE(picture.save(folder + QLatin1Char('/') + name, "PNG"));
  window.hide();
  return picture;
}

struct Language {
  kv::Language language;
  const char* name;
  // Appended to the file names: the original texts keep the plain ones.
  const char* suffix;
};

const std::array<Language, 2> kLanguages{{
    {kv::Language::Japanese, "Japanese", ""},
    {kv::Language::English, "English", "-en"},
}};

// Runs shot once in each language, with that language's texts in.
void InEachLanguage(const std::function<void(const Language&)>& shot) {
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.name);
    const kv::Translations translations(language.language);
    shot(language);
  }
}

QString FileName(const char* stem, const Language& language) {
  return QString::fromLatin1(stem) + QString::fromLatin1(language.suffix) + QStringLiteral(".png");
}

// How many pixels of picture inside area are within a smoothing margin of
// this colour on every channel.
int CountOf(const QImage& picture, const QRect& area, QRgb color) {
  constexpr int kMargin = 48;
  const auto near = [](int a, int b) { return std::abs(a - b) <= kMargin; };
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      if (near(qRed(pixel), qRed(color)) && near(qGreen(pixel), qGreen(color)) &&
          near(qBlue(pixel), qBlue(color))) {
        ++count;
      }
    }
  }
  return count;
}

TEST(SecondaryWindowsScreenTest, TitleScreen) {
  InEachLanguage([](const Language& language) {
    kv::TitleScreen title;
    const QImage picture = GrabFromServer(title, FileName("title-screen", language));
    ASSERT_EQ(picture.size(), QSize(480, 455));
    EXPECT_EQ(picture.pixel(5, 5) & 0xFFFFFF, 0x808000u) << "olive ground";
    EXPECT_EQ(picture.pixel(240, 450) & 0xFFFFFF, 0x000080u) << "navy bar along the bottom";
    EXPECT_GT(CountOf(picture, {25, 228, 441, 84}, 0x800080), 500) << "purple title";
    EXPECT_GT(CountOf(picture, {25, 228, 441, 84}, 0x0000FF), 50) << "blue shadow";
    EXPECT_GT(CountOf(picture, {146, 327, 202, 56}, 0xFFFFFF), 100) << "slogans";
    EXPECT_NE(CountOf(picture, {200, 72, 80, 80}, 0x808000), 80 * 80) << "tank picture";
    EXPECT_GT(CountOf(picture, {2, 427, 77, 25}, 0xFFFFFF), 50) << "GAME";
    EXPECT_GT(CountOf(picture, {406, 427, 74, 25}, 0xFFFFFF), 50) << "HELP";
  });
}

TEST(SecondaryWindowsScreenTest, HelpWindow) {
  InEachLanguage([](const Language& language) {
    kv::HelpWindow help;
    const QImage picture = GrabFromServer(help, FileName("help-window", language));
    ASSERT_EQ(picture.size(), QSize(427, 273));
    EXPECT_GT(CountOf(picture, {40, 238, 180, 24}, 0x008080), 1000) << "teal ground of Kervandal";
    EXPECT_GT(CountOf(picture, {346, 240, 71, 29}, 0x008080), 30) << "teal OK";
  });
}

TEST(SecondaryWindowsScreenTest, AboutWindow) {
  InEachLanguage([](const Language& language) {
    kv::AboutWindow about;
    const QImage picture = GrabFromServer(about, FileName("about-window", language));
    ASSERT_EQ(picture.size(), QSize(294, 214));
    EXPECT_GT(CountOf(picture, {107, 11, 143, 20}, 0x800000), 50) << "maroon title";
    EXPECT_GT(CountOf(picture, {16, 16, 64, 62}, 0xFF0000), 200) << "tank on red";
  });
}

}  // namespace
