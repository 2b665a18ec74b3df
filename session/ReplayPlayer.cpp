// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/ReplayPlayer.h"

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
      session.KeyUp(static_cast<std::uint16_t>(command.number));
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

void ReplayPlayer::Step(GameSession& session) {
  RunUpToTick(session);
  if (Finished()) return;
  session.Tick();
  ++ticksRun_;
  RunUpToTick(session);
}

void ReplayPlayer::RunUpToTick(GameSession& session) {
  for (; next_ < commands_.size(); ++next_, ticksRun_ = 0) {
    const Command& command = commands_[next_];
    if (command.kind == CommandKind::Tick) {
      if (ticksRun_ < command.number) return;
    } else {
      PlayCommand(command, session);
    }
  }
}

}  // namespace kv
