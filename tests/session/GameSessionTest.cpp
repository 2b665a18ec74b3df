// SPDX-License-Identifier: GPL-3.0-or-later
// The session core without a window: the creation and close handlers in their
// order and with their errors, and what reaches the host.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "session/GameSession.h"
#include "tests/TempFolder.h"
#include "tests/TestSheet.h"

namespace kv {
namespace {

using ::kv::test::kTestSheet;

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

// The game window is made after the session it shows and goes before it:
// once the window has handed the session back, the session shows nobody what
// happens, and still keeps it.
TEST_F(GameSessionTest, AHostThatComesLaterSeesOnlyWhatHappensWhileItHosts) {
  GameSession session(SetupWith(kTestSheet));
  session.SetHost(&host_);
  session.Create();
  session.Tick();
  session.SetHost(nullptr);
  session.Start();
  session.Tick();
  const std::vector<std::string> expected{"Layout", "Caption 0 0", "Caption 1 0", "Present"};
  EXPECT_EQ(host_.calls, expected);
  EXPECT_EQ(session.Captions().startColour, rgb::kYellow);
  EXPECT_EQ(session.Ticks(), 2);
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

TEST_F(GameSessionTest, AMissingSheetsErrorNamesEveryPlaceLookedAt) {
  SessionSetup setup = SetupWith(folder_.File("Dax_K.bmp"));
  setup.tileSheetMissingFrom = {"/usr/share/games/kervandal/Dax_K.bmp"};
  GameSession session(setup, host_);
  session.Create();
  ASSERT_EQ(host_.calls.size(), 2u);
  EXPECT_EQ(host_.calls[1].rfind("Error Cannot open file \"" + folder_.File("Dax_K.bmp"), 0), 0u)
      << host_.calls[1];
  EXPECT_TRUE(host_.calls[1].ends_with("; not at \"/usr/share/games/kervandal/Dax_K.bmp\" either"))
      << host_.calls[1];
}

// What the score file holds after each tick of a game whose best score rises
// while it plays.
class BestScoreWrites : public GameSessionTest {
 protected:
  // The best score on disk, or -1 without any.
  int Stored() const {
    const std::string text = test::ReadWhole(folder_.File("score.ini"));
    const std::size_t at = text.find("Hiscore=");
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + 8));
  }
};

struct RiseCase {
  const char* name;
  kv::BestScoreWrites writes;
  // The best score set before each tick, by tick; ticks not listed keep it.
  std::vector<std::pair<int, int>> rises;
  // What the file holds after each tick listed.
  std::vector<std::pair<int, int>> stored;
  friend void PrintTo(const RiseCase& c, std::ostream* out) { *out << c.name; }
};

class BestScoreRises : public BestScoreWrites, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(BestScoreRises, ReachTheFileSoonAndNoMoreThanOnceASecond) {
  test::WriteWhole(folder_.File("score.ini"), "[Score]\nHiscore=10\n");
  SessionSetup setup = SetupWith(kTestSheet);
  setup.bestScoreWrites = GetParam().writes;
  GameSession session(setup, host_);
  session.Create();
  std::map<int, int> stored;
  int last = 0;
  for (const auto& [tick, value] : GetParam().stored) last = std::max(last, tick);
  for (int tick = 1; tick <= last; ++tick) {
    for (const auto& [at, best] : GetParam().rises) {
      if (at == tick) session.MutableState().hiscore = best;
    }
    session.Tick();
    stored[tick] = Stored();
  }
  for (const auto& [tick, value] : GetParam().stored) {
    EXPECT_EQ(stored[tick], value) << "after tick " << tick;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, BestScoreRises,
    ::testing::Values(
        // The first new best goes at once, the next ones a second (50 ticks)
        // after the write before, the last of them at the latest.
        RiseCase{"rising during play",
                 kv::BestScoreWrites::AsReached,
                 {{3, 40}, {5, 50}, {40, 60}, {60, 70}},
                 {{2, 10}, {3, 40}, {5, 40}, {52, 40}, {53, 60}, {102, 60}, {103, 70}}},
        RiseCase{"no new best, nothing written",
                 kv::BestScoreWrites::AsReached,
                 {{3, 10}},
                 {{3, 10}, {80, 10}}},
        RiseCase{"written at close only",
                 kv::BestScoreWrites::AtClose,
                 {{3, 40}},
                 {{3, 10}, {80, 10}}}));

TEST_F(BestScoreWrites, AFailedWriteDuringPlayWaitsForTheCloseToReportIt) {
  // A folder where the file should be: no write can replace it.
  SessionSetup setup = SetupWith(kTestSheet);
  setup.scoreFile = folder_.Path().string();
  setup.bestScoreWrites = kv::BestScoreWrites::AsReached;
  GameSession session(setup, host_);
  session.Create();
  host_.calls.clear();
  session.MutableState().hiscore = 40;
  for (int i = 0; i < 120; ++i) session.Tick();
  for (const std::string& call : host_.calls) EXPECT_NE(call.rfind("Error", 0), 0u) << call;
  session.Close();
  EXPECT_EQ(session.Status(), Outcome::Failed);
  EXPECT_EQ(host_.calls.back().rfind("Error", 0), 0u);
}

TEST_F(BestScoreWrites, ARequestToSaveWritesOnlyANewBest) {
  test::WriteWhole(folder_.File("score.ini"), "[Score]\nHiscore=10\n[Other]\nkept=1\n");
  GameSession session(SetupWith(kTestSheet), host_);
  session.Create();
  session.SaveNewHiscore();
  EXPECT_EQ(test::ReadWhole(folder_.File("score.ini")), "[Score]\nHiscore=10\n[Other]\nkept=1\n");
  session.MutableState().hiscore = 45;
  session.SaveNewHiscore();
  EXPECT_EQ(Stored(), 45);
}

}  // namespace
}  // namespace kv
