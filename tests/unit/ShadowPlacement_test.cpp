/*
 * Tests ShadowPlacement, which sizes a shadow window to surround its owner by the halo width s on
 * every side. The window is the owner size plus 2s in each direction, placed s up and s left of
 * the owner. WidthAt maps a display scale to s, and invalid owner sizes are ignored.
 */
#include <gtest/gtest.h>

#include "uikit/ShadowPlacement.h"

namespace {

using namespace uikit;

TEST(ShadowPlacement, FramesTheOwnerWithTheHaloWidthAtEachScale) {
    struct Case {
        double scale;
        int s;
        UiSize window;  // for an owner of 100 x 50
    };
    // For example, at scale 1.25 s is 9, so a 100 by 50 owner gets a window of 100 + 18 by 50 +
    // 18, that is 118 by 68.
    for (const Case& c : {Case{1.0, 7, {114, 64}}, Case{1.5, 10, {120, 70}}, Case{1.25, 9, {118, 68}},
                          Case{2.0, 14, {128, 78}}}) {
        ShadowPlacement placement(ShadowPlacement::WidthAt(c.scale));
        EXPECT_EQ(c.s, placement.Shadow()) << c.scale;
        placement.SetOwnerSize(100, 50);
        EXPECT_EQ(c.window.width, placement.WindowSize().width) << c.scale;
        EXPECT_EQ(c.window.height, placement.WindowSize().height) << c.scale;
        const UiPoint at = placement.WindowAt({300, 200});
        EXPECT_EQ(300 - c.s, at.x) << c.scale;
        EXPECT_EQ(200 - c.s, at.y) << c.scale;
    }
}

TEST(ShadowPlacement, KeepsTheLastValidOwnerSize) {
    ShadowPlacement placement(7);
    EXPECT_EQ(514, placement.WindowSize().width);  // before any owner size: 500 x 300
    EXPECT_EQ(314, placement.WindowSize().height);
    placement.SetOwnerSize(100, 50);
    // A zero or negative dimension rejects the whole size: the other, valid half is not adopted
    // either.
    for (const UiSize bad : {UiSize{0, 50}, UiSize{100, 0}, UiSize{-4, -4}}) {
        placement.SetOwnerSize(bad.width, bad.height);
        EXPECT_EQ(114, placement.WindowSize().width);
        EXPECT_EQ(64, placement.WindowSize().height);
    }
}

}  // namespace
