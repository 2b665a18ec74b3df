// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real Wayland compositor for the tests as a DisplayServer: sway, headless,
// started by the test as the unprivileged user "nobody" (sway refuses to run
// as root), with a loud orange desktop behind the windows, and XWayland for
// the game on the xcb platform. The test program itself draws nothing there;
// it runs the game and the tools as root, which reach the compositor through
// the absolute path of its socket: wtype and kv-virtual-keyboard for keys,
// kv-virtual-pointer for clicks, grim for screenshots, swaymsg for where each
// window is.
//
// Debian 12's sway 1.7 needs nothing else headless: with only the headless
// backend wlroots opens no session, so neither a seat daemon nor logind nor
// any device node is asked for (LIBSEAT_BACKEND stays unset), and
// WLR_LIBINPUT_NO_DEVICES keeps sway from giving up should a libinput backend
// be added. The pixman renderer draws in memory, without a GPU. Everything of
// it lies in folders of its own, so that any number run side by side.

#include <QImage>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <ostream>
#include <vector>

#include "tests/shell/ChildProcesses.h"
#include "tests/shell/DisplayServer.h"

namespace kv::test {

// Generous: sway and XWayland start slowly on a busy machine.
inline constexpr int kSwayWaitLimitMs = 60000;

// The output's size and the desktop's colour, set in the configuration.
inline constexpr int kOutputWidth = 1280;
inline constexpr int kOutputHeight = 1024;
inline constexpr QRgb kDesktopColour = 0xFF8000;

// How the game reaches the compositor: as a native Wayland client, or as an
// X client of XWayland.
enum class Platform { Wayland, XWayland };

const char* PlatformName(Platform platform);
// How GoogleTest names the platform of a case, and ctest after it.
void PrintTo(Platform platform, std::ostream* out);

class Sway final : public DisplayServer {
 public:
  // Stopped with the test, its folders removed after it. The game is started
  // on the platform given.
  explicit Sway(Platform platform);
  ~Sway() override;

  bool Started() const { return started_; }
  QString WaylandSocket() const { return runtime_ + QStringLiteral("/wayland-1"); }

  // The environment of a client on the given platform: a test program or a
  // tool.
  QProcessEnvironment ClientEnvironment(Platform platform = Platform::Wayland) const;
  // The game's: its original Japanese texts, and no session bus to wait for.
  QProcessEnvironment GameEnvironment() const override;

  std::vector<ShownWindow> Windows(const QString& title) const override;
  bool PointAt(QPoint point, PointerButton button = PointerButton::None) override;
  bool Type(const QStringList& chords) override;
  bool Hold(const QString& chord, int holdMs) override;
  bool Close(const ShownWindow& window) override;
  QImage Screenshot() const override;

  // Runs a Wayland tool (wtype, grim, swaymsg, kv-virtual-pointer) to its end;
  // its standard output, or a null string when it failed.
  QString Run(const QString& program, const QStringList& arguments) const;
  // Keys through the compositor's virtual keyboard: wtype's own arguments,
  // for holds and pauses.
  bool Wtype(const QStringList& arguments) const;
  // Through kv-virtual-keyboard, each key only once down.
  bool KeysAtOnce(const QStringList& keys) override;
  // The same, with a keymap that names each key releasedAs handed over
  // between its press and its release, and the US one again after it.
  bool KeysReleasedAs(const QString& releasedAs, const QStringList& keys) const;
  // The same keys in one burst on the XKB layouts named ("ru", "ru,us"; the
  // first one active), whose keymap is handed over instead of the US one.
  // Each key is the one at its name's place on a US keyboard, modifiers
  // included ("ctrl+q"), whatever the layouts call it.
  bool KeysOnLayouts(const QString& layouts, const QStringList& keys) const;
  // Ends the compositor with signal, as a crash or a logout would, and waits
  // until it has gone.
  bool EndCompositor(int signal);

 protected:
  // The title screen over the game window has the keyboard.
  const ShownWindow& TitleScreen(const std::vector<ShownWindow>& pair) const override;

 private:
  bool Prepare();
  bool Launch();

  Platform platform_;
  QTemporaryDir work_;
  // The game's and the tools' own runtime folder: root's, not sway's.
  QTemporaryDir clientRuntime_;
  QString runtime_;
  QString ipcSocket_;
  QString xDisplay_;
  std::unique_ptr<Companion> compositor_;
  std::unique_ptr<Companion> pointerHolder_;
  std::unique_ptr<Companion> keyboardHolder_;
  bool started_ = false;
};

}  // namespace kv::test
