// Rasterisers and colouring of the drawing tools.
#include <gtest/gtest.h>

#include <cmath>

#include "Colouring.h"
#include "Palette.h"
#include "Rasteriser.h"

using namespace annotate;

namespace {

// Counts every pixel with nonzero alpha, so partly covered edge pixels count as covered just like
// fully covered ones.
int CountCovered(const CAlphaMask& mask) {
    int n = 0;
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x) n += mask.At(x, y) > 0;
    return n;
}

}  // namespace

// A 4-pixel frame on 20 x 10 leaves columns 4..15 and rows 4..5 bare, which is 12 x 2 = 24 pixels,
// so 200 - 24 are covered. An integer width creates no partial pixels, so smooth and hard modes
// must agree exactly.
TEST(Rasteriser, FrameHasTheGivenWidthOnEveryEdge) {
    for (const bool smooth : {false, true}) {
        CAlphaMask mask(20, 10);
        RasteriseFrame(mask, 4, smooth);
        EXPECT_EQ(mask.At(3, 5), 255) << "left band";
        EXPECT_EQ(mask.At(4, 5), 0) << "inside the frame";
        EXPECT_EQ(mask.At(16, 5), 255) << "right band";
        EXPECT_EQ(mask.At(10, 6), 255) << "bottom band";
        EXPECT_EQ(CountCovered(mask), 20 * 10 - 12 * 2);
    }
}

// With width 1.5, column 1 lies half inside the band. Smooth mode is expected to give it about
// half of 255, while hard mode must pick fully on or fully off.
TEST(Rasteriser, FractionalFrameIsPartlyCoveredOnlyWhenSmooth) {
    CAlphaMask smooth(10, 10), hard(10, 10);
    RasteriseFrame(smooth, 1.5, true);
    RasteriseFrame(hard, 1.5, false);
    EXPECT_NEAR(smooth.At(1, 5), 128, 1);
    EXPECT_TRUE(hard.At(1, 5) == 0 || hard.At(1, 5) == 255);
}

// On a 41 x 21 box, the middles of the left, top and right edges lie on the ring. The corner and
// centre lie outside it, and (20, 5) is five pixels below the top edge, past a ring of width 3.
TEST(Rasteriser, EllipseRingTouchesTheBoxMiddlesAndLeavesCornersAndCentreEmpty) {
    for (const bool smooth : {false, true}) {
        CAlphaMask mask(41, 21);
        RasteriseEllipseRing(mask, 3, smooth);
        EXPECT_GT(mask.At(0, 10), 200) << smooth;
        EXPECT_GT(mask.At(20, 0), 200) << smooth;
        EXPECT_GT(mask.At(40, 10), 200) << smooth;
        EXPECT_EQ(mask.At(0, 0), 0) << smooth;
        EXPECT_EQ(mask.At(20, 10), 0) << smooth;
        EXPECT_EQ(mask.At(20, 5), 0) << "inside the ring";
    }
}

// A horizontal segment at y = 15 with width 8 is expected to cover exactly rows 11..18, eight
// rows, leaving rows 10 and 19 empty.
TEST(Rasteriser, SegmentIsAsWideAsAsked) {
    CAlphaMask mask(30, 30);
    RasteriseSegment(mask, {5, 15}, {25, 15}, 8, false);
    EXPECT_EQ(mask.At(15, 11), 255);
    EXPECT_EQ(mask.At(15, 18), 255);
    EXPECT_EQ(mask.At(15, 10), 0);
    EXPECT_EQ(mask.At(15, 19), 0);
}

TEST(Rasteriser, PolygonFillsItsInsideWithSoftEdges) {
    CAlphaMask mask(20, 20);
    RasterisePolygon(mask, {{2, 2}, {18, 2}, {18, 18}, {2, 18}});
    EXPECT_EQ(mask.At(10, 10), 255);
    EXPECT_EQ(mask.At(0, 0), 0);
    EXPECT_EQ(mask.At(1, 10), 0);
    CAlphaMask half(20, 20);
    RasterisePolygon(half, {{2.5, 2}, {18, 2}, {18, 18}, {2.5, 18}});
    EXPECT_NEAR(half.At(2, 10), 128, 1);
}

// Radius 10 on 40 x 40 clears the corner pixels but keeps the edge middles and the centre. Radius
// 0 must cover all 15 x 40 pixels.
TEST(Rasteriser, RoundedRectangleCutsOnlyItsCorners) {
    CAlphaMask round(40, 40), square(15, 40);
    RasteriseRoundedRect(round, 10, 0.15);
    RasteriseRoundedRect(square, 0, 0.15);
    EXPECT_EQ(round.At(0, 0), 0);
    EXPECT_EQ(round.At(39, 39), 0);
    EXPECT_EQ(round.At(0, 20), 255);
    EXPECT_EQ(round.At(20, 20), 255);
    EXPECT_EQ(CountCovered(square), 15 * 40);
}

// For each listed mode the weight falls from 1 at o = 0 to 0 at o = 1, e.g. mode 5 at 0.6 gives
// sqrt(1 - 0.36) = 0.8 and mode 4 at 0.5 gives 1 - 0.25. Modes 0 and 9 give a constant 1.
TEST(Colouring, GradientWeightsByMode) {
    struct Case {
        int mode;
        double o, weight;
    };
    const Case cases[] = {
        {1, 0, 1},    {1, 1, 0},   {1, 0.5, 1 - std::sqrt(0.75)}, {2, 0.5, 0.25}, {3, 0.25, 0.75},
        {4, 0, 1},    {4, 1, 0},   {4, 0.5, 0.75},               {5, 0.6, 0.8},  {5, 1, 0},
        {0, 0.5, 1},  {9, 0.3, 1},
    };
    for (const Case& c : cases) EXPECT_NEAR(GradientWeight(c.mode, c.o), c.weight, 1e-9) << c.mode << " " << c.o;
}

// The mask is fully covered except (50, 30). Centred on (0, 0), the near corner keeps the first
// colour and the far corner (99, 59) reaches the grey second colour, red about 204 and equal to
// blue.
TEST(Colouring, RadialGradientRunsFromTheColourAtTheCentreToTheSecondAtTheFarCorner) {
    CAlphaMask mask(100, 60);
    RasteriseRoundedRect(mask, 0, 0);
    mask.At(50, 30) = 0;
    const PaletteEntry white = PaletteAt(2);
    const PixelImage image = ColourRadial(mask, white.colour, white.second, {0, 0}, 4);
    const std::uint32_t near = image.At(0, 0);
    EXPECT_EQ(uikit::AlphaOf(near), 255);
    EXPECT_GE(GreenOf(near), 254);
    const std::uint32_t far = image.At(99, 59);
    EXPECT_NEAR(RedOf(far), 204, 2);
    EXPECT_EQ(RedOf(far), BlueOf(far));
    EXPECT_EQ(image.At(50, 30), 0u) << "uncovered pixels are black and transparent";
}

// Premultiplying by alpha 51 scales each channel by 51/255 with integer division: green 124 * 51 /
// 255 = 24 and blue 255 becomes 51.
TEST(Colouring, PlainColourIsPremultiplied) {
    CAlphaMask mask(2, 1);
    mask.At(0, 0) = 255;
    mask.At(1, 0) = 51;
    const PixelImage image = ColourPlain(mask, PaletteAt(1).colour);  // (0, 124, 255)
    EXPECT_EQ(image.At(0, 0), Argb(255, 0, 124, 255));
    EXPECT_EQ(image.At(1, 0), Argb(51, 0, 124 * 51 / 255, 51));
}

// The expected weights match pixel centres across ten pixels, (0 + 0.5)/10 = 0.05 and (9 + 0.5)/10
// = 0.95. For example, red 255 * 0.95 + 204 * 0.05 = 252.45 is truncated to 252.
TEST(Colouring, AcrossShadesFromLeftToRight) {
    CAlphaMask mask(10, 1);
    RasteriseRoundedRect(mask, 0, 0);
    const PaletteEntry white = PaletteAt(2);
    const PixelImage image = ColourAcross(mask, white.colour, white.second);
    EXPECT_EQ(RedOf(image.At(0, 0)), static_cast<int>(255 * 0.95 + 204 * 0.05));
    EXPECT_EQ(RedOf(image.At(9, 0)), static_cast<int>(255 * 0.05 + 204 * 0.95));
}

// Indices 10 and -1 both fall back to entry 0, whose colour is pure red, while index 9 is still
// read as its own entry.
TEST(Palette, OutOfRangeIndexGivesTheFirstEntry) {
    EXPECT_EQ(PaletteAt(10).colour, PaletteAt(0).colour);
    EXPECT_EQ(PaletteAt(-1).colour, uikit::Rgb(255, 0, 0));
    EXPECT_EQ(PaletteAt(9).second, uikit::Rgb(0, 204, 0));
}
