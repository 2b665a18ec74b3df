// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest's entry for window tests: one application object for the program.
#include <gtest/gtest.h>

#include <QApplication>

#include "shell/Fonts.h"
#include "shell/Translations.h"

int main(int argc, char** argv) {
  // Test discovery runs the program without the test environment; with no
  // display to talk to it would abort, so it falls back to drawing off-screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  kv::InstallFontSubstitutes();
  // Window tests see the original texts whatever the desktop's language; a
  // test of the English texts puts them in for its own windows.
  const kv::Translations original(kv::Language::Japanese);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
