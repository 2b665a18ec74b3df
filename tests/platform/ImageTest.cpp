// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Image.h"

namespace kv {
namespace {

// Builds a picture one pixel high with one column per colour, so that a test can write its input
// as a plain list. An empty list gives a width of zero and no SetPixel calls.
Image Row(const std::vector<Rgb>& pixels) {
  Image image(static_cast<int>(pixels.size()), 1);
  for (int x = 0; x < image.Width(); ++x) image.SetPixel(x, 0, pixels[x]);
  return image;
}

// The pixels as stored, row by row, each with its top byte: 0xFF is opaque.
std::vector<Rgb> PixelsOf(const Image& image) {
  std::vector<Rgb> pixels;
  for (int y = 0; y < image.Height(); ++y) {
    // Reads through Row, because Pixel returns the colour without its top byte and would hide a
    // pixel that had stopped being opaque.
    pixels.insert(pixels.end(), image.Row(y), image.Row(y) + image.Width());
  }
  return pixels;
}

bool AllOpaque(const Image& image) {
  for (Rgb pixel : PixelsOf(image)) {
    if ((pixel & 0xFF000000) != 0xFF000000) return false;
  }
  return true;
}

// The expected pixels are written as stored, top byte included, so a mode that disturbs the opaque
// byte fails along with one that gets the colour wrong.
struct ModeCase {
  const char* name;
  CopyMode mode;
  std::vector<Rgb> expected;
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }
};

class CopyModeTest : public testing::TestWithParam<ModeCase> {};

// Three pixel pairs whose bits overlap in different ways, so that each
// raster operation gives its own answer.
TEST_P(CopyModeTest, CombinesSourceAndDestination) {
  // The third pair tells the modes apart bit by bit. In the last byte, source 0x56 and destination
  // 0x3F give 0x7F for OR, 0x16 for AND, and 0xBF for MergePaint, which ORs the inverted source
  // 0xA9 with 0x3F.
  const Image src = Row({0xF0F0F0, 0x00FF00, 0x123456});
  const std::vector<Rgb> before = {0x0F0F0F, 0xFF0000, 0x3F3F3F};
  Image dst = Row(before);
  dst.SetCopyMode(GetParam().mode);
  dst.CopyRect({0, 0, 3, 1}, src, {0, 0, 3, 1});
  EXPECT_EQ(PixelsOf(dst), GetParam().expected);

  // The mode lasts: the next copy combines the same way without being told.
  for (int x = 0; x < dst.Width(); ++x) dst.SetPixel(x, 0, before[x]);
  dst.CopyRect({0, 0, 3, 1}, src, {0, 0, 3, 1});
  EXPECT_EQ(PixelsOf(dst), GetParam().expected);
}

// The last argument turns each case name into part of the test name, so names here must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, CopyModeTest,
    testing::Values(ModeCase{"SrcCopy", CopyMode::SrcCopy, {0xFFF0F0F0, 0xFF00FF00, 0xFF123456}},
                    ModeCase{"SrcPaint", CopyMode::SrcPaint, {0xFFFFFFFF, 0xFFFFFF00, 0xFF3F3F7F}},
                    ModeCase{"SrcAnd", CopyMode::SrcAnd, {0xFF000000, 0xFF000000, 0xFF123416}},
                    // The top byte stays opaque although NOT clears it in the source.
                    ModeCase{
                        "MergePaint", CopyMode::MergePaint, {0xFF0F0F0F, 0xFFFF00FF, 0xFFFFFFBF}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Numbered doesn't produce this colour at the sizes used here, so a destination pixel that still
// has it was not written by the copy.
constexpr Rgb kMarker = 0xABCDEF;

// Gives each pixel its own colour, from which its place can be read: (2, 1) becomes 0x10003. A
// copy that is off by one row or column therefore shows up. This holds for widths up to 0xFFFF.
Image Numbered(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.SetPixel(x, y, static_cast<Rgb>(0x10000 * y + x + 1));
  }
  return image;
}

// The copy one pixel at a time, with every bounds check spelled out.
Image ReferenceCopy(Image dst, const Rect& to, const Image& src, const Rect& from) {
  const Image before = dst;
  // There is no scaling: the smaller of the two extents counts, measured from both top left
  // corners. The 0LL widens the sums first, since INT_MAX - INT_MIN is 4294967295 and overflows an
  // int. An empty or reversed rectangle gives zero or less, and the loops don't run.
  const long long w = std::min(0LL + to.right - to.left, 0LL + from.right - from.left);
  const long long h = std::min(0LL + to.bottom - to.top, 0LL + from.bottom - from.top);
  for (long long j = 0; j < h; ++j) {
    for (long long i = 0; i < w; ++i) {
      const long long dx = to.left + i, dy = to.top + j, sx = from.left + i, sy = from.top + j;
      // A pixel outside either image is skipped, not shifted, so the pairing of source and
      // destination stays fixed. With a destination left of -2 and a source left of 0, destination
      // column 0 gets source column 2.
      if (dx < 0 || dy < 0 || dx >= dst.Width() || dy >= dst.Height()) continue;
      if (sx < 0 || sy < 0 || sx >= src.Width() || sy >= src.Height()) continue;
      dst.SetPixel(static_cast<int>(dx), static_cast<int>(dy),
                   src.Pixel(static_cast<int>(sx), static_cast<int>(sy)));
    }
  }
  return dst;
}

// Both rectangles are left, top, right, bottom, with right and bottom left out. They apply to a
// source of 5 by 4 pixels and a destination of 6 by 5; the sizes differ so that checking against
// the wrong image's bounds shows.
struct ClipCase {
  const char* name;
  Rect to;
  Rect from;
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }
};

class CopyClipTest : public testing::TestWithParam<ClipCase> {};

// A mask with every kind of pixel, not only black and white.
Image MixedMask(int width, int height) {
  Image mask(width, height);
  // The kinds repeat every four columns, and each row starts two further on: row 0 begins black,
  // white, and row 1 begins green, light grey. Partly set colours matter because they let only
  // some bits of a pixel through.
  const Rgb kinds[] = {rgb::kBlack, rgb::kWhite, 0x00FF00, 0xF0F0F0};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) mask.SetPixel(x, y, kinds[(x + 2 * y) % 4]);
  }
  return mask;
}

// Has the same parameters as MaskedInTwoCopies, so ThroughMask can run either one on equal input
// and the two pictures can be compared.
void MaskedOnce(Image& dst, const Rect& to, const Image& mask, const Image& src, const Rect& from) {
  dst.MaskedCopy(to, mask, src, from);
}

// Each pixel ends as (destination OR mask) AND source. A white mask pixel gives the plain source,
// a black one gives destination AND source. The order matters, and so does the mode it leaves
// behind, SrcAnd, which MaskedCopy is expected to leave too.
void MaskedInTwoCopies(Image& dst, const Rect& to, const Image& mask, const Image& src,
                       const Rect& from) {
  dst.SetCopyMode(CopyMode::SrcPaint);
  dst.CopyRect(to, mask, from);
  dst.SetCopyMode(CopyMode::SrcAnd);
  dst.CopyRect(to, src, from);
}

// A numbered picture drawn through a mixed mask onto a marked one, then a
// mask copied over all of it in the copy mode the drawing left, which must be
// SrcAnd, as after the two copies, whatever the drawing clipped.
template <typename Draw>
Image ThroughMask(const Rect& to, const Rect& from, Draw draw) {
  Image dst = Numbered(6, 5);
  draw(dst, to, MixedMask(5, 4), Numbered(5, 4), from);
  EXPECT_TRUE(AllOpaque(dst));
  // This copy makes the leftover mode visible in the pixels: under SrcCopy it would replace the
  // whole picture with the mask, under SrcAnd it keeps the bits both have. It covers the full
  // image, so it tells even when the drawing was clipped away entirely.
  dst.CopyRect({0, 0, 6, 5}, MixedMask(6, 5), {0, 0, 6, 5});
  return dst;
}

TEST_P(CopyClipTest, CopiesOnlyWhatLiesInsideBothImages) {
  const Image src = Numbered(5, 4);
  Image dst(6, 5);
  dst.Fill(kMarker);
  const Image expected = ReferenceCopy(dst, GetParam().to, src, GetParam().from);
  dst.CopyRect(GetParam().to, src, GetParam().from);
  EXPECT_EQ(dst, expected);

  // The colour-replacing copy clips the same way.
  Image brushed(6, 5);
  brushed.Fill(kMarker);
  // The numbered source has no pixel of colour 0x123456, so nothing is replaced and the result
  // must equal the plain copy.
  brushed.BrushCopy(GetParam().to, src, GetParam().from, 0x123456);
  EXPECT_EQ(brushed, expected);
  EXPECT_TRUE(AllOpaque(brushed));

  // So does the copy through a mask, pixel for pixel the same as its two copies.
  EXPECT_EQ(ThroughMask(GetParam().to, GetParam().from, MaskedOnce),
            ThroughMask(GetParam().to, GetParam().from, MaskedInTwoCopies));
}

// DestinationPastLeftTop keeps source columns 2 to 3 and rows 1 to 2. In BothPastOppositeEdges the
// destination allows only the first two rows and the source only the fourth, so nothing is copied.
// FarAway pairs the 5 by 4 source with pixels starting at INT_MIN, so it copies nothing either,
// but its extents overflow an int.
INSTANTIATE_TEST_SUITE_P(
    Edges, CopyClipTest,
    testing::Values(ClipCase{"Inside", {2, 1, 4, 3}, {1, 1, 3, 3}},
                    ClipCase{"DestinationPastLeftTop", {-2, -1, 2, 2}, {0, 0, 4, 3}},
                    ClipCase{"DestinationPastRightBottom", {4, 3, 8, 7}, {0, 0, 4, 4}},
                    ClipCase{"SourcePastLeftTop", {1, 1, 4, 4}, {-1, -2, 2, 1}},
                    ClipCase{"SourcePastRightBottom", {0, 0, 4, 4}, {3, 2, 7, 6}},
                    ClipCase{"BothPastOppositeEdges", {-1, 3, 5, 7}, {2, -3, 8, 1}},
                    ClipCase{"EntirelyOutside", {6, 0, 9, 3}, {0, 0, 3, 3}},
                    ClipCase{"EmptyRectangle", {1, 1, 1, 4}, {0, 0, 0, 3}},
                    ClipCase{"FarAway", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 5, 4}},
                    ClipCase{"FarAwaySource", {0, 0, 6, 5}, {INT_MAX - 2, 0, INT_MAX, 3}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(CopyRect, OverlappingCopyWithinOneImageReadsTheOriginal) {
  struct Shift {
    int dx, dy;
  };
  for (CopyMode mode : {CopyMode::SrcCopy, CopyMode::SrcPaint}) {
    // The shifts go both ways along each axis, because a fixed copying order fails in one of them.
    // Going left to right with a shift of 1, pixel (1, 1) would overwrite (2, 1) before that is
    // read. The shift of 2,2 also runs past the edge of the image.
    for (Shift s : {Shift{1, 0}, Shift{-1, 0}, Shift{0, 1}, Shift{0, -1}, Shift{2, 2}}) {
      Image image = Numbered(5, 5);
      const Image original = image;
      Image expected = image;
      // The expected picture reads from a separate copy, so its source can't change while it is
      // being written.
      expected.SetCopyMode(mode);
      expected.CopyRect({1 + s.dx, 1 + s.dy, 4 + s.dx, 4 + s.dy}, original, {1, 1, 4, 4});
      image.SetCopyMode(mode);
      image.CopyRect({1 + s.dx, 1 + s.dy, 4 + s.dx, 4 + s.dy}, image, {1, 1, 4, 4});
      EXPECT_EQ(image, expected) << "shift " << s.dx << "," << s.dy;
    }
  }
}

// Where the one pass cannot stand in for the two copies, it makes them.
TEST(MaskedCopy, WithinOneImageOrThroughAMaskOfAnotherSizeMakesTheTwoCopies) {
  const Rect to{1, 0, 5, 3};
  const Rect from{0, 1, 4, 4};
  // The first mask matches the source in size, the second is narrower and taller. With the narrow
  // one, the OR step reaches three of the four columns, while the AND step covers them all.
  for (const Image& mask : {MixedMask(5, 4), MixedMask(3, 6)}) {
    Image once = Numbered(5, 4);
    Image twice = once;
    once.MaskedCopy(to, mask, once, from);
    // Source and destination are one image here, so the second copy reads pixels the first has
    // already painted. MaskedCopy has to give that same result.
    MaskedInTwoCopies(twice, to, mask, twice, from);
    EXPECT_EQ(once, twice) << "onto its own source, mask " << mask.Width();
  }
  Image once = Numbered(5, 4);
  Image twice = once;
  // From source row 1 on, this mask has only one row of three pixels. The other nine of the twelve
  // pixels are combined with the source alone.
  const Image smallMask = MixedMask(3, 2);
  once.MaskedCopy(to, smallMask, Numbered(5, 4), from);
  MaskedInTwoCopies(twice, to, smallMask, Numbered(5, 4), from);
  EXPECT_EQ(once, twice) << "mask smaller than the source";
}

TEST(BrushCopy, PaintsWhereTheSourceHasTheColour) {
  // The colour must match exactly: 0xFEFFFF is almost white and is copied unchanged, while both
  // white pixels take the brush colour. If the SrcPaint mode were applied, the last pixel would be
  // 4 OR 1, that is 5, instead of 1.
  const Image src = Row({rgb::kWhite, 0xFEFFFF, rgb::kWhite, 0x000001});
  Image dst = Row({1, 2, 3, 4});
  dst.SetCopyMode(CopyMode::SrcPaint);  // not used: this copy replaces
  dst.SetBrushColour(rgb::kBlack);
  dst.BrushCopy({0, 0, 4, 1}, src, {0, 0, 4, 1}, rgb::kWhite);
  EXPECT_EQ(PixelsOf(dst), (std::vector<Rgb>{0xFF000000, 0xFFFEFFFF, 0xFF000000, 0xFF000001}));
}

constexpr Rgb kPen = 0x00FFFF;

// The painted set holds x, y pairs and lists only pixels inside the 8 by 6 image. Pixels that a
// wide pen covers more than once appear once.
struct LineCase {
  const char* name;
  int penWidth;
  std::vector<std::pair<int, int>> path;  // a move, then line after line
  std::set<std::pair<int, int>> painted;
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }
};

class LineTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineTest, PaintsExactlyThesePixels) {
  Image image(8, 6);
  image.Fill(kMarker);
  image.SetPenColour(kPen);
  image.SetPenWidth(GetParam().penWidth);
  const auto& path = GetParam().path;
  image.MoveTo(path[0].first, path[0].second);
  // Each line starts where the one before ended. Because a line leaves out its end point, a corner
  // is painted by the line that follows, and the last point of a path stays unpainted.
  for (std::size_t i = 1; i < path.size(); ++i) image.LineTo(path[i].first, path[i].second);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const bool painted = GetParam().painted.count({x, y}) > 0;
      // Checks the whole image, not only the listed pixels, so a stray pixel fails as well as a
      // missing one.
      EXPECT_EQ(image.Row(y)[x], 0xFF000000 | (painted ? kPen : kMarker)) << "at " << x << "," << y;
    }
  }
}

// A point halfway between two pixels goes in the direction of travel: Shallow paints (1, 1) for y
// = 0.5, ShallowBackwards paints (1, 0). WidePen puts a 3 by 3 square on (2, 2) and (3, 2), which
// together cover columns 1 to 4. The FarAway cases span up to 4294967295 pixels, more than an int
// holds, yet must paint the same pixels as an exact line clipped to the image.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineTest,
    testing::Values(
        LineCase{"EndPointLeftOut", 1, {{1, 1}, {5, 1}}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        LineCase{"Upwards", 1, {{2, 4}, {2, 1}}, {{2, 4}, {2, 3}, {2, 2}}},
        LineCase{"Diagonal", 1, {{0, 0}, {3, 3}}, {{0, 0}, {1, 1}, {2, 2}}},
        LineCase{"Shallow", 1, {{0, 0}, {4, 2}}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        LineCase{"ShallowBackwards", 1, {{4, 2}, {0, 0}}, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        LineCase{"Steep", 1, {{1, 0}, {2, 4}}, {{1, 0}, {1, 1}, {2, 2}, {2, 3}}},
        LineCase{"ZeroLength", 1, {{3, 3}, {3, 3}}, {}},
        LineCase{"Polyline",
                 1,
                 {{1, 1}, {4, 1}, {4, 4}},
                 {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}}},
        LineCase{"WidePen",
                 3,
                 {{2, 2}, {4, 2}},
                 {{1, 1},
                  {2, 1},
                  {3, 1},
                  {4, 1},
                  {1, 2},
                  {2, 2},
                  {3, 2},
                  {4, 2},
                  {1, 3},
                  {2, 3},
                  {3, 3},
                  {4, 3}}},
        LineCase{"WidePenClipped",
                 3,
                 {{0, 0}, {2, 0}},
                 {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}},
        LineCase{"EntersFromOutside", 1, {{-3, -3}, {3, 3}}, {{0, 0}, {1, 1}, {2, 2}}},
        LineCase{"LeavesTheImage", 1, {{6, 4}, {12, 4}}, {{6, 4}, {7, 4}}},
        LineCase{"FarAwayEnd",
                 1,
                 {{2, 2}, {INT_MAX, 2}},
                 {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}},
        LineCase{"FarAwayBothEnds",
                 1,
                 {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}},
                 {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        LineCase{"FarAwayColumn",
                 1,
                 {{3, INT_MAX}, {3, INT_MIN}},
                 {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}},
        LineCase{"FarAwayMissesTheImage", 1, {{INT_MIN, 100}, {INT_MAX, 100}}, {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Image, StartsOpaqueBlackAndPixelsKeepTheirTopByteOpaque) {
  Image image(2, 4);
  EXPECT_EQ(PixelsOf(image), std::vector<Rgb>(8, 0xFF000000));
  image.Fill(0x00123456);
  EXPECT_EQ(image.Row(3)[1], 0xFF123456u);
  EXPECT_EQ(image.Pixel(1, 3), 0x123456u);  // the colour, without the top byte
  // The top byte given here, 0x7F, is replaced by 0xFF in storage, so callers may pass a colour
  // with any top byte.
  image.SetPixel(0, 0, 0x7F654321);
  EXPECT_EQ(image.Row(0)[0], 0xFF654321u);
  EXPECT_EQ(image.Pixel(0, 0), 0x654321u);
  // A negative width counts as zero, which leaves an image without pixels even though the height
  // given is 5.
  EXPECT_TRUE(PixelsOf(Image(-1, 5)).empty());
  EXPECT_EQ(Image(-1, 5).Width(), 0);
}

}  // namespace
}  // namespace kv
