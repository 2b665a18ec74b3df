// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One axis of an analogue stick read as the two D-pad directions along it.
// A stick rests near its middle but seldom exactly there, and one held over to
// a side trembles: the inner quarter of its travel counts as the middle, a
// side is taken from half-way out, and it is let go only once the stick is
// back in the inner quarter. A stick that rests or trembles anywhere gives no
// releases; each time it is pushed out and let back in gives one.

#include <cstdint>

namespace kv {

enum class StickSide { Middle, Negative, Positive };

class StickAxis {
 public:
  // Takes the axis' new position (SDL's range, -32768 to 32767) and returns
  // the side it left, or Middle when it left none.
  StickSide Move(std::int32_t position);

 private:
  StickSide side_ = StickSide::Middle;
};

}  // namespace kv
