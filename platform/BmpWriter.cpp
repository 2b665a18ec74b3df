// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <fstream>

#include "platform/Bmp.h"
#include "platform/Errors.h"

namespace kv {

namespace {

// Lays out a complete BMP in memory, then writes it to disk in one go. The header is appended
// field by field, low byte first, so the order of the calls is the file's layout. Saving encodes
// before it opens the path, so a picture too large to encode throws while an existing file there
// is still untouched.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const Image& image) {
  const auto width = static_cast<std::size_t>(image.Width());
  const auto height = static_cast<std::size_t>(image.Height());
  // Rows are padded to a multiple of 4 bytes: width 3 needs 9 and takes 12, width 4 needs 12 and
  // gets no padding.
  const std::size_t stride = (width * 3 + 3) & ~std::size_t{3};
  const std::size_t dataSize = stride * height;
  // The size fields are 32 bits wide; no picture of this game comes near that.
  if (dataSize > 0xFFFFFFFFu - 54) throw WriteError("Bitmap image is too large to write");
  std::vector<std::uint8_t> out;
  out.reserve(54 + dataSize);
  out.push_back('B');
  out.push_back('M');
  PutLe(out, static_cast<std::uint32_t>(54 + dataSize), 4);
  PutLe(out, 0, 4);
  // Pixels start after the 14-byte file header and the 40-byte header that follows.
  PutLe(out, 54, 4);
  PutLe(out, 40, 4);
  PutLe(out, static_cast<std::uint32_t>(width), 4);
  // A positive height marks the rows as bottom-up; DecodeBmp takes a negative one as top-down.
  PutLe(out, static_cast<std::uint32_t>(height), 4);
  PutLe(out, 1, 2);
  PutLe(out, 24, 2);
  PutLe(out, 0, 4);  // BI_RGB
  PutLe(out, static_cast<std::uint32_t>(dataSize), 4);
  PutLe(out, 2835, 4);  // 72 dots per inch
  PutLe(out, 2835, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  // The rows go in bottom-up, each written in place; the padding stays zero.
  out.resize(54 + dataSize, 0);
  for (std::size_t n = 0; n < height; ++n) {
    const Rgb* row = image.Row(static_cast<int>(height - 1 - n));
    std::uint8_t* dst = out.data() + 54 + n * stride;
    for (std::size_t x = 0; x < width; ++x) {
      dst[3 * x] = BlueOf(row[x]);
      dst[3 * x + 1] = GreenOf(row[x]);
      dst[3 * x + 2] = RedOf(row[x]);
    }
  }
  return out;
}

void SaveBmp24(const Image& image, const std::string& path) {
  const std::vector<std::uint8_t> bytes = EncodeBmp24(image);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Closing flushes buffered bytes, so the single test below catches a failed open, write or
  // flush.
  file.close();
  if (!file) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    throw WriteError("Unable to write to " + (ec ? path : full.string()));
  }
}

}  // namespace kv
