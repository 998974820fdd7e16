#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "uikit/Pixels.h"

namespace {

using namespace uikit;

constexpr double kPi = 3.14159265358979323846;

TEST(Pixels, CircleAreaInRectIsExact) {
    struct Case { double cx, cy, r, x0, y0, x1, y1, area; };
    const Case cases[] = {
        {0, 0, 1, -2, -2, 2, 2, kPi},              // whole circle
        {0, 0, 2, 0, 0, 5, 5, kPi},                // one quadrant of a radius-2 circle
        {0, 0, 1, -1, 0, 1, 1, kPi / 2},           // upper half
        {0, 0, 1, 1, 1, 3, 3, 0},                  // beside the circle
        {5, 5, 3, 4.5, 4.5, 5.5, 5.5, 1},          // a pixel well inside
        {0, 0, 1, -1, 0.5, 1, 1, kPi / 3 - std::sqrt(3) / 4},  // segment above the chord y = 1/2
        {0, 0, 1, 0.5, -1, 1, 1, kPi / 3 - std::sqrt(3) / 4},  // the same segment turned
        {0, 0, 0, -1, -1, 1, 1, 0},                // no circle
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.area, CircleAreaInRect(c.cx, c.cy, c.r, c.x0, c.y0, c.x1, c.y1), 1e-9)
            << "circle (" << c.cx << ", " << c.cy << ") r " << c.r << " in [" << c.x0 << ", " << c.y0 << "] - ["
            << c.x1 << ", " << c.y1 << "]";
}

TEST(Pixels, DiscAlphaIsItsCoverage) {
    const PixelImage disc = MakeDisc(16, 0.25, Rgb(255, 29, 55));
    double total = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            total += AlphaOf(disc.At(x, y)) / 255.0;
            // Symmetric in both axes and the diagonal.
            EXPECT_EQ(disc.At(x, y), disc.At(15 - x, y));
            EXPECT_EQ(disc.At(x, y), disc.At(y, x));
        }
    EXPECT_NEAR(kPi * 7.75 * 7.75, total, 0.5);  // within rounding of 256 pixels
    EXPECT_EQ(0u, disc.At(0, 0));
    EXPECT_EQ(Premultiplied(Rgb(255, 29, 55), 255), disc.At(8, 8));
}

TEST(Pixels, PremultipliedAndBlendOver) {
    struct Case { std::uint32_t dst, src, out; };
    const Case cases[] = {
        {0xFF102030u, 0xFFFFFFFFu, 0xFFFFFFFFu},  // opaque source replaces
        {0xFF102030u, 0x00000000u, 0xFF102030u},  // transparent source keeps
        {0x00000000u, 0x80404040u, 0x80404040u},  // over nothing: the source
        {0xFFFFFFFFu, 0x80000000u, 0xFF7F7F7Fu},  // half black over white
        {0x80808080u, 0x80808080u, 0xC0C0C0C0u},  // half over half
    };
    for (const Case& c : cases) EXPECT_EQ(c.out, BlendOver(c.dst, c.src)) << std::hex << c.dst << " " << c.src;
    EXPECT_EQ(0xE6E6E6E6u, Premultiplied(Rgb(255, 255, 255), 230));
    EXPECT_EQ(0x00000000u, Premultiplied(Rgb(255, 255, 255), -5));
}

// The packed channel arithmetic against plain per-channel rounding, for
// every channel value and factor, each channel of a pixel different.
TEST(Pixels, PackedChannelsRoundLikeEachChannelAlone) {
    auto channel = [](std::uint32_t p, int i) { return (p >> (8 * i)) & 0xFFu; };
    auto scaled = [](std::uint32_t c, std::uint32_t f) { return (c * f + 127) / 255; };
    for (std::uint32_t f = 0; f < 256; ++f)
        for (std::uint32_t c = 0; c < 256; ++c) {
            const std::uint32_t dst = c | (255 - c) << 8 | (c ^ 0xA5) << 16 | (c * 37 & 0xFF) << 24;
            // Colour channels up to 255 whatever the alpha: some exceed it.
            const std::uint32_t src = (c * 7 & 0xFF) | (c ^ f) << 8 | (255 - f) << 16 | f << 24;
            const std::uint32_t scaledPixel = ScaleChannels(dst, f), blended = BlendOver(dst, src);
            for (int i = 0; i < 4; ++i) {
                ASSERT_EQ(scaled(channel(dst, i), f), channel(scaledPixel, i)) << std::hex << dst << " * " << f;
                const std::uint32_t over = channel(src, i) + scaled(channel(dst, i), 255 - f);
                ASSERT_EQ(std::min(over, 255u), channel(blended, i)) << std::hex << src << " over " << dst;
            }
            const std::uint32_t premultiplied = Premultiplied(Rgb(c, 255 - c, c ^ 0x5A), static_cast<int>(f));
            ASSERT_EQ(f << 24 | scaled(c, f) << 16 | scaled(255 - c, f) << 8 | scaled(c ^ 0x5A, f), premultiplied);
        }
}

TEST(Pixels, StretchingRepeatsTheSourcePixelsAndClips) {
    PixelImage strip(1, 2);
    strip.At(0, 0) = 0xFF0000FFu;
    strip.At(0, 1) = 0xFF00FF00u;
    PixelImage canvas(6, 4);
    BlendStretched(canvas.View(), UiRect{3, 0, 9, 4}, strip);  // runs past the right edge
    for (int x = 0; x < 6; ++x) {
        const bool covered = x >= 3;
        EXPECT_EQ(covered ? 0xFF0000FFu : 0u, canvas.At(x, 0)) << x;
        EXPECT_EQ(covered ? 0xFF0000FFu : 0u, canvas.At(x, 1)) << x;
        EXPECT_EQ(covered ? 0xFF00FF00u : 0u, canvas.At(x, 3)) << x;
    }
}

TEST(Pixels, FillAndBlendClipToTheView) {
    PixelImage canvas(4, 4);
    FillRect(canvas.View(), UiRect{-3, -3, 2, 2}, 0xFFFFFFFFu);
    BlendRect(canvas.View(), UiRect{1, 1, 10, 10}, 0x80000000u);
    EXPECT_EQ(0xFFFFFFFFu, canvas.At(0, 0));
    EXPECT_EQ(0xFF7F7F7Fu, canvas.At(1, 1));
    EXPECT_EQ(0x80000000u, canvas.At(3, 3));
    EXPECT_EQ(0u, canvas.At(2, 0));
}

}  // namespace
