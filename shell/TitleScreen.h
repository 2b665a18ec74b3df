// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title screen: the game's title, three slogan lines and a tank, with GAME
// and HELP on a bottom bar. The game window opens it once, modally.

#include "shell/DialogControls.h"
#include "shell/GameDialog.h"
#include "shell/InputAction.h"

namespace kv {

class HallOfFameWindow;

class TitleScreen : public kv::GameDialog, public kv::CommandTarget {
  Q_OBJECT

 public:
  explicit TitleScreen(QWidget* parent = nullptr);

  // The window HELP opens; it must outlive the title screen.
  void SetHelpWindow(QDialog* helpWindow) { helpWindow_ = helpWindow; }
  // The hall of fame, which Ctrl+H opens; none where the game keeps none. It
  // must outlive the title screen.
  void SetHallOfFameWindow(kv::HallOfFameWindow* window) { hallOfFameWindow_ = window; }

  void ApplyLayout();
  // Start and the face buttons are GAME, Back and the left shoulder HELP,
  // the right stick's click the hall of fame.
  void OnCommand(const kv::InputAction& action) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void OnGameClicked();  // GAME
  void OnHelpClicked();  // HELP
  void OpenHallOfFame();
  void PlaceBottomBar();

  // The controls, declared in drawing order: a later label is drawn over an
  // earlier one, and the panels lie above all labels of the window itself.
  // The window owns them through Qt's parent chain.
  kv::DialogLabel* const titleShadow_;
  kv::DialogLabel* const title_;
  kv::DialogLabel* const sloganTop_;
  kv::DialogLabel* const sloganMiddle_;
  kv::DialogLabel* const sloganBottom_;
  kv::DialogPanel* const tankPanel_;
  kv::DialogPicture* const tankPicture_;
  kv::DialogPanel* const commandBar_;
  kv::DialogLabel* const gameButton_;
  kv::DialogLabel* const helpButton_;

  QDialog* helpWindow_ = nullptr;
  kv::HallOfFameWindow* hallOfFameWindow_ = nullptr;
};

}  // namespace kv
