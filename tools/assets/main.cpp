// SPDX-License-Identifier: GPL-3.0-or-later
// kv-make-assets FOLDER: draws the game's pictures into FOLDER as 24-bit BMP
// files. The committed files in assets/ are this program's output.

#include <exception>
#include <iostream>
#include <string>

#include "platform/Bmp.h"
#include "tools/assets/Pictures.h"

namespace {

constexpr kv::Rgb kTitleOlive = kv::MakeRgb(128, 128, 0);
constexpr kv::Rgb kAboutRed = kv::MakeRgb(255, 0, 0);

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kv-make-assets FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  try {
    kv::SaveBmp24(kv::art::MakeTileSheet(), folder + "/Dax_K.bmp");
    kv::SaveBmp24(kv::art::MakeIcon(), folder + "/icon.bmp");
    kv::SaveBmp24(kv::art::MakeSmallIcon(), folder + "/icon16.bmp");
    kv::SaveBmp24(kv::art::MakeTankPicture(kTitleOlive), folder + "/tank_title.bmp");
    kv::SaveBmp24(kv::art::MakeTankPicture(kAboutRed), folder + "/tank_about.bmp");
  } catch (const std::exception& error) {
    std::cerr << "kv-make-assets: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
