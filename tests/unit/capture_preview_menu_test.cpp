/*
 * Checks PreviewMenuMetrics::At for the preview menu's item sizes at four scales, which icon
 * resource each kPreviewMenu entry picks at scales 1.0 and 1.5, and which entries defer hiding.
 */
#include <gtest/gtest.h>

#include "PreviewMenu.h"

using namespace capture;

// The 1.0 sizes scale up linearly except for the icon, which comes out odd at every larger scale
// (21, 25, 33).
TEST(PreviewMenuTest, SizesFollowTheScale) {
    struct Case { double scale; PreviewMenuMetrics m; };
    const Case cases[] = {
        {1.0, {128, 30, 16, 40}},
        {1.25, {160, 37, 21, 50}},
        {1.5, {192, 45, 25, 60}},  // the icon: 24 made odd
        {2.0, {256, 61, 33, 80}},
    };
    for (const Case& c : cases) {
        const PreviewMenuMetrics m = PreviewMenuMetrics::At(c.scale);
        EXPECT_EQ(c.m.itemWidth, m.itemWidth) << c.scale;
        EXPECT_EQ(c.m.itemHeight, m.itemHeight) << c.scale;
        EXPECT_EQ(c.m.iconSize, m.iconSize) << c.scale;
        EXPECT_EQ(c.m.textIndent, m.textIndent) << c.scale;
    }
}

TEST(PreviewMenuTest, UnscaledIconsOnlyAtTheirOwnSize) {
    const PreviewMenuMetrics unscaled = PreviewMenuMetrics::At(1.0), scaled = PreviewMenuMetrics::At(1.5);
    // The first three entries switch to another resource when scaled. The last uses the same one
    // at both scales.
    const int expected[][2] = {{223, 637}, {240, 640}, {242, 642}, {643, 643}};
    for (std::size_t i = 0; i < kPreviewMenu.size(); ++i) {
        EXPECT_EQ(expected[i][0], unscaled.IconResource(kPreviewMenu[i])) << i;
        EXPECT_EQ(expected[i][1], scaled.IconResource(kPreviewMenu[i])) << i;
    }
    EXPECT_TRUE(kPreviewMenu[PreviewSave].deferHide);
    EXPECT_FALSE(kPreviewMenu[PreviewCopy].deferHide);
}
