// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Bmp.h"
#include "platform/Errors.h"
#include "tests/SpecialFiles.h"
#include "tests/TempFolder.h"

namespace kv {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low `bytes` bytes of value, lowest first, so 0x102030 in three bytes becomes 30 20
// 10. A negative argument arrives as its two's complement, and a two-byte field simply loses the
// upper half. `bytes` must not exceed 4, the width of value.
void PutLe(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Decides the header layout in Write: Windows has a 40-byte header and 4-byte colour entries, Os2
// a 12-byte header with 16-bit width and height and 3-byte entries.
enum class Form { Windows, Os2 };

// Everything a test file needs said about itself; the writer works out the
// offsets and sizes unless a case overrides them to lie.
struct BmpFile {
  // The cases use designated initialisers, which must follow the order of these members.
  Form form = Form::Windows;
  std::int32_t width = 0;
  // Negative for a picture stored top row first; otherwise the bottom row comes first in pixels.
  std::int32_t height = 0;
  int bitCount = 24;
  std::uint32_t compression = 0;
  // Written as it stands and never derived from palette, so a case can claim more colours than it
  // supplies. Zero goes with a full table for the bit depth, such as 16 entries at four bits.
  std::uint32_t colorsUsed = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint32_t> masks;
  Bytes pixels;
  std::optional<std::uint32_t> dataOffset;
  std::optional<std::uint32_t> headerSize;
  const char* signature = "BM";
  Bytes gap;  // bytes between the colour table and the pixels
};

// Lays the parts out in file order: 14-byte file header, info header, masks, colour table, gap,
// pixels. Nothing is validated, since BadCases needs broken files too.
Bytes Write(const BmpFile& f) {
  const std::uint32_t headerSize = f.headerSize.value_or(f.form == Form::Os2 ? 12 : 40);
  const std::uint32_t entry = f.form == Form::Os2 ? 3 : 4;
  // Where the colour table ends: 14 + 40 = 54 for a plain 24-bit file, or 62 with a table of two
  // 4-byte colours.
  const auto tableEnd =
      static_cast<std::uint32_t>(14 + headerSize + 4 * f.masks.size() + entry * f.palette.size());
  // An override replaces the offset in the header only; the pixels still go right after the gap.
  // With four gap bytes and no override a 24-bit file gets 58.
  const auto offset = f.dataOffset.value_or(tableEnd + static_cast<std::uint32_t>(f.gap.size()));
  Bytes out{static_cast<std::uint8_t>(f.signature[0]), static_cast<std::uint8_t>(f.signature[1])};
  PutLe(out, static_cast<std::uint32_t>(tableEnd + f.gap.size() + f.pixels.size()), 4);
  PutLe(out, 0, 4);
  PutLe(out, offset, 4);
  PutLe(out, headerSize, 4);
  if (f.form == Form::Os2) {
    PutLe(out, f.width, 2);
    PutLe(out, f.height, 2);
    PutLe(out, 1, 2);
    PutLe(out, f.bitCount, 2);
  } else {
    PutLe(out, f.width, 4);
    PutLe(out, f.height, 4);
    PutLe(out, 1, 2);
    PutLe(out, f.bitCount, 2);
    PutLe(out, f.compression, 4);
    PutLe(out, static_cast<std::uint32_t>(f.pixels.size()), 4);
    PutLe(out, 2835, 4);
    PutLe(out, 2835, 4);
    PutLe(out, f.colorsUsed, 4);
    PutLe(out, 0, 4);
    // At this point out holds 54 bytes, so the usual header size of 40 changes nothing, while 108
    // pads to 122. A size below 40 would cut off fields already written.
    out.resize(14 + headerSize, 0);  // a longer header reads as zeros
  }
  for (std::uint32_t m : f.masks) PutLe(out, m, 4);
  for (Rgb c : f.palette) PutLe(out, c, entry);  // B, G, R (, 0)
  out.insert(out.end(), f.gap.begin(), f.gap.end());
  out.insert(out.end(), f.pixels.begin(), f.pixels.end());
  return out;
}

// Takes the colours as the eye reads them, left to right and top row first, whatever order the
// file stores its rows in. The list needs width * height entries; pixel (x, y) is entry y * width
// + x.
Image Picture(int width, int height, const std::vector<Rgb>& topRowFirst) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.SetPixel(x, y, topRowFirst[y * width + x]);
  }
  return image;
}

constexpr Rgb kK = rgb::kBlack;  // a pixel no data reached
constexpr Rgb kR = 0xFF0000;
constexpr Rgb kG = 0x00FF00;
constexpr Rgb kB = 0x0000FF;
constexpr Rgb kW = rgb::kWhite;
// Its three channels all differ, so a decoder that swaps red and blue gives a visibly different
// value.
constexpr Rgb kDim = 0x102030;
// Index 0 is kDim and not black, so a pixel painted with index 0 can be told from one that no data
// reached.
const std::vector<Rgb> kFour = {kDim, kR, kG, kB};

// The file is kept as a description and encoded in the test body; expected is built by hand, never
// by the decoder.
struct GoodCase {
  const char* name;
  BmpFile file;
  Image expected;
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const GoodCase& c, std::ostream* out) { *out << c.name; }
};

// An 8-bit run-length file. A pair of count and index paints a run; a zero count introduces an
// escape: 0 ends the line, 1 ends the bitmap, 2 moves by the next two bytes, and 3 or more copies
// that many indexes, padded to an even length. In the 4 x 3 case the absolute run leaves x at 3 in
// the middle row, the delta 0, 1 goes up to the top row, and the single green lands at x 3 there.
BmpFile Rle8(int width, int height, Bytes data) {
  return {.width = width,
          .height = height,
          .bitCount = 8,
          .compression = 1,
          .colorsUsed = 4,
          .palette = kFour,
          .pixels = std::move(data)};
}

// As Rle8, but each data byte holds two indexes, the high half first, and a run alternates between
// them: 5, 0x12 paints red, green, red, green, red. An absolute run of three takes two bytes, 0x31
// 0x20, and its last half byte is unused.
BmpFile Rle4(int width, int height, Bytes data) {
  return {.width = width,
          .height = height,
          .bitCount = 4,
          .compression = 2,
          .colorsUsed = 4,
          .palette = kFour,
          .pixels = std::move(data)};
}

// Pixel data is written out by hand, each uncompressed row padded to four bytes. In the one-bit
// case 0xA0 is 101 and gives the bottom row white, dim, white; 0x60 is 011 and gives the top row
// dim, white, white. In the second pixel of the wide and narrow masks, 0x00400014, red is 4 of ten
// bits and drops to 1, green is 010 and repeats to 01001001, or 0x49, and blue is 100 and repeats
// to 10010010, or 0x92.
std::vector<GoodCase> GoodCases() {
  return {
      {"OneBitPaddedRows",
       {.width = 3,
        .height = 2,
        .bitCount = 1,
        .palette = {kDim, kW},
        .pixels = {0xA0, 0, 0, 0, 0x60, 0, 0, 0}},
       Picture(3, 2, {kDim, kW, kW, kW, kDim, kW})},
      {"FourBitFullTable",
       {.width = 3,
        .height = 1,
        .bitCount = 4,
        .palette = {kDim, kR, kG, kB, kW, kW, kW, kW, kW, kW, kW, kW, kW, kW, kW, kW},
        .pixels = {0x12, 0x30, 0, 0}},
       Picture(3, 1, {kR, kG, kB})},
      {"FourBitIndexPastShortTableIsBlack",
       {.width = 3,
        .height = 1,
        .bitCount = 4,
        .colorsUsed = 2,
        .palette = {kR, kG},
        .pixels = {0x01, 0x90, 0, 0}},
       Picture(3, 1, {kR, kG, kK})},
      {"EightBitTopDown",
       {.width = 2,
        .height = -2,
        .bitCount = 8,
        .colorsUsed = 4,
        .palette = kFour,
        .pixels = {1, 2, 0, 0, 3, 200, 0, 0}},
       Picture(2, 2, {kR, kG, kB, kK})},
      {"EightBitTableLongerThan256",
       {.width = 1,
        .height = 1,
        .bitCount = 8,
        .colorsUsed = 300,
        .palette = std::vector<Rgb>(300, kG),
        .pixels = {255, 0, 0, 0}},
       Picture(1, 1, {kG})},
      {"Os2OneBit",
       {.form = Form::Os2,
        .width = 2,
        .height = 1,
        .bitCount = 1,
        .palette = {kR, kB},
        .pixels = {0x40, 0, 0, 0}},
       Picture(2, 1, {kR, kB})},
      {"Os2FourBit",
       {.form = Form::Os2,
        .width = 2,
        .height = 2,
        .bitCount = 4,
        .palette = {kDim, kR, kG, kB, kW, kW, kW, kW, kW, kW, kW, kW, kW, kW, kW, kW},
        .pixels = {0x12, 0, 0, 0, 0x34, 0, 0, 0}},
       Picture(2, 2, {kB, kW, kR, kG})},
      {"Os2EightBit",
       {.form = Form::Os2,
        .width = 1,
        .height = 1,
        .bitCount = 8,
        .palette =
            [] {
              // The 12-byte header has no colour count, so all 256 entries must be present. Only
              // entry 7 is not black: reading the table with 4-byte entries would miss it.
              std::vector<Rgb> table(256, kK);
              table[7] = kDim;
              return table;
            }(),
        .pixels = {7, 0, 0, 0}},
       Picture(1, 1, {kDim})},
      {"Os2TwentyFourBit",
       {.form = Form::Os2, .width = 1, .height = 2, .pixels = {0x30, 0x20, 0x10, 0, 1, 2, 3, 0}},
       Picture(1, 2, {0x030201, kDim})},
      {"SixteenBitDefaultFiveFiveFive",
       {.width = 4,
        .height = 1,
        .bitCount = 16,
        .pixels = {0xFF, 0x7F, 0x00, 0x7C, 0x10, 0x00, 0x00, 0x80}},
       // 0x7FFF is white; a lone top bit of five widens to 0x84; bit 15 is unused.
       Picture(4, 1, {kW, kR, 0x000084, kK})},
      {"SixteenBitFiveSixFiveMasks",
       {.width = 3,
        .height = 1,
        .bitCount = 16,
        .compression = 3,
        .masks = {0xF800, 0x07E0, 0x001F},
        .pixels = {0xFF, 0xFF, 0x20, 0x00, 0x00, 0xF8, 0, 0}},
       Picture(3, 1, {kW, 0x000400, kR})},
      {"TwentyFourBitPaddedBottomUp",
       {.width = 3, .height = 2, .pixels = {0,    0,    0xFF, 0, 0xFF, 0,    0xFF, 0,
                                            0,    0,    0,    0, 0x30, 0x20, 0x10, 0xFF,
                                            0xFF, 0xFF, 0,    0, 0,    0,    0,    0}},
       Picture(3, 2, {kDim, kW, kK, kR, kG, kB})},
      {"TwentyFourBitTopDown",
       {.width = 1, .height = -2, .pixels = {0, 0, 0xFF, 0, 0xFF, 0, 0, 0}},
       Picture(1, 2, {kR, kB})},
      {"TwentyFourBitSkipsOptionalTable",
       {.width = 1, .height = 1, .colorsUsed = 2, .palette = {kR, kG}, .pixels = {0xFF, 0, 0, 0}},
       Picture(1, 1, {kB})},
      {"ThirtyTwoBitIgnoresTopByte",
       {.width = 2, .height = 1, .bitCount = 32, .pixels = {0x30, 0x20, 0x10, 0xAB, 0, 0, 0xFF, 0}},
       Picture(2, 1, {kDim, kR})},
      {"ThirtyTwoBitWideAndNarrowMasks",
       {.width = 2,
        .height = 1,
        .bitCount = 32,
        .compression = 3,
        .masks = {0x3FF00000, 0x00000038, 0x00000007},
        // Ten red bits keep their top eight; three-bit channels repeat their bits.
        .pixels = {0x3F, 0x00, 0xF0, 0x3F, 0x14, 0x00, 0x40, 0x00}},
       Picture(2, 1, {kW, 0x014992})},
      {"DataAtFileHeaderOffset",
       {.width = 1, .height = 1, .pixels = {0, 0xFF, 0, 0}, .gap = {0xEE, 0xEE, 0xEE, 0xEE}},
       Picture(1, 1, {kG})},
      {"OffsetPastEndMeansAfterTable",
       {.width = 1, .height = 1, .pixels = {0, 0xFF, 0, 0}, .dataOffset = 0xFFFFFF},
       Picture(1, 1, {kG})},
      {"OffsetInsideHeaderMeansAfterTable",
       {.width = 1,
        .height = 1,
        .bitCount = 8,
        .colorsUsed = 1,
        .palette = {kB},
        .pixels = {0, 0, 0, 0},
        .dataOffset = 20},
       Picture(1, 1, {kB})},
      {"Rle8RunsAbsoluteDeltaEolEob",
       Rle8(4, 3,
            {3, 1, 0, 0,        // three reds, end of line
             0, 3, 2, 1, 3, 0,  // absolute green red blue, padded
             0, 2, 0, 1,        // delta down one row
             1, 2, 0, 1}),      // one green at x 3, end of bitmap
       Picture(4, 3, {kK, kK, kK, kG, kG, kR, kB, kK, kR, kR, kR, kK})},
      {"Rle8ClipsRunsAtRowAndImageEnd",
       Rle8(2, 2,
            {5, 1, 0, 0,        // five reds into a row of two
             0, 3, 2, 3, 1, 0,  // absolute run of three into two
             0, 2, 9, 9}),      // delta far past the picture ends it
       Picture(2, 2, {kG, kB, kR, kR})},
      {"Rle8TopDown",
       [] {
         // The negative height makes the first encoded line, two reds, the top row; bottom-up it
         // would be the lower one.
         BmpFile f = Rle8(2, -2, {2, 1, 0, 0, 2, 3, 0, 1});
         return f;
       }(),
       Picture(2, 2, {kR, kR, kB, kB})},
      {"Rle4RunsAbsoluteDeltaEolEob",
       Rle4(5, 2,
            {5, 0x12, 0, 0,     // red green alternating, end of line
             0, 3, 0x31, 0x20,  // absolute blue red green
             0, 2, 1, 0,        // delta one right
             1, 0x30, 0, 1}),   // one blue, end of bitmap
       Picture(5, 2, {kB, kR, kG, kK, kB, kR, kG, kR, kG, kR})},
      {"Rle4OddAbsoluteRunPaddedToWord", Rle4(6, 1, {0, 5, 0x12, 0x31, 0x20, 0x00, 1, 0x30, 0, 1}),
       Picture(6, 1, {kR, kG, kB, kR, kG, kB})},
      {"RleUpToSheetSizeMayEndAtOnce", Rle8(256, 256, {0, 1}), Image(256, 256)},
      {"Rle4EndsWhenRowsRunOut", Rle4(2, 1, {4, 0x23, 0, 0}), Picture(2, 1, {kG, kB})},
  };
}

class GoodBmpTest : public testing::TestWithParam<GoodCase> {};

TEST_P(GoodBmpTest, DecodesToExpectedPixels) {
  const Bytes bytes = Write(GetParam().file);
  const Image image = DecodeBmp(bytes);
  const Image& expected = GetParam().expected;
  // Fatal checks, because the loops below use the decoded size to index the expected picture as
  // well.
  ASSERT_EQ(image.Width(), expected.Width());
  ASSERT_EQ(image.Height(), expected.Height());
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      // Stored opaque, also where a run-length picture skips a pixel or an
      // index lies past the colour table.
      EXPECT_EQ(image.Row(y)[x], 0xFF000000 | expected.Pixel(x, y)) << "at " << x << "," << y;
    }
  }
}

// Each case's name becomes the end of its test's name, so names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Forms, GoodBmpTest, testing::ValuesIn(GoodCases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The message for contents that are refused; kShort below is the one for data that ends too early.
constexpr const char* kInvalid = "Bitmap image is not valid";
constexpr const char* kShort = "Stream read error";

// Holds finished bytes and not a BmpFile, because some cases are cut short after writing or never
// were a whole header.
struct BadCase {
  const char* name;
  Bytes bytes;
  const char* message;
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }
};

// Drops the last cut bytes, which must not exceed the size or the subtraction wraps. kSmall24 is
// 70 bytes: cutting 56 leaves just the 14-byte file header, and cutting 36 leaves 20 of the info
// header's 40 bytes.
Bytes Truncated(Bytes bytes, std::size_t cut) {
  bytes.resize(bytes.size() - cut);
  return bytes;
}

// Two pixels take 6 bytes, padded to 8, so two rows need exactly these 16. The last byte is
// padding, yet LastRowCut expects an error when it alone is gone.
const BmpFile kSmall24 = {.width = 2, .height = 2, .pixels = Bytes(16, 0x55)};

// Works on its own copy, so one case's change never reaches the shared kSmall24.
BmpFile With(BmpFile f, auto change) {
  change(f);
  return f;
}

// The message depends on where decoding stops. ColourTableCut drops 8 of 1082 bytes: the four
// pixel bytes and the last colour, so the table itself is short. RleWithoutEnd breaks off with a
// row still to fill and is an error, whereas Rle4EndsWhenRowsRunOut in GoodCases has no end marker
// either but has finished its only row. An RLE picture of 256 x 256 may end at once; 512 x 512
// with the same two bytes may not.
std::vector<BadCase> BadCases() {
  return {
      {"OtherSignature", Write(With(kSmall24, [](BmpFile& f) { f.signature = "BA"; })), kInvalid},
      {"V4Header", Write(With(kSmall24, [](BmpFile& f) { f.headerSize = 108; })), kInvalid},
      {"V5Header", Write(With(kSmall24, [](BmpFile& f) { f.headerSize = 124; })), kInvalid},
      {"TwoBitDepth", Write(With(kSmall24, [](BmpFile& f) { f.bitCount = 2; })), kInvalid},
      {"JpegCompression", Write(With(kSmall24, [](BmpFile& f) { f.compression = 4; })), kInvalid},
      {"HugeCompression", Write(With(kSmall24, [](BmpFile& f) { f.compression = ~0u; })), kInvalid},
      {"Rle8AtFourBits", Write(With(Rle4(1, 1, {0, 1}), [](BmpFile& f) { f.compression = 1; })),
       kInvalid},
      {"BitFieldsAtTwentyFour", Write(With(kSmall24, [](BmpFile& f) { f.compression = 3; })),
       kInvalid},
      {"Os2SixteenBit",
       Write({.form = Form::Os2, .width = 1, .height = 1, .bitCount = 16, .pixels = Bytes(4)}),
       kInvalid},
      {"NegativeWidth", Write(With(kSmall24, [](BmpFile& f) { f.width = -2; })), kInvalid},
      {"MostNegativeHeight", Write(With(kSmall24, [](BmpFile& f) { f.height = INT_MIN; })),
       kInvalid},
      {"RleAbsurdArea", Write(Rle8(1 << 20, 1 << 20, {0, 1})), kInvalid},
      // Past the tile sheet's size a picture must be backed by its data.
      {"RleLargerThanItsDataCanPaint", Write(Rle8(512, 512, {0, 1})), kInvalid},
      // Pictures that would take more memory than a file of their size may:
      // 2 MB of runs asking for 16384 x 16384 pixels (1 GiB), and a 2 MB
      // picture of one bit a pixel that would widen to 64 MiB.
      {"RleLargerThanItsFileMayTake",
       Write(Rle8(16384, 16384,
                  [] {
                    // Each pair stands for 255 pixels, so 2^20 pairs stand for 267,386,880 of the
                    // picture's 268,435,456. The data is close to the claimed area, and the file
                    // must be refused all the same.
                    Bytes runs;
                    for (int i = 0; i < (1 << 20); ++i) runs.insert(runs.end(), {255, 1});
                    // The end marker keeps the stream complete, so a missing end cannot be the
                    // reason for the error.
                    runs.insert(runs.end(), {0, 1});
                    return runs;
                  }())),
       kInvalid},
      {"OneBitPictureLargerThanItsFileMayTake",
       Write({.width = 4096,
              .height = 4096,
              .bitCount = 1,
              .palette = {kR, kG},
              .pixels = Bytes(4096 * 4096 / 8)}),
       kInvalid},
      {"OneByte", Bytes{'B'}, kShort},
      {"FileHeaderOnly", Truncated(Write(kSmall24), 16 + 40), kShort},
      {"InfoHeaderCut", Truncated(Write(kSmall24), 16 + 20), kShort},
      {"MasksMissing", Write({.width = 1, .height = 1, .bitCount = 16, .compression = 3}), kShort},
      {"ColourTableCut",
       Truncated(Write({.width = 1,
                        .height = 1,
                        .bitCount = 8,
                        .palette = std::vector<Rgb>(256),
                        .pixels = Bytes(4)}),
                 8),
       kShort},
      {"ColourCountBeyondFile",
       Write({.width = 1, .height = 1, .bitCount = 8, .colorsUsed = ~0u, .pixels = Bytes(4)}),
       kShort},
      {"LastRowCut", Truncated(Write(kSmall24), 1), kShort},
      {"AbsurdUncompressedSize",
       Write(With(kSmall24, [](BmpFile& f) { f.width = f.height = INT_MAX; })), kShort},
      {"RleWithoutEnd", Write(Rle8(2, 2, {2, 1, 0, 0})), kShort},
      {"RleAbsoluteRunCut", Write(Rle8(4, 1, {0, 4, 1, 2})), kShort},
      {"RleDeltaCut", Write(Rle8(4, 2, {0, 2, 1})), kShort},
  };
}

class BadBmpTest : public testing::TestWithParam<BadCase> {};

// Either error type is accepted; the message tells the cases apart. Any other exception leaves the
// body and fails the test.
TEST_P(BadBmpTest, ThrowsWithMessage) {
  try {
    DecodeBmp(GetParam().bytes);
    // Reached only if decoding succeeded. FAIL records the failure and returns, so the handlers
    // below do not see it.
    FAIL() << "no error";
  } catch (const InvalidGraphicError& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  } catch (const ReadError& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, BadBmpTest, testing::ValuesIn(BadCases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The files here are headers without pixels. A side of zero gives the same result as a default
// Image, even when the other side is 5.
TEST(BmpDecode, ZeroWidthOrHeightIsEmptyPicture) {
  for (const auto& [w, h] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{0, 0}}) {
    EXPECT_EQ(DecodeBmp(Write({.width = w, .height = h})), Image()) << w << " x " << h;
  }
  // No bytes at all count as an empty picture, though a single byte is a read error in BadCases.
  EXPECT_EQ(DecodeBmp(Bytes{}), Image());
}

// A scratch folder per test, removed afterwards.
class BmpFileTest : public testing::Test {
 protected:
  // Must stay above dir_, which is initialised from it; members are set up in the order they are
  // declared.
  test::TempFolder temp_;
  std::filesystem::path dir_ = temp_.Path();
};

TEST_F(BmpFileTest, ZeroByteFileIsEmptyPicture) {
  const auto path = dir_ / "empty.bmp";
  // Opening for output creates the file, and closing it at once leaves it with zero bytes.
  std::ofstream(path).close();
  const Image image = LoadBmp(path.string());
  EXPECT_EQ(image.Width(), 0);
  EXPECT_EQ(image.Height(), 0);
}

// Loads by a relative path from inside the scratch folder, to show that the error gives the
// absolute one.
TEST_F(BmpFileTest, OpenFailureNamesFullPathAndReason) {
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  // Built from the current directory and not from dir_, because the system may report the same
  // folder under another spelling, for instance when dir_ runs through a symbolic link.
  const std::string full = (std::filesystem::current_path() / "missing/Dax_K.bmp").string();
  try {
    LoadBmp("missing/Dax_K.bmp");
    // Unlike FAIL, this does not return, so the working directory is still restored below.
    ADD_FAILURE() << "no error";
  } catch (const FileOpenError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot open file \"" + full + "\". No such file or directory");
  }
  // The working directory belongs to the whole process; left changed, it would affect later tests
  // and point into a folder that is about to be removed.
  std::filesystem::current_path(cwd);
}

// Anything but a regular file is refused at once, with the open error that
// says why; a named pipe that nobody writes must not hold the loader up.
TEST_F(BmpFileTest, OnlyARegularFileIsOpened) {
  const std::pair<test::SpecialKind, const char*> cases[] = {
      {test::SpecialKind::NamedPipe, "Is a named pipe"},
      {test::SpecialKind::Socket, "Is a socket"},
      {test::SpecialKind::Folder, "Is a directory"},
      {test::SpecialKind::Device, "Is a device"},
  };
  for (const auto& [kind, reason] : cases) {
    SCOPED_TRACE(testing::PrintToString(kind));
    const std::string path = (dir_ / "Dax_K.bmp").string();
    // Every kind uses the same path, so the previous one has to go first. On the first pass there
    // is nothing to remove, which is not an error.
    std::filesystem::remove(path);
    if (!test::MakeSpecial(kind, path)) continue;  // no device nodes in some containers
    const std::string expected = "Cannot open file \"" + path + "\". " + reason;
    // The lambda returns true only if the load throws FileOpenError with the exact text; a load
    // that succeeds returns false.
    EXPECT_EQ(test::RunWithHangGuard([&] {
                try {
                  LoadBmp(path);
                } catch (const FileOpenError& e) {
                  // Prints both texts when they differ; the returned comparison is what gives the
                  // guard its verdict.
                  EXPECT_EQ(e.what(), expected);
                  return e.what() == expected;
                }
                return false;
              }),
              test::ChildEnd::Passed);
  }
}

// Red follows the column and green the row, so in small pictures no two pixels are alike and a
// flipped or shifted result cannot compare equal. The largest values used here, at x 4 and y 2,
// are 160, 120 and 150, which fit a byte; wider pictures would wrap.
Image Sample(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      image.SetPixel(x, y,
                     MakeRgb(static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60),
                             static_cast<std::uint8_t>((x ^ y) * 25)));
  }
  return image;
}

// Row bytes for widths 1 to 5 are 3, 6, 9, 12 and 15, needing 1, 2, 3, 0 and 1 bytes of padding,
// so each possible amount occurs.
TEST(BmpEncode, RoundTripsEveryPaddingWidth) {
  for (int width = 1; width <= 5; ++width) {
    const Image image = Sample(width, 3);
    const Bytes bytes = EncodeBmp24(image);
    // Rounds the row up to a multiple of four: width 3 gives 9 bytes and a stride of 12.
    const std::size_t stride = (width * 3 + 3) / 4 * 4;
    EXPECT_EQ(bytes.size(), 54 + stride * 3);
    // The lowest byte of the pixel offset, which sits at bytes 10 to 13: 14 + 40, with no colour
    // table.
    EXPECT_EQ(bytes[10], 54);
    EXPECT_EQ(DecodeBmp(bytes), image) << "width " << width;
  }
  EXPECT_EQ(DecodeBmp(EncodeBmp24(Image())), Image());
}

// The parent folders do not exist, so the file cannot be created. Only the presence of the path in
// the message is checked, not the wording around it.
TEST_F(BmpFileTest, SaveFailureNamesThePath) {
  const std::string path = (dir_ / "no" / "such" / "x.bmp").string();
  try {
    SaveBmp24(Sample(1, 1), path);
    ADD_FAILURE() << "no error";
  } catch (const WriteError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace kv
