// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures kervandal-sim writes: the frame is the last composed one, and
// the sheet and mask are the ones the game draws with.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <ostream>
#include <sstream>

#include "platform/Bmp.h"
#include "render/TileSheet.h"
#include "session/GameSession.h"
#include "tests/IniFolder.h"
#include "tests/TestSheet.h"
#include "tests/render/SurfacePicture.h"
#include "tools/sim/SessionPictures.h"
#include "tools/sim/SimHost.h"

namespace kv::sim {
namespace {

using ::kv::test::kTestSheet;

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override { session_.Create(); }

  SimHost host_{std::cerr};
  GameSession session_{SessionSetup{kTestSheet, std::nullopt, 0}, host_};
};

TEST_F(SessionTest, FrameIsBlackBeforeTheFirstTickAndStartDoesNotRedrawIt) {
  EXPECT_EQ(FramePicture(session_), Image(480, 432));
  session_.Tick();
  const Image idle = FramePicture(session_);
  EXPECT_NE(idle, Image(480, 432));
  session_.Start();
  EXPECT_EQ(FramePicture(session_), idle);
  session_.Tick();
  EXPECT_NE(FramePicture(session_), idle);  // the tank and shells are drawn now
}

TEST_F(SessionTest, FrameIsTheVisibleAreaOfThePresentedPicture) {
  session_.Start();
  for (int i = 0; i < 5; ++i) session_.Tick();
  const Image frame = FramePicture(session_);
  const Image surface =
      ::kv::test::SurfacePicture(session_.Surface(), session_.Pictures().FrameImage());
  for (int y = 0; y < 432; y += 7) {
    for (int x = 0; x < 480; x += 5)
      ASSERT_EQ(frame.Pixel(x, y), surface.Pixel(x, y)) << x << "," << y;
  }
}

// Which pixels the mask lets through is the tile drawing's own rule; here the
// two pictures written are the ones the game loaded and built from it.
TEST_F(SessionTest, SheetIsTheFileAndMaskIsTheOneBuiltFromIt) {
  const Image sheet = SheetPicture(session_);
  EXPECT_EQ(sheet, LoadBmp(kTestSheet));
  EXPECT_EQ(MaskPicture(session_), BuildTileMask(sheet));
}

// ---- The score file's folder at close ----

struct FolderCase {
  MissingFolders folders;
  Outcome outcome;
  friend void PrintTo(const FolderCase& c, std::ostream* out) {
    *out << (c.folders == MissingFolders::Create ? "create" : "fail");
  }
};

class ScoreFolderTable : public ::kv::test::IniFolder,
                         public ::testing::WithParamInterface<FolderCase> {};

// The game's own data folder may not exist before its first close; a folder
// named on the command line must, or the write fails naming the file.
TEST_P(ScoreFolderTable, MakesMissingFoldersOnlyWhenAsked) {
  const std::filesystem::path file = folder_ / "data" / "kervandal" / "kervandal.ini";
  std::ostringstream err;
  SimHost host(err);
  SessionSetup setup{kTestSheet, file.string(), 0};
  setup.scoreFolders = GetParam().folders;
  GameSession session(setup, host);
  session.Create();
  session.MutableState().hiscore = 250;
  session.Close();

  EXPECT_EQ(session.Status(), GetParam().outcome) << err.str();
  if (GetParam().outcome == Outcome::Done) {
    EXPECT_EQ(::kv::test::ReadWhole(file), "[Score]\nHiscore=250\n");
  } else {
    EXPECT_FALSE(std::filesystem::exists(folder_ / "data"));
    EXPECT_NE(err.str().find(file.string()), std::string::npos) << err.str();
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, ScoreFolderTable,
                         ::testing::Values(FolderCase{MissingFolders::Create, Outcome::Done},
                                           FolderCase{MissingFolders::Fail, Outcome::Failed}));

}  // namespace
}  // namespace kv::sim
