// SPDX-License-Identifier: GPL-3.0-or-later
// The window's replay: one tick a step, with the commands that follow each
// tick run right after it, and nothing more once the script has ended.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "session/GameSession.h"
#include "session/ReplayPlayer.h"
#include "session/ScriptParser.h"
#include "tests/session/ErrorListHost.h"

namespace kv::test {
namespace {

const std::string kTestSheet = std::string(KV_SOURCE_DIR) + "/tests/sim/TestSheet.bmp";

std::vector<Command> Commands(const std::string& text) {
  std::istringstream in(text);
  ParsedScript script = ParseScript(in);
  EXPECT_FALSE(script.error);
  return script.commands;
}

class ReplayPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override { session_.Create(); }

  const Actor& Tank() const { return session_.State().actors[kTankSlot]; }

  ErrorListHost host_;
  GameSession session_{SessionSetup{kTestSheet, std::nullopt, 0}, host_};
};

TEST_F(ReplayPlayerTest, EachStepRunsOneTickAndTheCommandsUpToTheNext) {
  ReplayPlayer player(
      Commands("hiscore 5\nstart\ntick 2\nkey 38\ntick 0\nframe f.bmp\ntick 1\nkey 39\nstate\n"));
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
  ReplayPlayer player(Commands("hiscore -3\nstart\nkey 37\n"));
  EXPECT_FALSE(player.Finished());
  player.Step(session_);
  EXPECT_TRUE(player.Finished());
  EXPECT_EQ(session_.Ticks(), 0);
  EXPECT_EQ(session_.State().hiscore, -3);
  EXPECT_EQ(Tank().x, 216);
}

}  // namespace
}  // namespace kv::test
