// SPDX-License-Identifier: GPL-3.0-or-later
// The window's replay: one tick a step, with the commands that follow each
// tick run right after it, and nothing more once the script has ended.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "session/GameSession.h"
#include "session/ReplayPlayer.h"
#include "session/ScriptReader.h"
#include "session/StateJson.h"
#include "tests/TestSheet.h"
#include "tests/session/ErrorListHost.h"
#include "tests/session/ReplayOf.h"

namespace kv::test {
namespace {

class ReplayPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override { session_.Create(); }

  const Actor& Tank() const { return session_.State().actors[kTankSlot]; }

  ErrorListHost host_;
  GameSession session_{SessionSetup{kTestSheet, std::nullopt, 0}, host_};
};

TEST_F(ReplayPlayerTest, EachStepRunsOneTickAndTheCommandsUpToTheNext) {
  ReplayPlayer player =
      ReplayOf("hiscore 5\nstart\ntick 2\nkey 38\ntick 0\nframe f.bmp\ntick 1\nkey 39\nstate\n");
  player.Step(session_);
  EXPECT_EQ(session_.State().hiscore, 5);
  EXPECT_TRUE(session_.State().playing);
  EXPECT_EQ(session_.Ticks(), 1);
  EXPECT_EQ(Tank().y, 400);

  player.Step(session_);
  EXPECT_EQ(session_.Ticks(), 2);
  EXPECT_EQ(Tank().y, 384);
  EXPECT_FALSE(player.Finished());

  player.Step(session_);
  EXPECT_EQ(session_.Ticks(), 3);
  EXPECT_EQ(Tank().x, 232);
  EXPECT_TRUE(player.Finished());

  player.Step(session_);
  EXPECT_EQ(session_.Ticks(), 3);
}

TEST_F(ReplayPlayerTest, ScriptWithoutTicksRunsWholeInTheFirstStep) {
  ReplayPlayer player = ReplayOf("hiscore -3\nstart\nkey 37\n");
  EXPECT_FALSE(player.Finished());
  player.Step(session_);
  EXPECT_TRUE(player.Finished());
  EXPECT_EQ(session_.Ticks(), 0);
  EXPECT_EQ(session_.State().hiscore, -3);
  EXPECT_EQ(Tank().x, 216);
}

std::string StateWhenPlayedAtOnce(const std::string& recording) {
  ErrorListHost host;
  GameSession session(SessionSetup{kTestSheet, std::nullopt, 0}, host);
  session.Create();
  std::istringstream in(recording);
  ScriptReader reader(in);
  while (const std::optional<Command> command = reader.Next()) PlayCommand(*command, session);
  return StateJson(session);
}

// However many lines stand between two ticks, no step reads more than its
// share of them: the flood is spread over many steps, each of which leaves
// the window's timer free, and plays as it would all at once.
TEST(ReplayFloodTest, FloodBetweenTwoTicksIsSpreadOverManyShortSteps) {
  struct Flood {
    const char* line;
    std::int64_t lines;
    // Whether each line is a command: those read ahead before the replay
    // began count against a step as they play; blank lines and comments only
    // as they are read.
    bool command;
  };
  for (const Flood flood : {Flood{"key 38", 10'000, true}, Flood{"start", 1'000, true},
                            Flood{"", 10'000, false}, Flood{"# a comment", 10'000, false}}) {
    SCOPED_TRACE(flood.line);
    ErrorListHost host;
    GameSession session(SessionSetup{kTestSheet, std::nullopt, 0}, host);
    session.Create();
    std::string recording = "hiscore 0\nstart\ntick 1\n";
    for (std::int64_t i = 0; i < flood.lines; ++i) recording += std::string(flood.line) + "\n";
    recording += "tick 1\n";
    ReplayPlayer player = ReplayOf(recording);
    std::int64_t steps = 0;
    for (; !player.Finished() && steps < 2 * flood.lines; ++steps) player.Step(session);
    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(session.Ticks(), 2);
    EXPECT_EQ(StateJson(session), StateWhenPlayedAtOnce(recording));
    const std::int64_t counted =
        flood.command ? flood.lines : flood.lines - ReplayPlayer::kReadAhead;
    EXPECT_GE(steps, counted / ReplayPlayer::kLinesPerStep);
    EXPECT_LE(steps, (flood.lines + 4) / ReplayPlayer::kLinesPerStep + 2);
  }
}

}  // namespace
}  // namespace kv::test
