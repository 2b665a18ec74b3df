// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window as the tests see it: made over a session of the test's
// own, as the program makes it over its own, and driven as the program and
// the player drive it (the tick timer's signal, clicks on START and "?");
// its controls found by their original object names. With a bell that counts
// its rings instead of sounding.

#include <gtest/gtest.h>

#include <QLabel>
#include <QMetaObject>
#include <QTest>
#include <QTimer>
#include <utility>

#include "render/TileSheet.h"
#include "session/GameSession.h"
#include "session/SessionSetup.h"
#include "shell/DialogControls.h"
#include "shell/GameWindow.h"
#include "tests/TempFolder.h"
#include "tests/render/SurfacePicture.h"

namespace kv::test {

// A game with the build's tile sheet and its score file in folder.
inline kv::SessionSetup SetupIn(const TempFolder& folder) {
  kv::SessionSetup setup;
  setup.tileSheet = KV_BINARY_DIR "/Dax_K.bmp";
  setup.scoreFile = folder.File("score.ini");
  return setup;
}

class CountingBell final : public kv::Bell {
 public:
  void Ring() override { ++rings_; }
  int Rings() const { return rings_; }

 private:
  int rings_ = 0;
};

// The game the window shows, made before the window and gone after it.
struct WindowGame {
  explicit WindowGame(kv::SessionSetup setup) : game(std::move(setup)) {}
  kv::GameSession game;
};

class GameWindowProbe : private WindowGame, public kv::GameWindow {
 public:
  GameWindowProbe(kv::SessionSetup setup, kv::Bell& bell, QWidget* parent = nullptr)
      : WindowGame(std::move(setup)), GameWindow(game, bell, parent) {}

  kv::GameSession& Session() { return game; }
  const kv::GameSession& Session() const { return game; }
  kv::GameState& State() { return game.MutableState(); }
  const kv::GamePictures& Pictures() const { return game.Pictures(); }
  // The window's surface as it shows it.
  kv::Image SurfacePicture() const {
    return kv::test::SurfacePicture(game.Surface(), Pictures().FrameImage());
  }

  // One tick, as the timer gives it: its signal, also once the test has
  // stopped it to give the ticks by hand.
  void Tick() {
    EXPECT_TRUE(QMetaObject::invokeMethod(TickTimer(), "timeout", Qt::DirectConnection));
  }
  void ClickStart() { QTest::mouseClick(StartButton(), Qt::LeftButton); }
  // "?" acts on the press; a window it opens runs before the release.
  void ClickHelpButton(Qt::MouseButton button) {
    QTest::mousePress(HelpButton(), button);
    QTest::mouseRelease(HelpButton(), button);
  }

  QTimer* TickTimer() const { return Find<QTimer>("Timer1"); }
  QWidget* PlayArea() const { return Find<QWidget>("PlayArea"); }
  kv::DialogPanel* BottomBar() const { return Find<kv::DialogPanel>("Panel1"); }
  QLabel* StageIndicator() const { return Find<QLabel>("Panel2"); }
  QLabel* GameOverBanner() const { return Find<QLabel>("Panel6"); }
  kv::DialogLabel* HelpButton() const { return Find<kv::DialogLabel>("Label1"); }
  kv::DialogLabel* StartButton() const { return Find<kv::DialogLabel>("Label2"); }
  kv::DialogLabel* ScoreLabel() const { return Find<kv::DialogLabel>("Label3"); }
  kv::DialogLabel* ScoreValue() const { return Find<kv::DialogLabel>("Label4"); }
  kv::DialogLabel* HiscoreLabel() const { return Find<kv::DialogLabel>("Label5"); }
  kv::DialogLabel* HiscoreValue() const { return Find<kv::DialogLabel>("Label6"); }

 private:
  template <typename Control>
  Control* Find(const char* name) const {
    return findChild<Control*>(QString::fromLatin1(name));
  }
};

}  // namespace kv::test
