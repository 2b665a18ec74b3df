// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the BMP decoder. The three errors a bad file may
// raise are expected; any other exception, crash, hang or out-of-bounds access
// is a finding.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Bmp.h"
#include "platform/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    kv::DecodeBmp(std::span<const std::uint8_t>(data, size));
  } catch (const kv::InvalidGraphicError&) {
  } catch (const kv::ReadError&) {
  } catch (const kv::FileOpenError&) {
  }
  return 0;
}
