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
    case CommandKind::Tick:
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

ReplayPlayer::ReplayPlayer(std::vector<Command> commands) : commands_(std::move(commands)) {
  current_ = Fetch();
}

ReplayPlayer::ReplayPlayer(std::unique_ptr<ScriptReader> reader) : reader_(std::move(reader)) {
  while (ahead_.size() < kReadAhead) {
    std::optional<Command> command = reader_->Next();
    if (!command) break;
    ahead_.push_back(std::move(*command));
  }
  current_ = Fetch();
}

std::optional<Command> ReplayPlayer::Fetch() {
  if (!ahead_.empty()) {
    Command command = std::move(ahead_.front());
    ahead_.pop_front();
    return command;
  }
  if (reader_) return reader_->Next();
  if (next_ == commands_.size()) return std::nullopt;
  return commands_[next_++];
}

std::optional<ScriptError> ReplayPlayer::Error() const {
  return reader_ ? reader_->Error() : std::nullopt;
}

void ReplayPlayer::Step(GameSession& session) {
  RunUpToTick(session);
  if (Finished()) return;
  session.Tick();
  ++ticksRun_;
  RunUpToTick(session);
}

void ReplayPlayer::RunUpToTick(GameSession& session) {
  for (; current_; current_ = Fetch(), ticksRun_ = 0) {
    if (current_->kind == CommandKind::Tick) {
      if (ticksRun_ < current_->number) return;
    } else {
      PlayCommand(*current_, session);
    }
  }
}

}  // namespace kv
