// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few control kinds the title screen, the help window and the About window
// are built from: a label that can be clicked and sizes itself to new text, a
// plain coloured panel with an optional lowered bevel, and a picture stretched
// pixel for pixel to its control.

#include <QColor>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace kv {

enum class Background { Transparent, Filled };
enum class Bevel { None, Lowered };

class DialogLabel : public QLabel {
  Q_OBJECT

 public:
  DialogLabel(QWidget* parent, const QString& text, Qt::Alignment alignment);

  // Text colour through the palette: a style sheet would also restyle the
  // label's hint pop-up.
  void SetTextColour(const QColor& color);
  // A filled label paints its own ground; a transparent one shows its holder's.
  void SetBackground(Background ground, const QColor& color = QColor());
  // Sets the text and fits the label to it, keeping its left edge.
  void SetCaption(const QString& text);
  // The height the label needs, from its top, to show its one line of text
  // whole. The face that stands in for the game's own reaches further below
  // the baseline than its line height allows for, by a pixel or two.
  int WholeTextHeight() const;
  QSize sizeHint() const override;

 signals:
  // A left-button press and release both inside the label.
  void Clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

class DialogPanel : public QFrame {
  Q_OBJECT

 public:
  DialogPanel(QWidget* parent, const QColor& color, Bevel bevel);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Bevel bevel_;
};

class DialogPicture : public QWidget {
  Q_OBJECT

 public:
  DialogPicture(QWidget* parent, const QString& resource);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

// A command of a navy bar, white bold italic as GAME and HELP are, which the
// keyboard can reach too: it turns yellow while it has the focus, and Return,
// Enter and Space click it.
DialogLabel* BarCommand(QWidget* bar, const QString& text, const char* objectName,
                        Qt::Alignment alignment);

// Gives a control the name it has in the game's original layout, so that a
// test or a tool can find it by that name.
template <typename Control>
Control* Named(Control* control, const char* originalName) {
  control->setObjectName(QString::fromLatin1(originalName));
  return control;
}

// Takes a fixed-size window out of the maximised state whenever it gets
// there. Qt's own window decorations on Wayland (where the compositor draws
// none) show a maximise button whatever the window's flags say; pressing it
// then leaves the window as it was.
void RefuseMaximising(QWidget& window);

// Shows dialog modally with owner as its transient parent, so that the window
// manager puts it in front of owner even though owner stays on top.
void ExecInFrontOf(QDialog& dialog, QWidget& owner);

// Moves a top-level window, at its first showing, to the middle of its
// screen's free area, frame included where a window manager draws one; the
// game window centres itself the same way, so windows of one size coincide.
// On Wayland the compositor places windows, and this does nothing.
void CentreOnScreen(QWidget& window);

}  // namespace kv
