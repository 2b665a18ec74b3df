// SPDX-License-Identifier: GPL-3.0-or-later
// kv-desktop-colour: a desktop of one loud colour for the compositors that
// draw none of their own (KWin without Plasma's shell shows black; mutter
// without GNOME's shell its own gradient).
//
//   kv-desktop-colour RRGGBB WIDTH HEIGHT
//
// An X client on the compositor's XWayland: one window of that size and
// colour, marked as the desktop, which window managers keep below every other
// window, give no frame and never give the keyboard. Runs until it is ended;
// exits with 2 on wrong arguments.

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  bool widthValid = false;
  bool heightValid = false;
  if (arguments.size() != 4) return 2;
  const QColor colour(QLatin1Char('#') + arguments[1]);
  const int width = arguments[2].toInt(&widthValid);
  const int height = arguments[3].toInt(&heightValid);
  if (!colour.isValid() || !widthValid || !heightValid) return 2;
  QWidget desktop;
  desktop.setAttribute(Qt::WA_X11NetWmWindowTypeDesktop);
  desktop.setWindowFlag(Qt::FramelessWindowHint);
  QPalette palette = desktop.palette();
  palette.setColor(QPalette::Window, colour);
  desktop.setPalette(palette);
  desktop.setAutoFillBackground(true);
  desktop.setGeometry(0, 0, width, height);
  desktop.show();
  return application.exec();
}
