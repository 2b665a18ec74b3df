#pragma once
// The title screen: the game's title, three slogan lines and a tank, with GAME
// and HELP on a bottom bar. The game window opens it once, modally.

#include "shell/DialogControls.h"
#include "shell/GameDialog.h"

class TTitleDlg : public kv::GameDialog {
  Q_OBJECT

 public:
  explicit TTitleDlg(QWidget* parent = nullptr);

  // The controls, declared in drawing order: a later label is drawn over an
  // earlier one, and the panels lie above all labels of the window itself.
  // The window owns them through Qt's parent chain.
  kv::DialogLabel* const Label2;
  kv::DialogLabel* const Label1;
  kv::DialogLabel* const Label3;
  kv::DialogLabel* const Label4;
  kv::DialogLabel* const Label5;
  kv::DialogPanel* const Panel2;
  kv::DialogPicture* const Image1;
  kv::DialogPanel* const Panel1;
  kv::DialogLabel* const Label6;
  kv::DialogLabel* const Label7;

  void FormCreate();
  void Label6Click();  // GAME
  void Label7Click();  // HELP

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceBottomBar();
};

// The program-wide reference; the window lives until the program ends.
extern TTitleDlg* TitleDlg;
