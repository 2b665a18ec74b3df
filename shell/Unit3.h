#pragma once
// The About window.

#include <QDialog>

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);
};

// The program-wide reference; the window lives until the program ends.
extern TAboutBox* AboutBox;
