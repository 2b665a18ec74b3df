// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title screen: the game's title, three slogan lines and a tank, with GAME
// and HELP on a bottom bar. The game window opens it once, modally.

#include "shell/DialogControls.h"
#include "shell/GameDialog.h"

namespace kv {

class TitleScreen : public kv::GameDialog {
  Q_OBJECT

 public:
  explicit TitleScreen(QWidget* parent = nullptr);

  // The controls, declared in drawing order: a later label is drawn over an
  // earlier one, and the panels lie above all labels of the window itself.
  // The window owns them through Qt's parent chain.
  kv::DialogLabel* const titleShadow;
  kv::DialogLabel* const title;
  kv::DialogLabel* const sloganTop;
  kv::DialogLabel* const sloganMiddle;
  kv::DialogLabel* const sloganBottom;
  kv::DialogPanel* const tankPanel;
  kv::DialogPicture* const tankPicture;
  kv::DialogPanel* const commandBar;
  kv::DialogLabel* const gameButton;
  kv::DialogLabel* const helpButton;

  // The window HELP opens; it must outlive the title screen.
  void SetHelpWindow(QDialog* helpWindow) { helpWindow_ = helpWindow; }

  void ApplyLayout();
  void OnGameClicked();  // GAME
  void OnHelpClicked();  // HELP

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceBottomBar();

  QDialog* helpWindow_ = nullptr;
};

}  // namespace kv
