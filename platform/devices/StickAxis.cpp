// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/devices/StickAxis.h"

namespace kv {

namespace {

constexpr std::int32_t kTakenFrom = 16384;  // half-way out
constexpr std::int32_t kHeldBeyond = 8192;  // a quarter out

}  // namespace

StickSide StickAxis::Move(std::int32_t position) {
  const StickSide held = side_;
  if ((held == StickSide::Positive && position > kHeldBeyond) ||
      (held == StickSide::Negative && position < -kHeldBeyond)) {
    return StickSide::Middle;
  }
  // A stick swung from one side to the other between two readings lets go of
  // the first and takes the second.
  side_ = position >= kTakenFrom    ? StickSide::Positive
          : position <= -kTakenFrom ? StickSide::Negative
                                    : StickSide::Middle;
  return held == side_ ? StickSide::Middle : held;
}

}  // namespace kv
