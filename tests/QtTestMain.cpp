// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest's entry for window tests: one application object for the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <string_view>

#include "shell/Fonts.h"
#include "shell/Translations.h"

namespace {

bool OnlyListing(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--gtest_list_tests") return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Listing the cases, as ctest's discovery does, runs none of them: it needs
  // no display, whichever one the environment names or fails to.
  if (OnlyListing(argc, argv)) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
  }
  // A run without the test environment, with no display to talk to, would
  // abort; it falls back to drawing off-screen.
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
