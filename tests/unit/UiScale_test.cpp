#include <gtest/gtest.h>

#include <vector>

#include "KoCommon/Util.h"
#include "uikit/Edid.h"
#include "uikit/UiScale.h"

namespace {

using namespace uikit;

TEST(UiScale, FromDisplayTakesTheLargerOfDpiAndPhysicalDensity) {
    struct Case { int dpi, widthPx, widthMm; double scale; };
    const Case cases[] = {
        {96, 1920, 510, 1.0},    // 1920 / 3060 is below the DPI scale
        {144, 1920, 510, 1.5},
        {120, 1920, 0, 1.25},    // physical width unknown
        {72, 1024, 0, 1.0},      // never below 1
        {96, 3840, 300, 3840 / 1800.0},
        {96, 3840, 100, 1.0},    // 100 mm or less is not trusted
        {96, 2000, 101, 2000 / 606.0},
        {96, 20000, 200, 4.0},   // the density scale is capped
        {480, 20000, 200, 5.0},  // the DPI scale is not
        {97, 800, 0, 97 / 96.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.scale, UiScale::FromDisplay(c.dpi, c.widthPx, c.widthMm))
            << c.dpi << " dpi, " << c.widthPx << " px, " << c.widthMm << " mm";
}

TEST(UiScale, ScaledLengthsRoundOnlyAboveHalf) {
    struct Case { int n; double scale; int round, odd, even; };
    const Case cases[] = {
        {7, 1.0, 7, 7, 7},      // unscaled sizes are kept as given, even when "wrong" parity
        {32, 0.8, 32, 32, 32},
        {7, 1.5, 10, 11, 10},   // 10.5: a fraction of exactly one half rounds down
        {7, 1.25, 9, 9, 8},     // 8.75
        {35, 1.25, 44, 43, 44}, // 43.75
        {26, 1.75, 45, 45, 46}, // 45.5
        {19, 2.0, 38, 39, 38},
        {33, 1.5, 49, 49, 50},  // 49.5
        {21, 1.5, 31, 31, 32},  // 31.5
        {220, 1.5, 330, 331, 330},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " x " << c.scale);
        EXPECT_EQ(c.round, UiScale::Round(c.n, c.scale));
        EXPECT_EQ(c.odd, UiScale::Odd(c.n, c.scale));
        EXPECT_EQ(c.even, UiScale::Even(c.n, c.scale));
    }
}

TEST(UiScale, LengthsWithoutAScaleUseTheProcessScale) {
    CUtil::InitDPI(1.5);
    EXPECT_EQ(10, UiScale::Round(7));
    EXPECT_EQ(11, UiScale::Odd(7));
    EXPECT_EQ(40, UiScale::Even(26));
    CUtil::InitDPI(0.5);  // stored as 1: lengths stay as given
    EXPECT_EQ(7, UiScale::Round(7));
}

TEST(UiScale, FontGrowsUntilItsGlyphIsScaledWide) {
    // A face whose "永" is as wide as the height (width = height), and one
    // that is narrower and grows in steps of two pixels every third height.
    const auto square = [](int height) { return height; };
    const auto stepped = [](int height) { return (height / 3) * 2; };
    struct Case { int nominal; double scale; int (*measure)(int); int height; };
    const Case cases[] = {
        {17, 1.0, +square, 17},   // no growth at scale 1
        {17, 1.5, +square, 25},   // target 25.5: first width above 24.5
        {12, 2.0, +square, 24},   // target 24: first width above 23
        {17, 1.01, +square, 18},  // the search starts one pixel up
        {18, 1.5, +stepped, 27},  // width 12 -> target 18: width 18 from height 27
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.height, UiScale::GrowFontHeight(c.nominal, c.scale, c.measure)) << c.nominal << " x " << c.scale;
}

TEST(UiScale, FontThatNeverGrowsStopsAtThePlainScaledHeight) {
    int calls = 0;
    const auto fixed = [&calls](int) { ++calls; return 20; };
    EXPECT_EQ(25, UiScale::GrowFontHeight(17, 1.5, fixed));  // 25.5 rounds down
    EXPECT_LT(calls, 100);
    // A font that cannot be made measures 0: any height is wide enough.
    EXPECT_EQ(18, UiScale::GrowFontHeight(17, 1.5, [](int) { return 0; }));
}

// The result windows' sizes (Part 3.4): five forced even, four forced odd,
// the rest rounded, at the four common scales.
TEST(UiScale, ResultWindowSizesKeepTheirParity) {
    struct Case { int n; int at1, at125, at15, at2; };
    const Case cases[] = {
        {16, 16, 20, 24, 32},     // menu icons: even
        {26, 26, 32, 40, 52},     // busy icon: even (39 -> 40)
        {30, 30, 38, 46, 60},     // menu rows: even (37 -> 38, 45 -> 46)
        {46, 46, 58, 70, 92},     // status plate: even
        {51, 51, 64, 76, 102},    // list mark column: even (63 -> 64)
        {21, 21, 27, 31, 43},     // close glyph: odd (26 -> 27, 42 -> 43)
        {29, 29, 37, 43, 59},     // close button: odd
        {33, 33, 41, 49, 67},     // list close button: odd
        {41, 41, 51, 61, 83},     // list rows: odd
        {160, 160, 200, 240, 320},  // minimum client width: rounded
        {90, 90, 112, 135, 180},  // 112.5 rounds down
        {7, 7, 9, 10, 14},        // shadow width: 8.75 up, 10.5 down
        {5, 5, 6, 7, 10},
        {10, 10, 12, 15, 20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.at1, UiScale::Sized(c.n, 1.0)) << c.n;
        EXPECT_EQ(c.at125, UiScale::Sized(c.n, 1.25)) << c.n;
        EXPECT_EQ(c.at15, UiScale::Sized(c.n, 1.5)) << c.n;
        EXPECT_EQ(c.at2, UiScale::Sized(c.n, 2.0)) << c.n;
    }
    // At most 1 every size is used as given, whatever its parity.
    EXPECT_EQ(29, UiScale::Sized(29, 0.75));
    EXPECT_EQ(16, UiScale::Sized(16, 1.0));
}

TEST(Edid, ImageSizeComesFromTheFirstDetailedTimingDescriptor) {
    std::vector<std::uint8_t> edid(128, 0);
    edid[66] = 0x3C;  // 60 + 256 * 2 = 572 mm
    edid[67] = 0x42;  // 66 + 256 * 1 = 322 mm
    edid[68] = 0x21;
    const UiSize size = EdidImageSizeMm(edid.data(), edid.size());
    EXPECT_EQ(572, size.width);
    EXPECT_EQ(322, size.height);

    const UiSize shortBlock = EdidImageSizeMm(edid.data(), 68);
    EXPECT_EQ(0, shortBlock.width);
    EXPECT_EQ(0, shortBlock.height);
    EXPECT_EQ(0, EdidImageSizeMm(nullptr, 128).width);
}

}  // namespace
