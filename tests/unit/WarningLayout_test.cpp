#include <gtest/gtest.h>

#include "uikit/WarningLayout.h"
#include "uikit/YesOrNotLayout.h"

namespace {

using namespace uikit;

TEST(WarningLayout, SizesAtScaleOneAndOneAndAHalf) {
    struct Case { double scale; int margin, icon, emptyWidth, height, textLeft; };
    const Case cases[] = {
        {1.0, 7, 26, 234, 46, 55},   // 7 + 15 + 26 + 7
        {1.5, 10, 40, 350, 68, 82},  // 26 x 1.5 = 39 made even; 15 x 1.5 = 22.5 rounds down
        {1.25, 9, 32, 293, 58, 69},  // 8.75 and 18.75 round up; 32.5 -> 32; 40
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        WarningLayout layout(c.scale);
        EXPECT_EQ(c.margin, layout.margin);
        EXPECT_EQ(c.icon, layout.iconSize);
        EXPECT_EQ(c.emptyWidth, layout.window.width);
        EXPECT_EQ(c.height, layout.window.height);

        layout.FitText(100);
        EXPECT_EQ(c.textLeft, layout.text.left);
        EXPECT_EQ(100, layout.text.Width());
        EXPECT_EQ(c.margin, layout.text.top);
        EXPECT_EQ(layout.window.height - c.margin, layout.text.bottom);
        EXPECT_EQ(layout.window.width - c.margin, layout.panel.right);
        // The icon sits in the panel, centred vertically, clear of the text.
        EXPECT_EQ((layout.window.height - c.icon) / 2, layout.icon.y);
        EXPECT_LT(layout.icon.x + c.icon, layout.text.left);
        EXPECT_GT(layout.icon.x, c.margin);
    }
}

TEST(WarningLayout, PlacementBesideThePointerFlipsAtTheWorkAreaEdges) {
    const UiRect work{0, 0, 1280, 770};
    const UiSize toast{200, 46};
    struct Case { UiPoint pointer; UiPoint at; };
    const Case cases[] = {
        {{100, 100}, {115, 100}},    // right of the pointer, hanging down
        {{1270, 100}, {1055, 100}},  // 10 px from the right edge: to the left
        {{1064, 100}, {1079, 100}},  // 1064 + 200 + 15 + 1 = 1280 still fits
        {{1065, 100}, {850, 100}},
        {{100, 760}, {115, 714}},    // near the bottom: above the pointer
        {{100, 724}, {115, 724}},    // bottom edge exactly on the work area's
        {{1270, 760}, {1055, 714}},
    };
    for (const Case& c : cases) {
        const UiPoint at = PlaceWarning(c.pointer, toast, work, 1.0);
        EXPECT_EQ(c.at.x, at.x) << c.pointer.x << ", " << c.pointer.y;
        EXPECT_EQ(c.at.y, at.y) << c.pointer.x << ", " << c.pointer.y;
    }
    EXPECT_EQ(122, PlaceWarning({100, 100}, toast, work, 1.5).x);  // the gap scales: 22.5 -> 22
}

TEST(YesOrNotLayout, SizesAtScaleOneAndOneAndAHalf) {
    const YesOrNotLayout one(1.0);
    EXPECT_EQ(354, one.window.width);
    EXPECT_EQ(174, one.window.height);
    EXPECT_EQ((UiRect{314, 7, 347, 40}), one.closeBox);
    EXPECT_EQ(21, one.closeGlyph);
    EXPECT_EQ((UiRect{191, 134, 261, 159}), one.okButton);
    EXPECT_EQ((UiRect{269, 134, 339, 159}), one.cancelButton);
    EXPECT_EQ((UiRect{97, 42, 327, 122}), one.textBand);

    const YesOrNotLayout big(1.5);
    EXPECT_EQ(530, big.window.width);  // 510 + 2 x 10
    EXPECT_EQ(260, big.window.height);
    EXPECT_EQ(49, big.closeBox.Width());  // 49.5 truncated, already odd
    EXPECT_EQ(31, big.closeGlyph);
    EXPECT_EQ(big.window.width - 10, big.closeBox.right);
    EXPECT_LE(big.cancelButton.right, big.panel.right);
    EXPECT_LE(big.picture.right, big.textBand.left);
}

TEST(YesOrNotLayout, PlacementCentresOnAVisibleParentThatLeavesItOnScreen) {
    const UiRect work{0, 0, 1280, 770};
    const UiSize dialog{354, 174};
    const UiRect parent{100, 100, 700, 500};
    const UiPoint onParent = PlaceYesOrNot(&parent, dialog, work);
    EXPECT_EQ(223, onParent.x);
    EXPECT_EQ(213, onParent.y);

    const UiPoint centred{463, 298};
    const UiRect offLeft{-500, 100, 100, 500};     // centre would be at x < 0
    const UiRect offBottom{100, 600, 700, 1000};   // would pass the work area's bottom
    const UiRect atOrigin{0, 0, 354, 174};         // coordinates must be positive
    for (const UiRect* p : {static_cast<const UiRect*>(nullptr), &offLeft, &offBottom, &atOrigin}) {
        const UiPoint at = PlaceYesOrNot(p, dialog, work);
        EXPECT_EQ(centred.x, at.x);
        EXPECT_EQ(centred.y, at.y);
    }
}

}  // namespace
