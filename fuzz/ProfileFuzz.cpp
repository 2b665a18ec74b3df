// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary settings-file bytes to the reader and the writer. The first
// four bytes choose the value written; the rest is the file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/ProfileFile.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::string Applied(std::string_view text, const kv::ProfileEdit& edit) {
  std::string result;
  for (std::string_view piece : edit.Pieces(text)) result += piece;
  return result;
}

void CheckWrite(std::string_view text, std::int32_t value) {
  const std::string decimal = std::to_string(value);
  const auto oldSpan = kv::FindProfileValue(text, "Score", "Hiscore");
  const kv::ProfileEdit edit = kv::PlanProfileWrite(text, "Score", "Hiscore", decimal);
  Check(edit.offset <= text.size() && edit.removed <= text.size() - edit.offset);
  if (oldSpan) {
    // An existing entry: exactly its value's bytes give way to the new value.
    Check(edit.offset == oldSpan->offset && edit.removed == oldSpan->length);
    Check(edit.inserted == decimal);
  } else {
    Check(edit.removed == 0);
    Check(edit.inserted.find("Hiscore=" + decimal) != std::string::npos);
    Check(edit.inserted.back() == '\n');
  }
  const std::string written = Applied(text, edit);
  const std::size_t tail = text.size() - edit.offset - edit.removed;
  Check(written.size() == edit.offset + edit.inserted.size() + tail);
  Check(std::string_view(written).substr(0, edit.offset) == text.substr(0, edit.offset));
  Check(std::string_view(written).substr(written.size() - tail) == text.substr(text.size() - tail));

  // Reading back, in another letter case, gives the value written, and a
  // second write of it changes nothing.
  Check(kv::ReadProfileString(written, "sCORE", "hISCORE") == decimal);
  Check(kv::ParseProfileInteger(kv::ReadProfileString(written, "Score", "Hiscore").value(), 0) ==
        value);
  const kv::ProfileEdit again = kv::PlanProfileWrite(written, "Score", "Hiscore", decimal);
  Check(Applied(written, again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::int32_t value = 0;
  if (size >= sizeof value) {
    std::memcpy(&value, data, sizeof value);
    data += sizeof value;
    size -= sizeof value;
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::string stored = kv::ReadProfileString(text, "Score", "Hiscore").value_or("");
  Check(stored.size() <= kv::kMaxProfileValue);
  // Either the text is a number, whatever the default, or the default comes back.
  const std::int32_t withZero = kv::ParseProfileInteger(stored, 0);
  const std::int32_t withOne = kv::ParseProfileInteger(stored, 1);
  Check(withZero == withOne || (withZero == 0 && withOne == 1));

  CheckWrite(text, value);
  return 0;
}
