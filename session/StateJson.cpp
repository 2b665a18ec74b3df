// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/StateJson.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace kv {

namespace {

// Keeps the fields in the order of the line, so "first" means first in it.
using Json = nlohmann::ordered_json;

// What the four numbers of an actor stand for, in WriteActors' order.
constexpr std::array<const char*, 4> kActorFields{"active", "kind", "x", "y"};

std::string FieldName(const std::string& parent, const std::string& key) {
  return parent.empty() ? key : parent + "." + key;
}

std::string ElementName(const std::string& parent, std::size_t index) {
  if (parent.starts_with("actors[") && index < kActorFields.size()) {
    return parent + "." + kActorFields[index];
  }
  return parent + "[" + std::to_string(index) + "]";
}

std::optional<std::string> Difference(const Json& expected, const Json& actual,
                                      const std::string& name) {
  if (expected.is_object() && actual.is_object()) {
    for (const auto& [key, value] : expected.items()) {
      if (!actual.contains(key)) return FieldName(name, key);
      if (auto inner = Difference(value, actual.at(key), FieldName(name, key))) return inner;
    }
    for (const auto& [key, value] : actual.items()) {
      if (!expected.contains(key)) return FieldName(name, key);
    }
    return std::nullopt;
  }
  if (expected.is_array() && actual.is_array()) {
    const std::size_t common = std::min(expected.size(), actual.size());
    for (std::size_t i = 0; i < common; ++i) {
      if (auto inner = Difference(expected[i], actual[i], ElementName(name, i))) return inner;
    }
    if (expected.size() != actual.size()) return ElementName(name, common);
    return std::nullopt;
  }
  if (expected != actual) return name;
  return std::nullopt;
}

}  // namespace

std::string StateJson(const GameSession& session) {
  return StateJson(session.State(), session.Captions(), session.Ticks(), session.Beeps());
}

std::string StateJson(const GameState& state, const WindowCaptions& captions, std::int64_t ticks,
                      std::int64_t beeps) {
  Json actors = Json::array();
  for (const Actor& a : state.actors) {
    actors.push_back({int{a.active}, static_cast<int>(a.kind), a.x, a.y});
  }
  const Json line = {
      {"ticks", ticks},
      {"rng", state.rng.state},
      {"stage", int{state.stage}},
      {"score", state.score},
      {"hiscore", state.hiscore},
      {"playing", state.playing},
      {"actors", std::move(actors)},
      {"score_text", captions.score},
      {"hiscore_text", captions.hiscore},
      {"stage_text", captions.stage},
      {"game_over_visible", captions.gameOverVisibility == Visibility::Shown},
      {"beeps", beeps},
  };
  // Compact, UTF-8 as it is. The captions are the game's own digits, so the
  // only escaping dump() could differ in from earlier lines (short forms such
  // as \n for control characters) never comes up; a byte that is not UTF-8
  // is replaced rather than thrown on.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string FirstDifference(const std::string& expected, const std::string& actual) {
  constexpr const char* kWholeLine = "the whole line";
  const Json expectedJson = Json::parse(expected, nullptr, /*allow_exceptions=*/false);
  const Json actualJson = Json::parse(actual, nullptr, /*allow_exceptions=*/false);
  if (!expectedJson.is_object() || !actualJson.is_object()) return kWholeLine;
  return Difference(expectedJson, actualJson, "").value_or(kWholeLine);
}

}  // namespace kv
