// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary settings-file bytes to the reader and the writer. The first
// four bytes choose the value written; the rest is the file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/IniFile.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::string Applied(std::string_view text, const kv::IniEdit& edit) {
  std::string result;
  for (std::string_view piece : edit.Pieces(text)) result += piece;
  return result;
}

void CheckWrite(std::string_view text, std::int32_t value) {
  const std::string decimal = std::to_string(value);
  const auto oldSpan = kv::FindIniValue(text, "Score", "Hiscore");
  const kv::IniEdit edit = kv::PlanIniWrite(text, "Score", "Hiscore", decimal);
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
  Check(kv::ReadIniString(written, "sCORE", "hISCORE") == decimal);
  Check(kv::ParseIniInteger(kv::ReadIniString(written, "Score", "Hiscore").value(), 0) == value);
  const kv::IniEdit again = kv::PlanIniWrite(written, "Score", "Hiscore", decimal);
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

  const std::string stored = kv::ReadIniString(text, "Score", "Hiscore").value_or("");
  Check(stored.size() <= kv::kMaxIniValue);
  // Either the text is a number, whatever the default, or the default comes back.
  const std::int32_t withZero = kv::ParseIniInteger(stored, 0);
  const std::int32_t withOne = kv::ParseIniInteger(stored, 1);
  Check(withZero == withOne || (withZero == 0 && withOne == 1));

  CheckWrite(text, value);
  return 0;
}
