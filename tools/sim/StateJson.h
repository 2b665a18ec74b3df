#pragma once
// The one-line JSON that the "state" command prints.

#include <string>

#include "tools/sim/Session.h"

namespace kv::sim {

std::string JsonString(const std::string& text);  // quoted and escaped
std::string StateJson(const Session& session);

}  // namespace kv::sim
