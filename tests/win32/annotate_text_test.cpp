// Text of the text tool drawn through GDI and shaded across.
#include <gtest/gtest.h>

#include <algorithm>

#include "CShotTool_AddText.h"
#include "GdiTextRasteriser.h"

using namespace annotate;

namespace {

const std::u16string kFace = u"\u5FAE\u8F6F\u96C5\u9ED1";

// The first and last columns with any coverage, and whether a row band has any.
struct Extent {
    int left = -1, right = -1;
};

// Scans column by column, so the first hit is the leftmost covered column and each later hit moves
// right to the last one; a mask with no coverage keeps -1 on both sides.
Extent Columns(const CAlphaMask& mask) {
    Extent e;
    for (int x = 0; x < mask.Width(); ++x)
        for (int y = 0; y < mask.Height(); ++y)
            if (mask.At(x, y) > 0) {
                if (e.left < 0) e.left = x;
                e.right = x;
            }
    return e;
}

// Rows from top up to but not including bottom count only when a pixel's coverage is above 128, so
// faint anti-aliased edges do not count.
bool RowsCovered(const CAlphaMask& mask, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < mask.Width(); ++x)
            if (mask.At(x, y) > 128) return true;
    return false;
}

}  // namespace

TEST(GdiTextRasteriser, DrawsGlyphCoverageAndKeepsLineBreaks) {
    const CGdiTextRasteriser glyphs;
    const CAlphaMask one = glyphs.Rasterise(u"Wm\u6C38", kFace, 20, 200, 60);
    const Extent e = Columns(one);
    EXPECT_GE(e.left, 0);
    EXPECT_LT(e.right, 100);
    EXPECT_TRUE(RowsCovered(one, 0, 20));
    // A single line of text at height 20 must leave rows 30 to 59 of the mask empty.
    EXPECT_FALSE(RowsCovered(one, 30, 60));

    const CAlphaMask two = glyphs.Rasterise(u"Wm\r\nWm", kFace, 20, 200, 60);
    // The "\r\n" must start a new line below the first, so coverage shows up in rows 24 to 43.
    EXPECT_TRUE(RowsCovered(two, 24, 44)) << "the second line";
    // Empty text draws nothing, so Columns keeps its -1.
    EXPECT_EQ(Columns(glyphs.Rasterise(u"", kFace, 20, 200, 60)).left, -1);
}

TEST(GdiTextRasteriser, CommittedWhiteTextShadesToGreyOnTheRight) {
    const Region bounds{0, 0, 299, 99};
    CShotTool_AddText text(bounds, {10, 10}, PaletteAt(2), {kFace, 30}, 6, 20);
    text.Open();
    ASSERT_TRUE(text.IsOpen());
    text.SetText(u"WWWWWWWWWWWWWWWWWWWW");
    const CGdiTextRasteriser glyphs;
    text.Commit(&glyphs);
    PixelImage target(300, 100);
    // An opaque black background means any red in a pixel comes only from the text.
    uikit::FillRect(target.View(), {0, 0, 300, 100}, Argb(255, 0, 0, 0));
    text.Draw(target.View());
    // The strongest red of fully covered pixels: pure white near the left edge.
    auto maxRed = [&](int x0, int x1) {
        int red = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = 0; y < 100; ++y) red = std::max(red, RedOf(target.At(x, y)));
        return red;
    };
    // Samples a band where the text starts at x 10 and a band near the right edge of the 300-pixel
    // image.
    const int leftRed = maxRed(10, 40), rightRed = maxRed(250, 294);
    EXPECT_GE(leftRed, 250);
    EXPECT_GT(rightRed, 150) << "the text reaches the right side";
    EXPECT_LT(rightRed, 225) << "white on the left, light grey towards the right";
}
