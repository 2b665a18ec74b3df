#pragma once
// One headless game: the state, the host standing in for the game window, and
// the events that drive them, counted as the game would receive them.

#include <cstdint>
#include <optional>
#include <string>

#include "game/GameState.h"
#include "tools/sim/SimHost.h"

namespace kv::sim {

struct SessionSetup {
  std::optional<std::string> sheetFile;  // the working directory's Dax_K.bmp otherwise
  std::int32_t hiscore = 0;
  std::optional<std::string> scoreFile;
};

class Session {
 public:
  // Does what the game window's creation handler does. Throws whatever loading
  // the tile sheet throws, as the handler would.
  explicit Session(const SessionSetup& setup);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void Tick(std::int64_t count);
  void KeyUp(std::uint16_t key);
  void Start();

  // Writes the best score to the score file, as closing the game window does.
  // Throws WriteError; there must be a score file.
  void SaveHiscore() const;
  bool HasScoreFile() const { return scoreFile_.has_value(); }

  // 256 x 256 pictures of the sheet and the mask, and the frame's visible area.
  Image SheetPicture() const;
  Image MaskPicture() const;
  Image FramePicture() const;

  const GameState& State() const { return state_; }
  GameState& MutableState() { return state_; }
  const SimHost& Host() const { return host_; }
  SimHost& Host() { return host_; }
  std::int64_t Ticks() const { return ticks_; }

 private:
  void LoadSheet(const std::optional<std::string>& sheetFile);

  GameState state_;
  SimHost host_{state_};
  std::optional<std::string> scoreFile_;
  std::int64_t ticks_ = 0;
};

}  // namespace kv::sim
