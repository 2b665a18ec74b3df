// GoogleTest's entry for window tests: one application object for the program.
#include <gtest/gtest.h>

#include <QApplication>

#include "shell/Fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kv::InstallFontSubstitutes();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
