// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real display server as the tests of the game's own process see it: where
// the game is started, which windows it shows and where, and the player's
// clicks and keys through the server. One interface, with one implementation
// per server: the X server the test program runs on (tests/shell/x11/XServer.h)
// and a headless sway of the test's own, with the game natively or under
// XWayland (tests/shell/wayland/Sway.h). The steps every test takes with the
// game are written once, on top of it.

#include <QImage>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kv::test {

// The game's windows carry this caption; the error box the program's name.
inline const QString kGameTitle = QStringLiteral("Kervandal");
inline const QString kErrorBoxTitle = QStringLiteral("Dax_K");
// The captions of the game's windows: the game window, the title screen and
// help share the first; About has its own, in English and in Japanese.
inline const QStringList kGameWindowTitles{
    QStringLiteral("Kervandal"), QStringLiteral("About Kervandal"), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報")};

// Points of the windows, in their own coordinates: GAME and START lie at the
// same place of the bar along the bottom of the title screen and the game
// window; HELP at its right end. OK of the help and About windows.
inline constexpr QPoint kGameButton(30, 440);
inline constexpr QPoint kStartButton(44, 440);
inline constexpr QPoint kHelpButton(460, 441);
inline constexpr QPoint kHelpOk(381, 254);
inline constexpr QPoint kAboutOk(150, 191);

// One window as the server shows it: the server's id for it, where its client
// area lies on the screen, and whether it has the keyboard.
struct ShownWindow {
  QString id;
  QRect area;
  bool focused = false;
};

enum class PointerButton { None, Left, Right };

class DisplayServer {
 public:
  DisplayServer() = default;
  virtual ~DisplayServer() = default;
  DisplayServer(const DisplayServer&) = delete;
  DisplayServer& operator=(const DisplayServer&) = delete;

  // What the game is started with to reach the server.
  virtual QProcessEnvironment GameEnvironment() const = 0;
  // The shown windows whose caption is exactly title.
  virtual std::vector<ShownWindow> Windows(const QString& title) const = 0;
  // Moves the pointer to a point of the screen and clicks there, or only
  // moves it.
  virtual bool PointAt(QPoint point, PointerButton button = PointerButton::None) = 0;
  // Presses and releases each chord in turn: X key names, with modifiers
  // before a plus sign ("Return", "F1", "ctrl+n", "shift+F1").
  virtual bool Type(const QStringList& chords) = 0;
  // Presses and releases the named keys (F2, Left) in one burst, for what
  // must reach the game between two of its 20 ms ticks.
  virtual bool KeysAtOnce(const QStringList& keys) = 0;
  // Holds a chord down for holdMs, long enough for the server to repeat it.
  virtual bool Hold(const QString& chord, int holdMs) = 0;
  // What the window's close box sends: the close request.
  virtual bool Close(const ShownWindow& window) = 0;
  // The whole screen as the server shows it, pointer left out.
  virtual QImage Screenshot() const = 0;

  bool ClickAt(const ShownWindow& window, QPoint point,
               PointerButton button = PointerButton::Left) {
    return PointAt(window.area.topLeft() + point, button);
  }
  // Out of the way of every window and its tooltips.
  bool ParkPointer() { return PointAt({0, 0}); }

  // Waits until exactly count windows carry title; returns them.
  std::vector<ShownWindow> AwaitWindows(const QString& title, std::size_t count) const;
  // Waits until the window with that title (the one with that id, where
  // several share the title) has stayed where it is for a moment: a window
  // manager frames and places a new window, and the game then centres it
  // again once it knows the frame's size, so a click aimed before that can
  // miss.
  std::optional<ShownWindow> AwaitSettled(const QString& title, const QString& id = {}) const;
  // Waits until the one window with that title has the keyboard.
  bool AwaitFocusAlone(const QString& title) const;
  // How many windows carry one of the game's captions now, and whether one
  // of them has the keyboard.
  int GameWindows() const;
  bool GameFocused() const;
  // Waits for the game window and the title screen over it, clicks GAME, and
  // returns the game window once it is the only one left.
  std::optional<ShownWindow> LeaveTitleScreen();
  // Closes the title screen over the game window, then the game window, each
  // as its close box does: the player rids the desktop of the game without
  // playing. False when either was not there or would not close.
  bool CloseTitleScreenThenGame();

 protected:
  // Which of the two windows captioned like the game is the title screen.
  virtual const ShownWindow& TitleScreen(const std::vector<ShownWindow>& pair) const = 0;
};

}  // namespace kv::test
