/*
 * Checks LayoutMetrics sizes at two scales and where CCaptureLayout puts the toolbar, its buttons
 * and tooltips, the badge, the size label, handles, border, option panel and magnifier on a
 * 1280x800 screen. Each layout is built from LayoutMetrics::At, the screen size and a tooltip text
 * size per button. Update must then be called with a capture state and a selection before any box
 * is read. In the Detecting state no toolbar is laid out. Boxes are written as x, y, width,
 * height, regions as inclusive edges, and a box's Right() and Bottom() lie one past its last
 * pixel.
 */
#include <gtest/gtest.h>

#include "CaptureLayout.h"

using namespace capture;

TEST(LayoutMetricsTest, SizesAtOneAndOneAndAHalf) {
    struct Case {
        double scale;
        int t, u, v, barHeight, gap, button, icon, panel, tooltip, badge, badgeGap, badgeOffset, labelW, labelH,
            barWidth;
    } cases[] = {
        {1.0, 2, 1, 4, 35, 6, 25, 19, 33, 23, 32, 50, 5, 90, 27, 533},
        {1.5, 3, 1, 6, 53, 9, 37, 29, 49, 34, 48, 75, 7, 135, 40, 17 * 37 + 18 * 9},
    };
    for (const Case& c : cases) {
        const LayoutMetrics m = LayoutMetrics::At(c.scale);
        EXPECT_EQ(m.handleHalf, c.t);
        EXPECT_EQ(m.border, c.u);
        EXPECT_EQ(m.hitMargin, c.v);
        EXPECT_EQ(m.toolbarHeight, c.barHeight);
        EXPECT_EQ(m.buttonGap, c.gap);
        EXPECT_EQ(m.buttonSize, c.button);
        EXPECT_EQ(m.iconSize, c.icon);
        EXPECT_EQ(m.panelHeight, c.panel);
        EXPECT_EQ(m.tooltipDistance, c.tooltip);
        EXPECT_EQ(m.badge, c.badge);
        EXPECT_EQ(m.badgeGap, c.badgeGap);
        EXPECT_EQ(m.badgeOffset, c.badgeOffset);
        EXPECT_EQ(m.labelWidth, c.labelW);
        EXPECT_EQ(m.labelHeight, c.labelH);
        EXPECT_EQ(m.ToolbarWidth(), c.barWidth);
        EXPECT_EQ(m.toolbarGap, 3);
        EXPECT_EQ(m.panelGap, 2);
    }
}

namespace {

const Size kScreen{1280, 800};

// Every button's tooltip text measures 40x14. The tooltip test below expects 52x20 boxes from
// this, 6 pixels of padding across and 3 down on each side.
std::array<Size, kButtonCount> TooltipSizes() {
    std::array<Size, kButtonCount> sizes;
    sizes.fill({40, 14});
    return sizes;
}

CCaptureLayout LayoutAt(double scale) { return CCaptureLayout(LayoutMetrics::At(scale), kScreen, TooltipSizes()); }

}  // namespace

// Worked numbers at 1.0 for the first case: the toolbar's right edge is 899 + 1 = 900, its y is
// 299 + 1 + 3 = 303, and the badge sits badgeGap 50 left of it at x = 317, y = 303 + badgeOffset
// 5. Near the bottom the toolbar goes above (500 - 3 - 35). On a full-height selection it goes
// inside at 800 - 35. A right-aligned bar would start at 301 - 533 < 0, so it is left-aligned and
// the badge moves past its right end.
TEST(CaptureLayoutTest, ToolbarPlacement) {
    struct Case {
        const char* name;
        double scale;
        Region selection;
        Box toolbar;
        bool inside;
        Box badge;
    } cases[] = {
        {"below, right-aligned", 1.0, {600, 100, 899, 299}, {900 - 533, 303, 533, 35}, false, {317, 308, 32, 32}},
        {"above when the bottom is near", 1.0, {600, 500, 899, 779}, {367, 500 - 3 - 35, 533, 35}, false,
         {317, 467, 32, 32}},
        {"inside when the selection spans the screen's height", 1.0, {600, 0, 899, 799}, {367, 800 - 35, 533, 35},
         true, {317, 770, 32, 32}},
        {"left-aligned when there is no room for the badge", 1.0, {20, 100, 300, 200}, {20, 204, 533, 35}, false,
         {20 + 533 + 50 - 32, 209, 32, 32}},
        {"at 1.5", 1.5, {400, 100, 1199, 299}, {1200 - 791, 303, 791, 53}, false, {1200 - 791 - 75, 310, 48, 48}},
    };
    for (const Case& c : cases) {
        CCaptureLayout layout = LayoutAt(c.scale);
        layout.Update(CaptureState::Selected, c.selection);
        EXPECT_EQ(layout.Toolbar(), c.toolbar) << c.name;
        EXPECT_EQ(layout.ToolbarInside(), c.inside) << c.name;
        EXPECT_EQ(layout.Badge(), c.badge) << c.name;
        const LayoutMetrics& m = layout.Metrics();
        for (int i = 0; i < kButtonCount; ++i) {
            const Box& b = layout.Button(i);
            // Buttons start one gap in from the toolbar's left, step by buttonSize + buttonGap,
            // and are centred vertically.
            EXPECT_EQ(b.x, c.toolbar.x + m.buttonGap + i * (m.buttonSize + m.buttonGap)) << c.name << i;
            EXPECT_EQ(b.y, c.toolbar.y + (c.toolbar.height - m.buttonSize) / 2) << c.name << i;
            EXPECT_EQ(b.width, m.buttonSize);
        }
        // Button 16 is the last of the 17, and it ends exactly one gap before the toolbar's right
        // edge.
        EXPECT_EQ(layout.Button(16).Right() + m.buttonGap, c.toolbar.Right()) << c.name;
    }
}

// Each button is hit from its first pixel to the one before Right() and Bottom(). The gap to its
// right hits nothing.
TEST(CaptureLayoutTest, ButtonAtFindsEachButtonAndNothingBetween) {
    CCaptureLayout layout = LayoutAt(1.0);
    layout.Update(CaptureState::Selected, {600, 100, 899, 299});
    for (int i = 0; i < kButtonCount; ++i) {
        const Box& b = layout.Button(i);
        EXPECT_EQ(layout.ButtonAt({b.x, b.y}), i);
        EXPECT_EQ(layout.ButtonAt({b.Right() - 1, b.Bottom() - 1}), i);
        EXPECT_EQ(layout.ButtonAt({b.Right(), b.y}), -1);  // the gap
    }
    layout.Update(CaptureState::Detecting, {600, 100, 899, 299});
    // y = 310 lies within where the toolbar was in the Selected state (303 to 337). In the
    // Detecting state no button is hit there.
    EXPECT_EQ(layout.ButtonAt({layout.Button(0).x, 310}), -1);
}

TEST(CaptureLayoutTest, TooltipsBelowTheirButtonOrAboveAndNeverOffScreen) {
    CCaptureLayout layout = LayoutAt(1.0);
    layout.Update(CaptureState::Selected, {600, 100, 899, 299});
    const Box& button = layout.Button(5);
    // The tooltip is centred on its button: (25 - 52) / 2 truncates to -13. It sits
    // tooltipDistance 23 below the button's bottom.
    EXPECT_EQ(layout.Tooltip(5), (Box{button.x + (25 - 52) / 2, button.Bottom() + 23, 52, 20}));

    // With the toolbar inside at the screen's bottom, the tooltip flips above, its bottom 23 above
    // the button's top.
    layout.Update(CaptureState::Selected, {600, 0, 899, 799});  // toolbar inside, at the bottom
    const Box& low = layout.Button(5);
    EXPECT_EQ(layout.Tooltip(5).Bottom(), low.y - 23);

    layout.Update(CaptureState::Selected, {0, 100, 100, 200});  // toolbar at the screen's left edge
    EXPECT_GE(layout.Tooltip(0).x, 0);
}

// Without a toolbar the badge sits 10 below the selection, right-aligned (x = 400 - 32, y = 299 +
// 1 + 10), or 10 above it near the bottom (700 - 10 - 32). It is left-aligned when the selection
// is narrower than the badge (20 < 32), and on the whole screen it is held at x = 1280 - 32, y =
// 0.
TEST(CaptureLayoutTest, BadgeWithoutToolbar) {
    struct Case {
        const char* name;
        Region selection;
        Box badge;
    } cases[] = {
        {"under, right-aligned", {100, 100, 399, 299}, {400 - 32, 310, 32, 32}},
        {"above when the bottom is near", {100, 700, 399, 789}, {368, 700 - 10 - 32, 32, 32}},
        {"left-aligned on a narrow selection", {100, 100, 119, 299}, {100, 310, 32, 32}},
        {"kept on screen for the whole screen", {0, 0, 1279, 799}, {1248, 0, 32, 32}},
    };
    for (const Case& c : cases) {
        CCaptureLayout layout = LayoutAt(1.0);
        layout.Update(CaptureState::Detecting, c.selection);
        EXPECT_EQ(layout.Badge(), c.badge) << c.name;
        EXPECT_TRUE(layout.Toolbar().Empty()) << c.name;
    }
}

// The label is left-aligned 3 above the selection (100 - 3 - 27 = 70). It drops 3 below when there
// is no room above (299 + 1 + 3), goes inside at y = 3 on the whole screen, and is pushed left to
// 1280 - 90 = 1190 at the right edge. The text counts inclusive edges: 1250 to 1279 is 30 wide,
// 100 to 150 is 51 high.
TEST(CaptureLayoutTest, SizeLabel) {
    struct Case {
        const char* name;
        Region selection;
        Box label;
        std::u16string text;
    } cases[] = {
        {"above", {100, 100, 399, 299}, {100, 100 - 3 - 27, 90, 27}, u"300 \u00D7 200"},
        {"below at the top of the screen", {100, 10, 399, 299}, {100, 303, 90, 27}, u"300 \u00D7 290"},
        {"inside on the whole screen", {0, 0, 1279, 799}, {0, 3, 90, 27}, u"1280 \u00D7 800"},
        {"ending at the right edge near the screen's side", {1250, 100, 1279, 150}, {1190, 70, 90, 27},
         u"30 \u00D7 51"},
    };
    for (const Case& c : cases) {
        CCaptureLayout layout = LayoutAt(1.0);
        layout.Update(CaptureState::Selected, c.selection);
        EXPECT_EQ(layout.SizeLabel(), c.label) << c.name;
        EXPECT_EQ(layout.SizeText(), c.text) << c.name;
    }
}

// Handles are 5x5 and centred on their point with handleHalf 2, so corner (100, 100) gives (98,
// 98). The bottom midpoint's x is (100 + 199) / 2 = 149, which gives 147. Border boxes are 1 thick
// along the selection's own edge pixels: index 1 is the bottom, index 3 the right.
TEST(CaptureLayoutTest, HandlesAndBorder) {
    CCaptureLayout layout = LayoutAt(1.0);
    layout.Update(CaptureState::Selected, {100, 100, 199, 149});
    EXPECT_EQ(layout.Handles()[0], (Box{98, 98, 5, 5}));    // top-left corner
    EXPECT_EQ(layout.Handles()[3], (Box{197, 147, 5, 5}));  // bottom-right corner
    EXPECT_EQ(layout.Handles()[7], (Box{147, 147, 5, 5}));  // bottom midpoint
    EXPECT_EQ(layout.Border()[1], (Box{100, 149, 100, 1}));
    EXPECT_EQ(layout.Border()[3], (Box{199, 100, 1, 50}));
}

// The panel opens panelGap 2 below the toolbar, aligned with its button. For the second selection
// the toolbar ends at 740 + 1 + 3 + 35 = 779, and 779 + 2 + 33 > 800, so the panel opens above the
// toolbar instead.
TEST(CaptureLayoutTest, OptionPanelBelowOrAboveTheToolbar) {
    CCaptureLayout layout = LayoutAt(1.0);
    layout.Update(CaptureState::Selected, {600, 100, 899, 299});
    PanelPlacement p = layout.Panel(2);
    EXPECT_EQ(p.origin, (Point{layout.Button(2).x, layout.Toolbar().Bottom() + 2}));
    EXPECT_FALSE(p.above);
    layout.Update(CaptureState::Selected, {600, 500, 899, 740});  // toolbar below, ending at 779
    p = layout.Panel(2);
    EXPECT_EQ(p.origin.y, layout.Toolbar().y - 2 - 33);
    EXPECT_TRUE(p.above);
}

// The magnifier sits 30 below the cursor. It goes 30 above when it would run past the bottom, and
// it is moved left to end at the cursor when it would run past the right edge. In no case does it
// cover the cursor.
TEST(CaptureLayoutTest, MagnifierFollowsTheCursorAndStaysOnScreen) {
    const CCaptureLayout layout = LayoutAt(1.0);
    const Size size = LayoutMetrics::At(1.0).Magnifier();
    struct Case {
        Point cursor;
        Point origin;
    } cases[] = {
        {{100, 100}, {100, 130}},
        {{100, 700}, {100, 700 - 30 - size.height}},
        {{1250, 100}, {1250 - size.width, 130}},
    };
    for (const Case& c : cases) {
        const Box box = layout.Magnifier(c.cursor);
        EXPECT_EQ((Point{box.x, box.y}), c.origin) << c.cursor.x << "," << c.cursor.y;
        EXPECT_FALSE(box.Contains(c.cursor));
    }
}

// A caption wider than the square widens the whole box, and the right-edge rule still ends it at
// the cursor's x.
TEST(CaptureLayoutTest, MagnifierWidensForItsCaptionAndStillStaysOnScreen) {
    LayoutMetrics metrics = LayoutMetrics::At(1.0);
    metrics.magnifierCaptionWidth = metrics.MagnifierSide() + 40;
    const CCaptureLayout layout(metrics, kScreen, TooltipSizes());
    const Box box = layout.Magnifier({1250, 100});
    EXPECT_EQ(box.width, metrics.MagnifierSide() + 40);
    EXPECT_EQ(box.Right(), 1250);
}
