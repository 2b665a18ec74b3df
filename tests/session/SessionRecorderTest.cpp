// SPDX-License-Identifier: GPL-3.0-or-later
// Recordings: what the recorder writes and when it flushes, how a session
// records what reaches its rules, and that a recording played again, all at
// once or a tick at a time, ends in the state it recorded.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "session/GameSession.h"
#include "session/ReplayPlayer.h"
#include "session/SessionRecorder.h"
#include "session/StateJson.h"
#include "session/WholeScript.h"
#include "tests/MemorySink.h"
#include "tests/TestSheet.h"
#include "tests/session/ErrorListHost.h"
#include "tests/session/ReplayOf.h"

namespace kv::test {
namespace {

SessionSetup SetupStartingFrom(std::int32_t hiscore) {
  return SessionSetup{kTestSheet, std::nullopt, hiscore};
}

TEST(SessionRecorderTest, WritesRunsOfTicksBetweenKeysAndStartsThenTheExpectedState) {
  MemoryRecording recording;
  SessionRecorder recorder(std::make_unique<MemorySink>(recording));
  recorder.Begin(-20);
  for (int i = 0; i < 3; ++i) recorder.Tick();
  recorder.HandleKeyRelease(38);
  recorder.HandleKeyRelease(65535);
  recorder.Start();
  recorder.Tick();
  recorder.Tick();
  recorder.Finish("{\"ticks\":5}");
  EXPECT_EQ(recording.written,
            "hiscore -20\ntick 3\nkey 38\nkey 65535\nstart\ntick 2\n"
            "# expect: {\"ticks\":5}\nstate\n");
  EXPECT_EQ(recording.flushed, recording.written);
}

// A crash loses at most the ticks since the last flush, one second's worth,
// and whatever came between them.
TEST(SessionRecorderTest, FlushesTheFirstLineAtOnceThenEveryFiftyTicks) {
  MemoryRecording recording;
  SessionRecorder recorder(std::make_unique<MemorySink>(recording));
  recorder.Begin(0);
  EXPECT_EQ(recording.flushed, "hiscore 0\n");
  for (int i = 0; i < 30; ++i) recorder.Tick();
  recorder.HandleKeyRelease(37);
  for (int i = 0; i < 19; ++i) recorder.Tick();
  EXPECT_EQ(recording.flushed, "hiscore 0\n");
  recorder.Tick();
  EXPECT_EQ(recording.flushed, "hiscore 0\ntick 30\nkey 37\ntick 20\n");
  for (int i = 0; i < 120; ++i) recorder.Tick();
  EXPECT_EQ(recording.flushed, "hiscore 0\ntick 30\nkey 37\ntick 20\ntick 50\ntick 50\n");
}

TEST(SessionRecordingTest, RecordsFromTheLoadedBestScoreWhatReachesTheRulesUntilTheClose) {
  ErrorListHost host;
  GameSession session(SetupStartingFrom(350), host);
  session.Create();
  MemoryRecording recording;
  session.Record(std::make_unique<MemorySink>(recording));
  session.Tick();
  session.Start();
  session.HandleKeyRelease(38);
  session.Tick();
  const std::string finalState = StateJson(session);
  session.Close();
  // Nothing reaches the rules after the close, so nothing is recorded.
  session.Tick();
  session.HandleKeyRelease(38);
  EXPECT_EQ(recording.written,
            "hiscore 350\ntick 1\nstart\nkey 38\ntick 1\n# expect: " + finalState + "\nstate\n");
  EXPECT_TRUE(host.errors.empty());
}

// The window's error box runs an event loop in which ticks go on; they must
// reach the rules and open no second box.
TEST(SessionRecordingTest, FailedWriteIsShownOnceAndTheGameGoesOnWithoutRecording) {
  ErrorListHost host;
  GameSession session(SetupStartingFrom(0), host);
  session.Create();
  MemoryRecording recording;
  recording.failingWrite = 3;  // the first tick line, after "hiscore" and "start"
  session.Record(std::make_unique<MemorySink>(recording));
  session.Start();
  host.whileErrorShows = [&session] {
    for (int i = 0; i < 60; ++i) session.Tick();
  };
  for (int i = 0; i < 100; ++i) session.Tick();
  session.Close();
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Unable to write to /full/disk/session.sim");
  EXPECT_EQ(session.Ticks(), 160);
  EXPECT_EQ(recording.written, "hiscore 0\nstart\n");
  EXPECT_EQ(session.Status(), Outcome::Done);
}

TEST(SessionRecordingTest, UnwritableRecordingIsReportedBeforeTheFirstTick) {
  ErrorListHost host;
  GameSession session(SetupStartingFrom(0), host);
  session.Create();
  MemoryRecording recording;
  recording.failingWrite = 1;
  session.Record(std::make_unique<MemorySink>(recording));
  EXPECT_EQ(host.errors.size(), 1u);
  // The game goes on unrecorded, with no second error.
  for (int i = 0; i < 3 * SessionRecorder::kTicksPerFlush; ++i) session.Tick();
  session.Close();
  EXPECT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(recording.written, "");
}

// Many ticks, the arrow keys (Up most often, to reach the far bank), other
// keys now and then, and a START once in a while.
void PlayRandomly(GameSession& session, std::mt19937& random, int events) {
  const std::uint16_t keys[] = {38, 38, 38, 38, 37, 39, 40, 65};
  std::uniform_int_distribution<int> kind(0, 99);
  std::uniform_int_distribution<std::size_t> key(0, std::size(keys) - 1);
  for (int i = 0; i < events; ++i) {
    const int roll = kind(random);
    if (roll < 60) {
      session.Tick();
    } else if (roll < 99) {
      session.HandleKeyRelease(keys[key(random)]);
    } else {
      session.Start();
    }
  }
}

std::string StateWhenPlayedAtOnce(const std::vector<Command>& commands) {
  ErrorListHost host;
  GameSession session(SetupStartingFrom(0), host);
  session.Create();
  for (const Command& command : commands) PlayCommand(command, session);
  return StateJson(session);
}

std::string StateWhenReplayedStepByStep(const std::string& recording) {
  ErrorListHost host;
  GameSession session(SetupStartingFrom(0), host);
  session.Create();
  ReplayPlayer player = ReplayOf(recording);
  while (!player.Finished()) player.Step(session);
  return StateJson(session);
}

TEST(RecordingRoundTripTest, ReplaysEndInTheRecordedStateAllAtOnceAndTickByTick) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    MemoryRecording recording;
    ErrorListHost host;
    GameSession session(SetupStartingFrom(120), host);
    session.Create();
    session.Record(std::make_unique<MemorySink>(recording));
    std::mt19937 random(seed);
    PlayRandomly(session, random, 4000);
    session.Close();

    std::istringstream text(recording.written);
    const WholeScript script = ReadWholeScript(text);
    ASSERT_FALSE(script.error) << Describe(*script.error);
    ASSERT_TRUE(script.expectedState);
    EXPECT_EQ(StateWhenPlayedAtOnce(script.commands), *script.expectedState);
    EXPECT_EQ(StateWhenReplayedStepByStep(recording.written), *script.expectedState);
  }
}

}  // namespace
}  // namespace kv::test
