// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/ReplayPlayer.h"

#include <utility>

namespace kv {

bool PlayCommand(const Command& command, GameSession& session) {
  switch (command.kind) {
    case CommandKind::Hiscore:
      // In place of the best score that creation loaded.
      session.MutableState().hiscore = static_cast<std::int32_t>(command.number);
      return true;
    case CommandKind::Rng:
      // The generator as it stood at the recording's start, in place of the
      // one creation left: a round recorded after others begins there.
      session.MutableState().rng.state = static_cast<std::uint32_t>(command.number);
      return true;
    case CommandKind::Tick:
      // Runs the whole count at once; ReplayPlayer keeps tick commands to itself and paces them
      // through Step.
      for (std::int64_t i = 0; i < command.number; ++i) session.Tick();
      return true;
    case CommandKind::Key:
      session.HandleKeyRelease(static_cast<std::uint16_t>(command.number));
      return true;
    case CommandKind::Start:
      session.Start();
      return true;
    case CommandKind::State:
    case CommandKind::Save:
    case CommandKind::Sheet:
    case CommandKind::Mask:
    case CommandKind::Frame:
      return false;
  }
  return false;
}

ReplayPlayer::ReplayPlayer(std::unique_ptr<ScriptReader> reader) : reader_(std::move(reader)) {
  // The limit counts lines, not commands, so a pass that yields no command still moves towards it.
  while (reader_->Lines() < kReadAhead && !reader_->Ended()) {
    if (std::optional<Command> command = reader_->Next(kReadAhead - reader_->Lines())) {
      ahead_.push_back(std::move(*command));
    }
  }
}

// No command means either that the budget is spent or that the script has ended; Finished tells
// the two apart.
std::optional<Command> ReplayPlayer::Fetch(std::int64_t& lineBudget) {
  if (lineBudget <= 0) return std::nullopt;
  if (!ahead_.empty()) {
    // A command read ahead costs one line, while one read now costs as many lines as the reader
    // went through to reach it.
    --lineBudget;
    Command command = std::move(ahead_.front());
    ahead_.pop_front();
    return command;
  }
  const LineNumber before = reader_->Lines();
  std::optional<Command> command = reader_->Next(lineBudget);
  lineBudget -= reader_->Lines() - before;
  return command;
}

// A tick command partly run stays in current_, so the replay is not finished while ticks of it
// remain.
bool ReplayPlayer::Finished() const { return !current_ && ahead_.empty() && reader_->Ended(); }

void ReplayPlayer::Step(GameSession& session) {
  std::int64_t lineBudget = kLinesPerStep;
  // Both calls draw on one budget. With "tick 2", the first step ticks once and stops at the same
  // command; the second ticks again, drops it and runs what follows.
  if (!RunUpToTick(session, lineBudget)) return;
  session.Tick();
  ++ticksRun_;
  RunUpToTick(session, lineBudget);
}

bool ReplayPlayer::RunUpToTick(GameSession& session, std::int64_t& lineBudget) {
  for (;;) {
    if (!current_) {
      current_ = Fetch(lineBudget);
      ticksRun_ = 0;
      if (!current_) return false;
    }
    if (current_->kind == CommandKind::Tick) {
      // A "tick 0" fails this at once and is dropped without a tick.
      if (ticksRun_ < current_->number) return true;
    } else {
      // The result is ignored on purpose: false only marks a command that writes something out,
      // which a replay passes over.
      PlayCommand(*current_, session);
    }
    current_.reset();
  }
}

}  // namespace kv
