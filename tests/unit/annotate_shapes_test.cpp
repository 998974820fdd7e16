// The drawing tools' shapes and the annotation list that holds them.
#include <gtest/gtest.h>

#include "CAnnotationList.h"
#include "CShotTool_01_DrawArrow.h"
#include "CShotTool_02_DrawRectangle.h"
#include "CShotTool_04_DrawLine.h"
#include "CShotTool_06_Mosaic.h"

using namespace annotate;

namespace {

// The bounds are inclusive, so they span 100 x 100 pixels from 10 to 109.
const Region kBounds{10, 10, 109, 109};

// A screen whose red channel is 10 x and green channel y.
PixelImage GradedScreen(int width, int height) {
    // Red stays unwrapped for x below 26, so the mosaic tests, which use columns below 12, can
    // read red as exactly 10 x.
    PixelImage screen(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) screen.At(x, y) = Argb(255, (10 * x) % 256, y % 256, 7);
    return screen;
}

// Members initialise in declaration order, so m_screen and m_tools are built before m_list, which
// takes a reference to both.
class AnnotationListTest : public ::testing::Test {
protected:
    PixelImage m_screen = GradedScreen(200, 200);
    CShotToolSet m_tools{1.0, 20};
    CAnnotationList m_list{m_tools, m_screen.View()};

    // One move between press and release is enough to commit a shape ending at the release point.
    void Drag(ShotToolType tool, Point from, Point to) {
        m_list.Begin(from, tool, kBounds);
        m_list.Move(to);
        m_list.Finish(to);
    }
};

}  // namespace

// The rectangle clamps each axis on its own: (300, -50) becomes (109, 10). The arrow stops where
// it meets the bounds: towards (260, 110) the slope 50/200 reaches x = 109 at y = 60 + 49 * 0.25 =
// 72.25, so 72. Upwards, x = 60 - 50 * 20/200 = 55 at y = 10.
TEST(ShapeClamping, BoxShapesClampEachAxisAndLinesKeepTheirDirection) {
    struct Case {
        const char* name;
        std::unique_ptr<CShotTool_Image> shape;
        Point drag, end;
    };
    Case cases[] = {
        {"rectangle", std::make_unique<CShotTool_02_DrawRectangle>(kBounds), {300, -50}, {109, 10}},
        {"arrow to the right", std::make_unique<CShotTool_01_DrawArrow>(kBounds), {260, 110}, {109, 72}},
        {"arrow upwards", std::make_unique<CShotTool_01_DrawArrow>(kBounds), {40, -140}, {55, 10}},
        {"vertical line", std::make_unique<CShotTool_04_DrawLine>(kBounds), {60, 300}, {60, 109}},
        {"line inside", std::make_unique<CShotTool_04_DrawLine>(kBounds), {90, 20}, {90, 20}},
    };
    for (Case& c : cases) {
        c.shape->SetStart({60, 60});
        c.shape->DragTo(c.drag);
        EXPECT_EQ(c.shape->GetEndPoint(), c.end) << c.name;
    }
}

TEST(Arrow, TooShortForItsHeadLeavesNothing) {
    for (const int length : {10, 19}) {
        CShotTool_01_DrawArrow arrow(kBounds);
        arrow.SetWidth(2);  // the head needs 9.5 x 2 = 19 pixels and a little more
        arrow.SetStart({20, 50});
        arrow.DragTo({20 + length, 50});
        arrow.Render(false);
        EXPECT_TRUE(arrow.IsEmpty()) << length;
    }
    CShotTool_01_DrawArrow arrow(kBounds);
    arrow.SetWidth(2);
    arrow.SetStart({20, 50});
    arrow.DragTo({60, 50});
    arrow.Render(false);
    ASSERT_FALSE(arrow.IsEmpty());
    // Image pixels are relative to ImagePosition, so screen points are shifted by it before
    // lookup.
    const Point at = arrow.ImagePosition();
    EXPECT_EQ(uikit::AlphaOf(arrow.Image().At(58 - at.x, 50 - at.y)), 255) << "solid head";
    EXPECT_EQ(uikit::AlphaOf(arrow.Image().At(50 - at.x, 42 - at.y)), 0) << "beside the head";
}

// At width 2.7, the point (84, 50) lies inside the head, 6 pixels before the tip. Style 1 must
// leave that point transparent.
TEST(Arrow, StyleOneKeepsOnlyTheOutline) {
    CShotTool_01_DrawArrow arrow(kBounds);
    arrow.SetWidth(2.7);
    arrow.SetStyle(1);
    arrow.SetStart({20, 50});
    arrow.DragTo({90, 50});
    arrow.Render(false);
    const Point at = arrow.ImagePosition();
    EXPECT_EQ(uikit::AlphaOf(arrow.Image().At(84 - at.x, 50 - at.y)), 0) << "hollow head";
}

// The image spans 10..109, so pixel (99, 99) is its far corner. Style 0 shades white toward the
// palette entry's grey second colour there, while style 1 keeps plain opaque white.
TEST(Rectangle, WhiteShadesToGreyOnStyleZeroAndStaysWhiteOnStyleOne) {
    const PaletteEntry white = PaletteAt(2);
    for (const int style : {0, 1}) {
        CShotTool_02_DrawRectangle rect(kBounds);
        rect.SetColours(white.colour, white.second);
        rect.SetWidth(8);
        rect.SetStyle(style);
        rect.SetStart({10, 10});
        rect.DragTo({109, 109});
        rect.Render(false);
        const std::uint32_t far = rect.Image().At(99, 99);
        EXPECT_EQ(uikit::AlphaOf(far), 255);
        if (style == 0)
            EXPECT_LT(RedOf(far), 215) << "grey at the far corner";
        else
            EXPECT_EQ(far, Argb(255, 255, 255, 255));
    }
}

// Only the first Render(false) takes effect: the later drag and both later renders leave the
// 10..50 image, 41 pixels wide.
TEST(Rectangle, FinalRenderRunsOnce) {
    CShotTool_02_DrawRectangle rect(kBounds);
    rect.SetStart({10, 10});
    rect.DragTo({50, 50});
    rect.Render(false);
    rect.DragTo({80, 80});
    rect.Render(false);
    rect.Render(true);
    EXPECT_EQ(rect.Image().Width(), 41);
}

// Width 5 cuts the 12 x 30 area into blocks whose colour is the mean of their screen pixels. Rows
// behave like columns: rows 25..29 average y = 27, and rows 10..14 average 12.
TEST(Mosaic, TwelveByThirtyHasBlocksOfItsOwnMeanColour) {
    PixelImage screen = GradedScreen(200, 200);
    CShotTool_06_Mosaic mosaic({0, 0, 199, 199}, screen.View());
    mosaic.SetWidth(5);
    mosaic.SetStart({0, 0});
    mosaic.DragTo({11, 29});
    mosaic.Render(false);
    const PixelImage& image = mosaic.Image();
    ASSERT_EQ(image.Width(), 12);
    ASSERT_EQ(image.Height(), 30);
    // Columns 0-4 average x = 2, 5-9 average 7, 10-11 average 10.5; rows alike.
    struct Case {
        int x, y, red, green;
    };
    for (const Case& c : {Case{0, 0, 20, 2}, Case{4, 4, 20, 2}, Case{5, 0, 70, 2}, Case{9, 29, 70, 27},
                          Case{10, 12, 105, 12}, Case{11, 29, 105, 27}}) {
        const std::uint32_t p = image.At(c.x, c.y);
        EXPECT_EQ(uikit::AlphaOf(p), 255) << c.x << "," << c.y;
        EXPECT_EQ(RedOf(p), c.red) << c.x << "," << c.y;
        EXPECT_EQ(GreenOf(p), c.green) << c.x << "," << c.y;
    }
}

// Ending at x 14 gives a 15-pixel-wide area with a square corner, while x 15 gives 16 pixels and a
// cleared corner. Render(true) draws a checker of 5-pixel cells at alpha 102, which is 0.4 * 255,
// premultiplied.
TEST(Mosaic, RoundsCornersFromSixteenPixelsAndShowsAGridWhileDragging) {
    PixelImage screen = GradedScreen(200, 200);
    struct Case {
        Point end;
        bool rounded;
    };
    for (const Case& c : {Case{{14, 40}, false}, Case{{15, 40}, true}, Case{{39, 39}, true}}) {
        CShotTool_06_Mosaic mosaic({0, 0, 199, 199}, screen.View());
        mosaic.SetWidth(5);
        mosaic.SetStart({0, 0});
        mosaic.DragTo(c.end);
        mosaic.Render(false);
        EXPECT_EQ(uikit::AlphaOf(mosaic.Image().At(0, 0)), c.rounded ? 0 : 255) << c.end.x;
    }
    CShotTool_06_Mosaic grid({0, 0, 199, 199}, screen.View());
    grid.SetWidth(5);
    grid.SetStart({0, 0});
    grid.DragTo({11, 11});
    grid.Render(true);
    EXPECT_EQ(grid.Image().At(0, 0), Argb(102, 102, 102, 102)) << "white cell at 0.4";
    EXPECT_EQ(grid.Image().At(5, 0), Argb(102, 0, 0, 0)) << "black cell";
}

// An area one pixel wide produces nothing, even though it is 26 pixels tall.
TEST(Mosaic, OnePixelDragLeavesNothing) {
    PixelImage screen = GradedScreen(50, 50);
    CShotTool_06_Mosaic mosaic({0, 0, 49, 49}, screen.View());
    mosaic.SetStart({5, 5});
    mosaic.DragTo({5, 30});
    mosaic.Render(false);
    EXPECT_TRUE(mosaic.IsEmpty());
}

// A press and release on the same point commits nothing but still requests a full redraw. A real
// drag adds one shape and leaves drawing mode.
TEST_F(AnnotationListTest, DragCommitsAndZeroDragIsDropped) {
    Drag(kToolRectangle, {20, 20}, {20, 20});
    EXPECT_TRUE(m_list.Empty());
    EXPECT_TRUE(m_list.TakeFullRedraw());
    Drag(kToolEllipse, {20, 20}, {60, 40});
    EXPECT_EQ(m_list.Count(), 1u);
    EXPECT_FALSE(m_list.Drawing());
}

// The second Begin is ignored while a shape is in progress, so Finish commits the rectangle that
// started at (20, 20).
TEST_F(AnnotationListTest, PressWhileDrawingIsIgnored) {
    m_list.Begin({20, 20}, kToolRectangle, kBounds);
    m_list.Begin({50, 50}, kToolLine, kBounds);
    m_list.Finish({40, 40});
    ASSERT_EQ(m_list.Count(), 1u);
    EXPECT_EQ(m_list.At(0).Start(), (Point{20, 20}));
}

// Undo on an empty list does nothing. Three rectangles start at x 20, 21 and 22; the first undo
// removes x 22, leaving x 21 last, and surplus undos stay harmless.
TEST_F(AnnotationListTest, UndoRemovesTheNewestFirst) {
    m_list.Undo();
    for (int i = 0; i < 3; ++i) Drag(kToolRectangle, {20 + i, 20}, {60, 60});
    m_list.Undo();
    ASSERT_EQ(m_list.Count(), 2u);
    EXPECT_EQ(m_list.At(1).Start().x, 21);
    m_list.Undo();
    m_list.Undo();
    m_list.Undo();
    EXPECT_TRUE(m_list.Empty());
}

// Presses 3 pixels off an earlier end, either diagonally or vertically, snap to that end, while a
// press 5 pixels away keeps its own point. Each probe line is undone so that At(1) below refers to
// the final line.
TEST_F(AnnotationListTest, LinesSnapToTheEndsOfEarlierLines) {
    Drag(kToolLine, {20, 20}, {80, 20});
    struct Case {
        Point press, start;
    };
    for (const Case& c : {Case{{83, 23}, {80, 20}}, Case{{22, 18}, {20, 20}}, Case{{85, 20}, {85, 20}}}) {
        Drag(kToolLine, c.press, {50, 90});
        EXPECT_EQ(m_list.At(m_list.Count() - 1).Start(), c.start) << c.press.x;
        m_list.Undo();
    }
    Drag(kToolLine, {50, 90}, {79, 22});
    EXPECT_EQ(m_list.At(1).GetEndPoint(), (Point{80, 20})) << "the release point snaps too";
}

// A move outside the bounds reports false and is not drawn. The move inside draws a stroke through
// (30, 30), while (8, 8), outside the bounds, stays empty.
TEST_F(AnnotationListTest, CurveDrawsAsItMovesAndOnlyInsideTheBounds) {
    m_list.Begin({20, 20}, kToolCurve, kBounds);
    EXPECT_FALSE(m_list.Move({5, 5})) << "outside: remembered, not drawn";
    EXPECT_TRUE(m_list.Move({40, 40}));
    m_list.Finish({40, 40});
    ASSERT_EQ(m_list.Count(), 1u);
    PixelImage target(200, 200);
    m_list.Draw(target.View(), {0, 0});
    EXPECT_GT(uikit::AlphaOf(target.At(30, 30)), 0);
    EXPECT_EQ(uikit::AlphaOf(target.At(8, 8)), 0);
}

// Drawing with origin (10, 10) moves screen point (20, 30) to picture (10, 20). The pixel just
// before it is untouched, and the default colour is red.
TEST_F(AnnotationListTest, DrawShiftsByTheOrigin) {
    Drag(kToolRectangle, {20, 30}, {60, 60});
    PixelImage picture(kBounds.Width(), kBounds.Height());
    m_list.Draw(picture.View(), {kBounds.left, kBounds.top});
    EXPECT_EQ(uikit::AlphaOf(picture.At(10, 20)), 255);
    EXPECT_GT(RedOf(picture.At(10, 20)), 250);
    EXPECT_EQ(picture.At(9, 19), 0u);
}

// A press 10 pixels above the bottom gets no edit box. The box width runs from the press to 6
// pixels inside the right bound. A second press closes the open text: empty text is discarded,
// non-empty text is committed, and that press opens no new text.
TEST_F(AnnotationListTest, TextNeedsRoomAndKeepsOnlyNonEmptyText) {
    m_list.Begin({50, kBounds.bottom - 10}, kToolText, kBounds);
    ASSERT_NE(m_list.OpenText(), nullptr);
    EXPECT_FALSE(m_list.OpenText()->IsOpen()) << "no edit box 10 pixels above the bottom";
    m_list.CommitText();
    EXPECT_TRUE(m_list.Empty());

    m_list.Begin({20, 20}, kToolText, kBounds);
    ASSERT_TRUE(m_list.OpenText()->IsOpen());
    EXPECT_EQ(m_list.OpenText()->EditBox()->width, kBounds.right - 6 - 20);
    m_list.Begin({40, 40}, kToolText, kBounds);  // a second click ends an empty text
    EXPECT_TRUE(m_list.Empty());
    EXPECT_EQ(m_list.OpenText(), nullptr);

    m_list.Begin({20, 20}, kToolText, kBounds);
    m_list.OpenText()->SetText(u"two\r\nlines");
    m_list.Begin({40, 40}, kToolText, kBounds);
    ASSERT_EQ(m_list.Count(), 1u);
    EXPECT_EQ(static_cast<const CShotTool_AddText&>(m_list.At(0)).Text(), u"two\r\nlines");
    EXPECT_EQ(m_list.OpenText(), nullptr) << "the click that commits opens no new text";
}
