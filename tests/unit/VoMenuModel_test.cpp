/*
 * Checks the popup menu model: Reset places fixed-size rows inside a shadow margin that grows with
 * the scale, and RowAt and HoverAt map points to rows. SetItem and SetFourthItemText fill the
 * rows, and TakeChanged hands back the rectangles of rows changed since its last call. Paint fills
 * the rows and icons, passes each row's text to a callback and draws the margin's shadow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "uikit/VoMenuModel.h"

namespace {

using namespace uikit;

// The preview's menu: four rows of 128 x 30 at scale 1.
VoMenuModel FourRows(double scale = 1.0) {
    VoMenuModel menu;
    menu.Reset(128, 4, 30, scale);
    return menu;
}

// The colour is stored premultiplied at full alpha, so icon pixels can be compared with canvas
// pixels directly.
PixelImage Solid(int size, ColorRef colour) {
    PixelImage image(size, size);
    FillRect(image.View(), image.View().Bounds(), Premultiplied(colour, 255));
    return image;
}

TEST(VoMenuModel, RowsSitInsideTheShadowMargin) {
    struct Case { double scale; int margin; UiSize window; };
    // Only the margin follows the scale: 128 + 2 * 7 = 142 and 4 * 30 + 14 = 134 at 1.0, and 148
    // and 140 with a margin of 10 at 1.5.
    for (const Case& c : {Case{1.0, 7, {142, 134}}, Case{1.5, 10, {148, 140}}}) {
        const VoMenuModel menu = FourRows(c.scale);
        EXPECT_EQ(c.margin, menu.Margin()) << c.scale;
        EXPECT_EQ(c.window.width, menu.WindowSize().width) << c.scale;
        EXPECT_EQ(c.window.height, menu.WindowSize().height) << c.scale;
        for (int i = 0; i < menu.Count(); ++i)
            EXPECT_EQ((UiRect{c.margin, c.margin + 30 * i, c.margin + 128, c.margin + 30 * (i + 1)}), menu.Item(i).rc);
    }
}

TEST(VoMenuModel, RowsAreHitLeftAndTopInclusive) {
    VoMenuModel menu = FourRows();
    struct Case { UiPoint p; int row; };
    // Row 0 takes x 7 to 134 and y 7 to 36; y 127 = 7 + 4 * 30 is past the last row and y 3 lies
    // in the margin.
    for (const Case& c : {Case{{7, 7}, 0}, Case{{134, 36}, 0}, Case{{7, 37}, 1}, Case{{100, 126}, 3},
                          Case{{6, 20}, -1}, Case{{135, 20}, -1}, Case{{20, 127}, -1}, Case{{20, 3}, -1}}) {
        EXPECT_EQ(c.row, menu.RowAt(c.p)) << c.p.x << ", " << c.p.y;
        menu.HoverAt(c.p);
        EXPECT_EQ(c.row < 0 ? VoMenuModel::kNoHover : c.row, menu.Hover()) << c.p.x << ", " << c.p.y;
    }
}

TEST(VoMenuModel, SetItemIgnoresRowsPastTheEndAndKeepsTheFirstIcon) {
    VoMenuModel menu = FourRows();
    // Index 4 of a four-row menu changes nothing.
    menu.SetItem(4, Solid(16, Rgb(255, 0, 0)), u"past the end", true);
    for (int i = 0; i < menu.Count(); ++i) EXPECT_TRUE(menu.Item(i).text.empty());

    menu.SetItem(1, PixelImage(), u"no icon yet", false);
    EXPECT_TRUE(menu.Item(1).icon.IsEmpty());
    // Once a row has an icon, a later icon is ignored, while the text and deferHide are replaced.
    menu.SetItem(1, Solid(16, Rgb(255, 0, 0)), u"first", true);
    menu.SetItem(1, Solid(20, Rgb(0, 0, 255)), u"second", false);
    EXPECT_EQ(u"second", menu.Item(1).text);
    EXPECT_FALSE(menu.Item(1).deferHide);
    EXPECT_EQ(16, menu.Item(1).icon.Width());
    EXPECT_EQ(Premultiplied(Rgb(255, 0, 0), 255), menu.Item(1).icon.At(0, 0));
}

TEST(VoMenuModel, OnlyChangedRowsAreDrawnAgain) {
    VoMenuModel menu = FourRows();
    for (int i = 0; i < menu.Count(); ++i) menu.SetItem(i, PixelImage(), u"row", false);
    EXPECT_EQ(4u, menu.TakeChanged().size());
    EXPECT_TRUE(menu.TakeChanged().empty());

    menu.HoverAt({20, 40});  // row 1
    EXPECT_EQ(std::vector<UiRect>{menu.Item(1).rc}, menu.TakeChanged());
    EXPECT_TRUE(menu.Item(1).hover);
    // The row that was left is reported before the row that was entered.
    menu.HoverAt({20, 100});  // row 3: the hover leaves row 1
    EXPECT_EQ((std::vector<UiRect>{menu.Item(1).rc, menu.Item(3).rc}), menu.TakeChanged());
    menu.ClearHover();
    EXPECT_EQ(std::vector<UiRect>{menu.Item(3).rc}, menu.TakeChanged());

    menu.SetFourthItemText(u"row");  // the same text
    EXPECT_TRUE(menu.TakeChanged().empty());
    menu.SetFourthItemText(u"显示阴影");
    EXPECT_EQ(u"显示阴影", menu.Item(3).text);
    EXPECT_EQ(std::vector<UiRect>{menu.Item(3).rc}, menu.TakeChanged());
}

TEST(VoMenuModel, ThreeRowMenusHaveNoFourthItemToRename) {
    VoMenuModel menu;
    menu.Reset(128, 3, 30, 1.0);
    // This call empties what Reset marked, so the empty result below comes from the rename alone.
    menu.TakeChanged();
    menu.SetFourthItemText(u"显示阴影");
    EXPECT_TRUE(menu.TakeChanged().empty());
}

struct DrawnText {
    UiRect rect;
    std::u16string text;
    bool leftAligned;
    ColorRef colour;
};

TEST(VoMenuModel, PaintsRowsIconsTextsAndTheShadowMargin) {
    VoMenuModel menu = FourRows();
    // Text is left-aligned from 40 past the row's left. Rows 1 and 3 keep empty text and make no
    // callback, so two texts are recorded.
    menu.SetTextPlacement(true, 40);
    menu.SetItem(0, Solid(16, Rgb(230, 29, 55)), u"关闭", false);
    menu.SetItem(2, PixelImage(), u"保存", true);
    menu.HoverAt({20, 7 + 30 * 2 + 5});  // row 2

    ShadowFramePainter shadow;
    shadow.Create(menu.Margin(), 0);
    PixelImage canvas(menu.WindowSize().width, menu.WindowSize().height);
    std::vector<DrawnText> texts;
    menu.Paint(canvas.View(), shadow,
               [&texts](const PixelView&, const UiRect& rect, const std::u16string& text, bool left, ColorRef colour) {
                   texts.push_back({rect, text, left, colour});
               });

    // Rows are drawn at alpha 240, and the hovered one in a darker colour.
    const std::uint32_t row = Premultiplied(Rgb(235, 243, 249), 240);
    const std::uint32_t hover = Premultiplied(Rgb(215, 222, 229), 240);
    EXPECT_EQ(row, canvas.At(menu.Item(1).rc.left, menu.Item(1).rc.top));
    EXPECT_EQ(hover, canvas.At(menu.Item(2).rc.left, menu.Item(2).rc.top));
    EXPECT_EQ(hover, canvas.At(menu.Item(2).rc.right - 1, menu.Item(2).rc.bottom - 1));
    EXPECT_EQ(row, canvas.At(menu.Item(3).rc.left, menu.Item(3).rc.top));

    // The icon: 7 from the row's left edge, centred in its height.
    const std::uint32_t red = Premultiplied(Rgb(230, 29, 55), 255);
    // The 16-pixel icon covers 14 to 29 on both axes, since (30 - 16) / 2 = 7 below the row top at
    // 7; pixels 13 and 30 keep the row colour.
    EXPECT_EQ(red, canvas.At(7 + 7, 7 + 7));
    EXPECT_EQ(red, canvas.At(7 + 7 + 15, 7 + 7 + 15));
    EXPECT_EQ(row, canvas.At(7 + 6, 7 + 7));
    EXPECT_EQ(row, canvas.At(7 + 7, 7 + 6));
    EXPECT_EQ(row, canvas.At(7 + 7 + 16, 7 + 7 + 16));

    ASSERT_EQ(2u, texts.size());
    // Text rectangles run from 47 to the row's right at 7 + 128 = 135 over the row's height: 7 to
    // 37 for row 0 and 67 to 97 for row 2.
    EXPECT_EQ((UiRect{7 + 40, 7, 135, 37}), texts[0].rect);
    EXPECT_EQ(u"关闭", texts[0].text);
    EXPECT_TRUE(texts[0].leftAligned);
    EXPECT_EQ(Rgb(31, 31, 31), texts[0].colour);
    EXPECT_EQ((UiRect{7 + 40, 67, 135, 97}), texts[1].rect);

    // The margin carries a black shadow, darkest next to the rows.
    EXPECT_EQ(0, AlphaOf(canvas.At(0, 0)));
    const std::uint32_t edge = canvas.At(6, 60);
    EXPECT_GT(AlphaOf(edge), AlphaOf(canvas.At(0, 60)));
    // Premultiplied black has zero colour bits whatever its alpha.
    EXPECT_EQ(0u, edge & 0x00FFFFFFu);
}

}  // namespace
