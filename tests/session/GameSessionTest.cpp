// SPDX-License-Identifier: GPL-3.0-or-later
// The session core without a window: the creation and close handlers in their
// order and with their errors, and what reaches the host.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/GameSession.h"
#include "tests/TempFolder.h"

namespace kv {
namespace {

const std::string kTestSheet = std::string(KV_SOURCE_DIR) + "/tests/sim/TestSheet.bmp";

// Remembers every call as one short entry, e.g. "Caption 0 -7", "Error ...".
class RecordingHost final : public SessionHost {
 public:
  void ShowCaption(CaptionId id, const std::string& text) override {
    calls.push_back("Caption " + std::to_string(static_cast<int>(id)) + " " + text);
  }
  void ShowGameOver(Visibility visibility) override {
    calls.push_back(visibility == Visibility::Shown ? "GameOver Shown" : "GameOver Hidden");
  }
  void ShowStartColour(Rgb colour) override { calls.push_back("Start " + std::to_string(colour)); }
  void Beep() override { calls.push_back("Beep"); }
  void ApplyLayout() override { calls.push_back("Layout"); }
  void Present(const Rect& /*area*/) override { calls.push_back("Present"); }
  void ShowError(const std::string& message) override { calls.push_back("Error " + message); }

  std::vector<std::string> calls;
};

class GameSessionTest : public ::testing::Test {
 protected:
  SessionSetup SetupWith(const std::string& sheet) const {
    return SessionSetup{sheet, folder_.File("score.ini"), 0};
  }

  test::TempFolder folder_;
  RecordingHost host_;
};

TEST_F(GameSessionTest, CreationStopsAtTheFirstErrorAndShowsItOnce) {
  test::WriteWhole(folder_.File("score.ini"), "[Score]\nHiscore=77\n");
  GameSession session(SetupWith(folder_.File("Dax_K.bmp")), host_);
  session.Create();
  EXPECT_EQ(session.Status(), Outcome::Failed);
  ASSERT_EQ(host_.calls.size(), 2u);
  EXPECT_EQ(host_.calls[0], "Layout");
  EXPECT_EQ(host_.calls[1].rfind("Error Cannot open file \"" + folder_.File("Dax_K.bmp"), 0), 0u)
      << host_.calls[1];
  // The best score was read before the sheet failed; nothing after it ran,
  // not even the terrain's draws.
  EXPECT_EQ(session.State().hiscore, 77);
  EXPECT_EQ(session.State().rng, RandomSource{});
  EXPECT_FALSE(session.Pictures().TileSheet().has_value());
  EXPECT_FALSE(session.Pictures().FrameImage().has_value());
  // Ticks still come and draw into nothing.
  session.Tick();
  EXPECT_EQ(session.Ticks(), 1);
  EXPECT_EQ(session.Captions().hiscore, "77");
}

TEST_F(GameSessionTest, TheHostHearsOfACaptionOnlyWhenItChanges) {
  GameSession session(SetupWith(kTestSheet), host_);
  session.Create();
  ASSERT_EQ(session.Status(), Outcome::Done);
  session.Tick();
  session.Tick();
  session.Start();
  // The first tick shows the whole play area; the second changes no pixel,
  // so it has nothing to show either.
  const std::vector<std::string> expected{"Layout", "Caption 0 0", "Caption 1 0", "Present",
                                          "Start " + std::to_string(rgb::kYellow)};
  EXPECT_EQ(host_.calls, expected);
}

TEST_F(GameSessionTest, CloseReleasesThePicturesWritesTheBestScoreAndEndsTheGame) {
  GameSession session(SetupWith(kTestSheet), host_);
  session.Create();
  session.Start();
  session.MutableState().hiscore = 120;
  session.MutableState().score = 999;
  session.Close();
  EXPECT_EQ(session.Status(), Outcome::Done);
  EXPECT_TRUE(session.Closed());
  EXPECT_FALSE(session.Pictures().TileSheet().has_value());
  EXPECT_FALSE(session.Pictures().FrameImage().has_value());
  EXPECT_NE(test::ReadWhole(folder_.File("score.ini")).find("Hiscore=120"), std::string::npos);
  // No handler of the game runs after the close.
  const GameState closed = session.State();
  session.Tick();
  session.HandleKeyRelease(38);
  session.Start();
  EXPECT_EQ(session.State(), closed);
  EXPECT_EQ(session.Ticks(), 0);
}

}  // namespace
}  // namespace kv
