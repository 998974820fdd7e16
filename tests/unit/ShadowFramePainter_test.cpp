/*
 * Checks ShadowFramePainter against CornerProfile, a row-major s by s alpha table for the top-left
 * corner that is darkest at the inner corner (s-1, s-1). A created painter draws the four corners
 * by mirroring that table. It fills the edge strips from the table's inner column and row. After
 * Release it draws nothing. The tests rely on each new PixelImage being all zero, so any nonzero
 * pixel came from Paint.
 */
#include <gtest/gtest.h>

#include <vector>

#include "uikit/ShadowFramePainter.h"

namespace {

using namespace uikit;

TEST(ShadowFramePainter, CornerProfileFadesFromTheInnerCornerToTheRim) {
    // Fixed figures: a disc of radius 5.75 (1.2 x 5 truncated, less the edge
    // inset), faded with h^(3/4) * h / (4 - h).
    const std::vector<std::uint8_t> expected = {
        0, 0, 0,  1,  1,   //
        0, 1, 1,  5,  7,   //
        0, 1, 7,  13, 18,  //
        1, 5, 13, 25, 35,  //
        1, 7, 18, 35, 55,  //
    };
    // Indexed as y * 5 + x; the table is symmetric, so rows and columns read the same.
    EXPECT_EQ(expected, ShadowFramePainter::CornerProfile(5));
}

TEST(ShadowFramePainter, CornerProfileShapeHoldsForEveryWidth) {
    for (int s : {1, 2, 3, 7, 10, 21, 40}) {
        SCOPED_TRACE(s);
        const std::vector<std::uint8_t> p = ShadowFramePainter::CornerProfile(s);
        // One alpha byte per pixel of an s by s corner.
        ASSERT_EQ(static_cast<std::size_t>(s * s), p.size());
        const auto at = [&p, s](int x, int y) { return p[static_cast<std::size_t>(y) * s + x]; };
        EXPECT_GT(at(s - 1, s - 1), 0);
        EXPECT_LE(at(s - 1, s - 1), 77);  // 85 at the inner corner, less a tenth
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x) {
                EXPECT_EQ(at(x, y), at(y, x));  // symmetric about the diagonal
                // Alpha never falls as x grows along a row; with the diagonal symmetry, the same
                // holds down each column.
                if (x + 1 < s) EXPECT_LE(at(x, y), at(x + 1, y));  // darker towards the panel
            }
    }
    // Width 0 yields an empty table rather than a single pixel.
    EXPECT_TRUE(ShadowFramePainter::CornerProfile(0).empty());
}

TEST(ShadowFramePainter, PaintsCornersAndStripsInsideTheRectangleOnly) {
    const int s = 5;
    ShadowFramePainter painter;
    // Colour 0 gives a black shadow, which the colour check at the end of this test relies on.
    painter.Create(s, 0);
    ASSERT_TRUE(painter.IsCreated());
    const std::vector<std::uint8_t> p = ShadowFramePainter::CornerProfile(s);
    const auto alpha = [&p](int x, int y) { return static_cast<int>(p[static_cast<std::size_t>(y) * s + x]); };

    PixelImage canvas(30, 20);
    // Left and top are inclusive, right and bottom exclusive, as the reads at right - 1 and bottom
    // - 1 show.
    const UiRect rect{2, 3, 28, 19};
    painter.Paint(canvas.View(), rect);
    const auto a = [&canvas](int x, int y) { return AlphaOf(canvas.At(x, y)); };

    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            EXPECT_EQ(alpha(x, y), a(rect.left + x, rect.top + y));                     // top left
            EXPECT_EQ(alpha(x, y), a(rect.right - 1 - x, rect.top + y));                // top right, mirrored
            EXPECT_EQ(alpha(x, y), a(rect.left + x, rect.bottom - 1 - y));              // bottom left
            EXPECT_EQ(alpha(x, y), a(rect.right - 1 - x, rect.bottom - 1 - y));         // bottom right
        }
    for (int i = 0; i < s; ++i) {
        for (int x = rect.left + s; x < rect.right - s; ++x) {
            // Every column of the top and bottom strips repeats the profile's inner column x = s -
            // 1 at depth i, so the strips join the corners without a seam.
            EXPECT_EQ(alpha(s - 1, i), a(x, rect.top + i));         // top strip
            EXPECT_EQ(alpha(s - 1, i), a(x, rect.bottom - 1 - i));  // bottom strip
        }
        for (int y = rect.top + s; y < rect.bottom - s; ++y) {
            // The left and right strips repeat the profile's inner row y = s - 1 at depth i.
            EXPECT_EQ(alpha(i, s - 1), a(rect.left + i, y));        // left strip
            EXPECT_EQ(alpha(i, s - 1), a(rect.right - 1 - i, y));   // right strip
        }
    }
    // Inside the band and outside the rectangle nothing is painted.
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            // A pixel is in the band when it lies inside rect but outside rect shrunk by s on
            // every side.
            const bool inBand = UiRect{rect.left, rect.top, rect.right, rect.bottom}.Contains({x, y}) &&
                                !UiRect{rect.left + s, rect.top + s, rect.right - s, rect.bottom - s}.Contains({x, y});
            if (!inBand) EXPECT_EQ(0u, canvas.At(x, y)) << x << ", " << y;
            else EXPECT_EQ(0u, canvas.At(x, y) & 0x00FFFFFFu) << "black shadow at " << x << ", " << y;
        }
}

TEST(ShadowFramePainter, ColourTintsTheShadow) {
    ShadowFramePainter painter;
    painter.Create(7, Rgb(29, 69, 159));
    PixelImage canvas(20, 20);
    // With width 7 and the whole canvas as the rectangle, the top-left profile's inner corner
    // lands on pixel (6, 6).
    painter.Paint(canvas.View(), canvas.View().Bounds());
    const std::uint32_t inner = canvas.At(6, 6);
    // A tinted pixel must equal the colour premultiplied by its own alpha, which checks the tint
    // whatever alpha the profile gives.
    EXPECT_EQ(Premultiplied(Rgb(29, 69, 159), AlphaOf(inner)), inner);
    EXPECT_GT(AlphaOf(inner), 0);

    painter.Release();
    EXPECT_FALSE(painter.IsCreated());
    PixelImage untouched(20, 20);
    // After Release, Paint leaves the canvas untouched, including (0, 10), which lies on the left
    // strip a created painter would fill.
    painter.Paint(untouched.View(), untouched.View().Bounds());
    EXPECT_EQ(0u, untouched.At(0, 10));
}

}  // namespace
