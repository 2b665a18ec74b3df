// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/StateJson.h"

#include <cstdio>
#include <sstream>

namespace kv {

namespace {

const char* Bool(bool value) { return value ? "true" : "false"; }

void WriteActors(std::ostringstream& out, const ActorTable& actors) {
  out << "[";
  for (std::size_t slot = 0; slot < actors.size(); ++slot) {
    const Actor& a = actors[slot];
    if (slot > 0) out << ",";
    out << "[" << int{a.active} << "," << static_cast<int>(a.kind) << "," << a.x << "," << a.y
        << "]";
  }
  out << "]";
}

}  // namespace

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string StateJson(const GameSession& session) {
  const GameState& state = session.State();
  const WindowCaptions& captions = session.Captions();
  std::ostringstream out;
  out << "{\"ticks\":" << session.Ticks() << ",\"rng\":" << state.rng.state
      << ",\"stage\":" << int{state.stage} << ",\"score\":" << state.score
      << ",\"hiscore\":" << state.hiscore << ",\"playing\":" << Bool(state.playing)
      << ",\"actors\":";
  WriteActors(out, state.actors);
  out << ",\"score_text\":" << JsonString(captions.score)
      << ",\"hiscore_text\":" << JsonString(captions.hiscore)
      << ",\"stage_text\":" << JsonString(captions.stage)
      << ",\"game_over_visible\":" << Bool(captions.gameOverVisibility == Visibility::Shown)
      << ",\"beeps\":" << session.Beeps() << "}";
  return out.str();
}

}  // namespace kv
