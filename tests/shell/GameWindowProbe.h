// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window as the tests see it: its handlers and its session made
// reachable, and its controls found by their original object names. With a
// bell that counts its rings instead of sounding.

#include <QLabel>
#include <QTimer>

#include "render/TileSheet.h"
#include "session/SessionSetup.h"
#include "shell/DialogControls.h"
#include "shell/GameWindow.h"
#include "tests/TempFolder.h"
#include "tests/render/SurfacePicture.h"

namespace kv::test {

// A game with the build's tile sheet and its score file in folder.
inline kv::SessionSetup SetupIn(const TempFolder& folder) {
  kv::SessionSetup setup;
  setup.tileSheet = kv::TileSheetPath(KV_BINARY_DIR);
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

class GameWindowProbe : public kv::GameWindow {
 public:
  using GameWindow::GameWindow;
  using GameWindow::OnHelpButtonPressed;
  using GameWindow::OnStartClicked;
  using GameWindow::OnTick;
  using GameWindow::Session;

  kv::GameState& State() { return Session().MutableState(); }
  const kv::GamePictures& Pictures() const { return Session().Pictures(); }
  // The window's surface as it shows it.
  kv::Image SurfacePicture() const {
    return kv::test::SurfacePicture(Session().Surface(), Pictures().FrameImage());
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
