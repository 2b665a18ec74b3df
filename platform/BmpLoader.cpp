// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <bit>
#include <filesystem>
#include <limits>
#include <new>
#include <stdexcept>
#include <system_error>

#include "platform/Bmp.h"
#include "platform/Errors.h"
#include "platform/RegularFile.h"

namespace kv {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kWindowsHeaderSize = 40;
constexpr std::uint32_t kOs2HeaderSize = 12;

enum class Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

// A run-length picture may be larger than its data, because end-of-line,
// delta and end-of-bitmap leave pixels black without spending a byte on them.
// A run paints at most 255 pixels for 2 bytes, so a picture whose rows are all
// painted needs a byte for every 128 pixels; we allow twice that. Pictures up
// to the tile sheet's own size (256 x 256) are accepted whatever their data.
// Anything larger is a header asking for memory its data never fills.
constexpr std::uint64_t kRleFreeArea = 256 * 256;
constexpr std::uint64_t kRlePixelsPerByte = 255;

// What a decoded picture may take: the loader's whole budget less the file's
// own bytes, which stay in memory while the picture is made, and a little for
// the decoder's tables.
constexpr std::uint64_t kDecoderHeadroom = 4 << 20;

// Makes the picture, or refuses one that would take more memory than a file of
// this size is allowed, before anything is allocated.
Image NewPicture(std::int64_t width, int height, std::size_t fileSize) {
  const std::uint64_t pictureBytes =
      static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * sizeof(Rgb);
  if (pictureBytes + fileSize + kDecoderHeadroom > BmpMemoryBudget(fileSize)) {
    throw InvalidGraphicError();
  }
  return Image(static_cast<int>(width), height);
}

// Reads little-endian fields from the file, and turns running off its end
// into the stream read error.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Size() const { return bytes_.size(); }
  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return bytes_.size() - pos_; }
  void Seek(std::size_t pos) { pos_ = std::min(pos, bytes_.size()); }

  // The next n bytes, which must be there.
  std::span<const std::uint8_t> Take(std::uint64_t n) {
    if (n > Remaining()) throw ReadError();
    const auto part = bytes_.subspan(pos_, static_cast<std::size_t>(n));
    pos_ += static_cast<std::size_t>(n);
    return part;
  }
  std::uint8_t U8() { return Take(1)[0]; }
  std::uint16_t U16() {
    const auto b = Take(2);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
  }
  std::uint32_t U32() {
    const auto b = Take(4);
    return std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) |
           (std::uint32_t{b[3]} << 24);
  }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// One colour channel of a 16- or 32-bit pixel: where its bits lie and how to
// widen them to 8 bits.
class Channel {
 public:
  explicit Channel(std::uint32_t mask) : mask_(mask) {
    if (mask == 0) return;
    shift_ = std::countr_zero(mask);
    bits_ = static_cast<int>(std::bit_width(mask >> shift_));
    if (bits_ >= 8) return;
    // Fewer than 8 bits: repeat the value's bits downwards, so the largest
    // value becomes 255 and zero stays zero.
    for (std::uint32_t v = 0; v < (1u << bits_); ++v) {
      std::uint32_t wide = 0;
      int filled = 0;
      for (; filled < 8; filled += bits_) wide = (wide << bits_) | v;
      widen_[v] = static_cast<std::uint8_t>(wide >> (filled - 8));
    }
  }

  std::uint32_t Of(std::uint32_t pixel) const {
    const std::uint32_t v = (pixel & mask_) >> shift_;
    return bits_ >= 8 ? (v >> (bits_ - 8)) & 0xFF : widen_[v];
  }

 private:
  std::uint32_t mask_;
  int shift_ = 0;
  int bits_ = 0;
  std::array<std::uint8_t, 128> widen_{};
};

struct Header {
  bool os2 = false;
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative for rows stored top row first
  int bitCount = 0;
  Compression compression = Compression::Rgb;
  std::uint32_t colorsUsed = 0;
  std::array<std::uint32_t, 3> masks{};  // red, green, blue
};

bool ValidForm(const Header& h) {
  switch (h.compression) {
    case Compression::Rgb:
      if (h.os2) return h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 24;
      return h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 16 ||
             h.bitCount == 24 || h.bitCount == 32;
    case Compression::Rle8:
      return !h.os2 && h.bitCount == 8;
    case Compression::Rle4:
      return !h.os2 && h.bitCount == 4;
    case Compression::BitFields:
      return !h.os2 && (h.bitCount == 16 || h.bitCount == 32);
  }
  return false;
}

Header ReadHeader(ByteReader& in) {
  const auto file = in.Take(kFileHeaderSize);
  if (file[0] != 'B' || file[1] != 'M') throw InvalidGraphicError();
  const std::uint32_t size = in.U32();
  Header h;
  if (size == kOs2HeaderSize) {
    h.os2 = true;
    h.width = in.U16();
    h.height = in.U16();
    in.U16();  // planes
    h.bitCount = in.U16();
    return h;
  }
  if (size != kWindowsHeaderSize) throw InvalidGraphicError();
  h.width = in.I32();
  h.height = in.I32();
  in.U16();  // planes
  h.bitCount = in.U16();
  const std::uint32_t compression = in.U32();
  if (compression > static_cast<std::uint32_t>(Compression::BitFields)) {
    throw InvalidGraphicError();
  }
  h.compression = static_cast<Compression>(compression);
  in.Take(12);  // image size and resolution, which the pixels do not need
  h.colorsUsed = in.U32();
  in.U32();  // important colours
  return h;
}

std::uint32_t FileDataOffset(std::span<const std::uint8_t> bytes) {
  return std::uint32_t{bytes[10]} | (std::uint32_t{bytes[11]} << 8) |
         (std::uint32_t{bytes[12]} << 16) | (std::uint32_t{bytes[13]} << 24);
}

// The colour table as picture pixels, always 256 entries long: entries the
// file does not give stay black, so any index a pixel holds is a valid position.
using Palette = std::array<Rgb, 256>;

Palette ReadPalette(ByteReader& in, const Header& h) {
  Palette palette;
  palette.fill(OpaquePixel(rgb::kBlack));
  std::uint64_t count = h.colorsUsed;
  if (h.os2 || count == 0) count = h.bitCount <= 8 ? (1u << h.bitCount) : 0;
  const std::uint64_t entrySize = h.os2 ? 3 : 4;
  const auto table = in.Take(count * entrySize);
  const std::size_t kept = static_cast<std::size_t>(std::min<std::uint64_t>(count, 256));
  for (std::size_t i = 0; i < kept; ++i) {
    const auto* e = table.data() + i * entrySize;
    palette[i] = OpaquePixel(MakeRgb(e[2], e[1], e[0]));
  }
  return palette;
}

// Maps the n-th row the file stores to the picture's row.
class RowOrder {
 public:
  explicit RowOrder(const Header& h)
      : height_(static_cast<int>(h.height < 0 ? -h.height : h.height)), topDown_(h.height < 0) {}
  int Height() const { return height_; }
  int operator()(int stored) const { return topDown_ ? stored : height_ - 1 - stored; }

 private:
  int height_;
  bool topDown_;
};

void DecodeIndexedRow(const std::uint8_t* src, Rgb* dst, int width, int bitCount,
                      const Palette& palette) {
  if (bitCount == 8) {
    for (int x = 0; x < width; ++x) dst[x] = palette[src[x]];
    return;
  }
  const int perByte = 8 / bitCount;
  const unsigned valueMask = (1u << bitCount) - 1;
  for (int x = 0; x < width; ++x) {
    const int shift = 8 - bitCount * (x % perByte + 1);
    dst[x] = palette[(src[x / perByte] >> shift) & valueMask];
  }
}

void DecodeRgb24Row(const std::uint8_t* src, Rgb* dst, int width) {
  for (int x = 0; x < width; ++x, src += 3) dst[x] = OpaquePixel(MakeRgb(src[2], src[1], src[0]));
}

struct ChannelSet {
  Channel red, green, blue;
};

void DecodeMaskedRow(const std::uint8_t* src, Rgb* dst, int width, int bitCount,
                     const ChannelSet& c) {
  const int step = bitCount / 8;
  for (int x = 0; x < width; ++x, src += step) {
    std::uint32_t v = std::uint32_t{src[0]} | (std::uint32_t{src[1]} << 8);
    if (step == 4) v |= (std::uint32_t{src[2]} << 16) | (std::uint32_t{src[3]} << 24);
    dst[x] = OpaquePixel((c.red.Of(v) << 16) | (c.green.Of(v) << 8) | c.blue.Of(v));
  }
}

ChannelSet MasksFor(const Header& h) {
  if (h.compression == Compression::BitFields) {
    return {Channel(h.masks[0]), Channel(h.masks[1]), Channel(h.masks[2])};
  }
  if (h.bitCount == 32) return {Channel(0xFF0000), Channel(0x00FF00), Channel(0x0000FF)};
  return {Channel(0x7C00), Channel(0x03E0), Channel(0x001F)};  // 5-5-5
}

Image DecodeUncompressed(ByteReader& in, const Header& h, const Palette& palette) {
  const RowOrder order(h);
  const auto width = static_cast<int>(h.width);
  const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * h.bitCount + 31) / 32) * 4;
  // Every row must be in the file before the picture is made, so a header
  // cannot ask for memory the file does not fill.
  if (stride > in.Remaining() / static_cast<std::uint64_t>(order.Height())) throw ReadError();
  const ChannelSet channels = MasksFor(h);
  Image image = NewPicture(width, order.Height(), in.Size());
  for (int stored = 0; stored < order.Height(); ++stored) {
    const std::uint8_t* src = in.Take(stride).data();
    Rgb* dst = image.Row(order(stored));
    if (h.bitCount <= 8) {
      DecodeIndexedRow(src, dst, width, h.bitCount, palette);
    } else if (h.bitCount == 24) {
      DecodeRgb24Row(src, dst, width);
    } else {
      DecodeMaskedRow(src, dst, width, h.bitCount, channels);
    }
  }
  return image;
}

// The pen of a run-length decoder: runs go right along the current stored
// row, end-of-line and delta move it down. Pixels past the row's end or the
// picture's last row are dropped.
class RlePen {
 public:
  RlePen(Image& image, const RowOrder& order) : image_(image), order_(order) {}

  bool Done() const { return row_ >= order_.Height(); }
  void NewLine() {
    x_ = 0;
    ++row_;
  }
  void Move(int dx, int dy) {
    x_ += std::min(dx, image_.Width() - x_);
    row_ += std::min(dy, order_.Height() - row_);
  }
  // Paints count pixels, asking colourOf(i) for the i-th one.
  template <typename ColourOf>
  void Run(int count, ColourOf colourOf) {
    const int n = std::min(count, image_.Width() - x_);
    if (n > 0 && !Done()) {
      Rgb* dst = image_.Row(order_(row_)) + x_;
      for (int i = 0; i < n; ++i) dst[i] = colourOf(i);
    }
    x_ += std::max(n, 0);
  }

 private:
  Image& image_;
  const RowOrder& order_;
  int x_ = 0;
  int row_ = 0;
};

// Both run-length forms share their escapes; they differ in how a run's
// pixels are packed (a byte each, or two to a byte, high nibble first).
void DecodeRle(ByteReader& in, const Header& h, const Palette& palette, Image& image) {
  const RowOrder order(h);
  RlePen pen(image, order);
  const bool nibbles = h.compression == Compression::Rle4;
  while (!pen.Done()) {
    const std::uint8_t count = in.U8();
    const std::uint8_t value = in.U8();
    if (count > 0) {
      const Rgb even = palette[nibbles ? value >> 4 : value];
      const Rgb odd = palette[nibbles ? value & 0x0F : value];
      pen.Run(count, [even, odd](int i) { return i % 2 == 0 ? even : odd; });
    } else if (value == 0) {
      pen.NewLine();
    } else if (value == 1) {
      return;
    } else if (value == 2) {
      const int dx = in.U8();
      const int dy = in.U8();
      pen.Move(dx, dy);
    } else {
      const std::size_t bytes = nibbles ? (value + 1u) / 2 : value;
      const std::uint8_t* src = in.Take((bytes + 1) & ~std::size_t{1}).data();  // 16-bit padding
      if (nibbles) {
        pen.Run(value, [src, &palette](int i) {
          return palette[i % 2 == 0 ? src[i / 2] >> 4 : src[i / 2] & 0x0F];
        });
      } else {
        pen.Run(value, [src, &palette](int i) { return palette[src[i]]; });
      }
    }
  }
}

Image DecodeRunLength(ByteReader& in, const Header& h, const Palette& palette) {
  const RowOrder order(h);
  const std::uint64_t area = static_cast<std::uint64_t>(h.width) * order.Height();
  if (area > std::max(kRleFreeArea, kRlePixelsPerByte * in.Remaining())) {
    throw InvalidGraphicError();
  }
  Image image = NewPicture(h.width, order.Height(), in.Size());
  DecodeRle(in, h, palette, image);
  return image;
}

// Checks the dimensions; false means the picture is empty.
bool HasPixels(const Header& h) {
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  if (h.width < 0 || h.width > kMax || h.height < -kMax || h.height > kMax) {
    throw InvalidGraphicError();
  }
  return h.width != 0 && h.height != 0;
}

Image DecodePicture(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return Image();
  ByteReader in(bytes);
  Header h = ReadHeader(in);
  if (!ValidForm(h)) throw InvalidGraphicError();
  if (!HasPixels(h)) return Image();
  if (h.compression == Compression::BitFields) h.masks = {in.U32(), in.U32(), in.U32()};
  const Palette palette = ReadPalette(in, h);
  // The file header's offset is trusted only when it points past the colour
  // table and into the file; otherwise the pixels follow the table.
  const std::uint32_t offset = FileDataOffset(bytes);
  if (offset >= in.Position() && offset <= bytes.size()) in.Seek(offset);
  const bool runLength = h.compression == Compression::Rle8 || h.compression == Compression::Rle4;
  return runLength ? DecodeRunLength(in, h, palette) : DecodeUncompressed(in, h, palette);
}

// The budget is checked before each large allocation; should the system still
// run short, the player sees the loader's own error, never the allocator's.
template <typename Step>
auto WithoutAllocatorErrors(Step step) {
  try {
    return step();
  } catch (const std::bad_alloc&) {
    throw InvalidGraphicError();
  } catch (const std::length_error&) {
    throw InvalidGraphicError();
  }
}

}  // namespace

std::uint64_t BmpMemoryBudget(std::size_t fileSize) {
  constexpr std::uint64_t kFloor = std::uint64_t{64} << 20;
  return std::max(kFloor, std::uint64_t{4} * fileSize);
}

Image DecodeBmp(std::span<const std::uint8_t> bytes) {
  return WithoutAllocatorErrors([bytes] { return DecodePicture(bytes); });
}

Image LoadBmp(const std::string& path) {
  const RegularFileRead file = WithoutAllocatorErrors([&path] { return ReadRegularFile(path); });
  if (!file.Ok()) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    throw FileOpenError("Cannot open file \"" + (ec ? path : full.string()) + "\". " +
                        file.problem);
  }
  return DecodeBmp(
      std::span(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()));
}

}  // namespace kv
