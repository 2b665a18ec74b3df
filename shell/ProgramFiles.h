#pragma once
// The one place where the program decides where its files are.

#include "session/SessionSetup.h"

namespace kv {

// The program's own places: the tile sheet in the current working directory,
// the score file beside the executable.
SessionSetup ProgramFiles();

}  // namespace kv
