// The result windows' shared pieces (Part 3.4): text-block fitting and
// plates, layout, and the repaint bookkeeping of timer 6.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OcrTextBlock.h"
#include "ResultLayout.h"
#include "ResultRenderer.h"
#include "ResultView.h"

namespace {

using namespace recognize;

// Every character is as wide as the font is tall (CJK-like); counts calls.
class SquareGlyphs : public ITextMeasurer {
public:
    // Width is the UTF-16 length times the height, so n units fit at height h exactly when n * h
    // is below the block width. Every call records the height and face it was asked for.
    int LineWidth(const std::u16string& text, const std::u16string& face, int height) override {
        ++calls;
        heights.push_back(height);
        lastFace = face;
        return static_cast<int>(text.size()) * height;
    }
    int calls = 0;
    std::vector<int> heights;
    std::u16string lastFace;
};

// One SetText fitting case: the block's text and size, whether it is single-line, and the expected
// font height and orientation.
struct FitCase {
    const char* what;
    std::u16string text;
    int w, h;
    bool singleLine;
    int fontHeight;
    bool horizontal;
};

// A block at least twice as tall as wide is vertical, with the font as tall as the column is wide
// (20 x 40 gives 20). Otherwise heights are tried from h downwards until the line is strictly
// narrower than w, never going below 17. So 4 glyphs in 100 stop at 24 (96 wide), because 25 gives
// exactly 100. Single-line blocks skip the search and take h, still raised to 17.
TEST(OcrTextBlock, SetTextFitsTheFont) {
    const FitCase cases[] = {
        {"20 x 40 is vertical, font as wide as the column", u"竖排文字", 20, 40, false, 20, false},
        {"exactly twice as tall is vertical", u"竖", 30, 60, false, 30, false},
        {"just under twice as tall is horizontal", u"横", 30, 59, false, 29, true},
        {"300 x 16 keeps the minimum 17", u"一行很长的文字", 300, 16, false, 17, true},
        {"h equal to the minimum keeps the minimum", u"一行", 300, 17, false, 17, true},
        {"single-line blocks take the block's height", u"Translated line that is long", 100, 30, true, 30, true},
        {"short text keeps the full height", u"短", 300, 40, false, 40, true},
        {"4 glyphs in 100: 24 is the first below 100", u"四个字符", 100, 40, false, 24, true},
        {"never fits: stops at the minimum", u"这是一行非常非常长的文字", 60, 40, false, 17, true},
        {"width equal is not below: one height less", u"两字", 80, 40, false, 39, true},
        {"single-line but lower than the minimum", u"x", 100, 12, true, 17, true},
    };
    for (const FitCase& c : cases) {
        SquareGlyphs measurer;
        COcrTextBlock block;
        block.m_bSingleLine = c.singleLine;
        int owner = 0;
        // Left, top, width and height become the rect {5, 7, 5 + w, 7 + h}. SetText also records
        // the owner pointer and marks the block dirty.
        block.SetText(&owner, c.text, 5, 7, c.w, c.h, COcrTextBlock::kStyleOcr, measurer, 1.0);
        EXPECT_EQ(c.fontHeight, block.m_nFontHeight) << c.what;
        EXPECT_EQ(c.horizontal, block.m_bHorizontal) << c.what;
        EXPECT_TRUE(block.m_bDirty) << c.what;
        EXPECT_EQ(&owner, block.m_pOwner);
        EXPECT_EQ((uikit::UiRect{5, 7, 5 + c.w, 7 + c.h}), block.Rect()) << c.what;
    }
}

TEST(OcrTextBlock, HeightsAreTriedDownwardsInTheBlocksFace) {
    SquareGlyphs measurer;
    COcrTextBlock block;
    block.SetText(nullptr, u"四个字符", 0, 0, 100, 30, 1, measurer, 1.0);
    // One measurement per height, starting at 30 and stopping at the first that fits. The face
    // asked for is the block's own.
    EXPECT_EQ((std::vector<int>{30, 29, 28, 27, 26, 25, 24}), measurer.heights);
    EXPECT_EQ(u"微软雅黑", measurer.lastFace);
    // A vertical block and a single-line one measure nothing.
    SquareGlyphs none;
    // 10 x 40 is vertical, so nothing is measured; the single-line flag then skips measuring too.
    block.SetText(nullptr, u"abc", 0, 0, 10, 40, 1, none, 1.0);
    block.m_bSingleLine = true;
    block.SetText(nullptr, u"abc", 0, 0, 100, 40, 1, none, 1.0);
    EXPECT_EQ(0, none.calls);
}

// SetText builds both plates at the block's size: one for hot and one for selected.
TEST(OcrTextBlock, OcrPlatesAreRoundedAndTranslucent) {
    SquareGlyphs measurer;
    COcrTextBlock block;
    block.SetText(nullptr, u"x", 10, 20, 60, 30, COcrTextBlock::kStyleOcr, measurer, 1.0);
    ASSERT_EQ(60, block.m_hotPlate.Width());
    ASSERT_EQ(30, block.m_selectedPlate.Height());
    // Inside: the colour at opacity 200; the very corner is cut by the radius.
    EXPECT_EQ(uikit::Premultiplied(block.m_crHot, 200), block.m_hotPlate.At(30, 15));
    EXPECT_EQ(uikit::Premultiplied(block.m_crSelected, 200), block.m_selectedPlate.At(30, 15));
    EXPECT_EQ(0, uikit::AlphaOf(block.m_hotPlate.At(0, 0)));
    // At x = 5 the top row is already at the full 200, so the rounding ends within that span.
    EXPECT_EQ(200, uikit::AlphaOf(block.m_hotPlate.At(5, 0)));
    // No plate unless hot or selected; selected wins.
    EXPECT_EQ(nullptr, block.Plate());
    block.m_bHot = true;
    EXPECT_EQ(&block.m_hotPlate, block.Plate());
    block.m_bSelected = true;
    EXPECT_EQ(&block.m_selectedPlate, block.Plate());
}

// QuickCalc plates are outlines with nothing inside. A block counts as right unless m_bRight is
// cleared; the right verdict's hot plate is blue and the wrong verdict's selected plate is red. At
// scale 1 the outline is 1.2 pixels: pixel 0 is full and pixel 1 is at 0.2 * 255 = 51.
TEST(OcrTextBlock, QuickCalcPlatesAreOutlinesInTheVerdictsColour) {
    SquareGlyphs measurer;
    COcrTextBlock right;
    right.SetText(nullptr, u"1+1=2", 0, 0, 40, 20, COcrTextBlock::kStyleQuickCalc, measurer, 1.0);
    EXPECT_EQ(uikit::Premultiplied(uikit::Rgb(0, 153, 255), 255), right.m_hotPlate.At(0, 10));
    EXPECT_EQ(uikit::Premultiplied(uikit::Rgb(0, 153, 255), 51), right.m_hotPlate.At(1, 10));  // 0.2 of a pixel
    EXPECT_EQ(0u, right.m_hotPlate.At(20, 10));
    COcrTextBlock wrong;
    wrong.m_bRight = false;
    wrong.SetText(nullptr, u"1+1=3", 0, 0, 40, 20, COcrTextBlock::kStyleQuickCalc, measurer, 2.0);
    // At scale 2 the outline is 2.4 pixels: two whole, the third at 0.4.
    EXPECT_EQ(uikit::Premultiplied(uikit::Rgb(230, 29, 55), 255), wrong.m_selectedPlate.At(1, 10));
    // 0.4 * 255 = 102.
    EXPECT_EQ(uikit::Premultiplied(uikit::Rgb(230, 29, 55), 102), wrong.m_selectedPlate.At(2, 10));
    EXPECT_EQ(0u, wrong.m_selectedPlate.At(3, 10));
}

// The plate is the block's rect cut to m_bounds: 150 + 1000000 is clipped to 200, leaving a 50 x
// 50 plate.
TEST(OcrTextBlock, PlatesStopAtTheBounds) {
    SquareGlyphs measurer;
    COcrTextBlock block;
    block.m_bounds = {0, 0, 200, 100};
    block.SetText(nullptr, u"x", 150, 50, 1000000, 1000000, 1, measurer, 1.0);
    EXPECT_EQ((uikit::UiRect{150, 50, 200, 100}), block.m_plateRect);
    EXPECT_EQ(50, block.m_hotPlate.Width());
    EXPECT_EQ(50, block.m_hotPlate.Height());
    // A block wholly outside the bounds gets an empty plate, and Plate() then returns null even
    // when the block is hot.
    block.SetText(nullptr, u"x", -500, -500, 10, 10, 2, measurer, 1.0);
    EXPECT_TRUE(block.m_hotPlate.IsEmpty());
    EXPECT_EQ(nullptr, (block.m_bHot = true, block.Plate()));
}

// Overlap needs an intersection with positive area. Sharing only an edge or a corner does not
// count, while one pixel does: {49, 29} against the block's {50, 30} corner.
TEST(OcrTextBlock, OverlapIsStrictOnBothAxes) {
    COcrTextBlock block;
    block.m_rect = {10, 10, 50, 30};
    EXPECT_FALSE(block.Overlaps({50, 10, 80, 30}));  // touching the right edge
    EXPECT_FALSE(block.Overlaps({0, 30, 80, 60}));   // touching the bottom edge
    EXPECT_FALSE(block.Overlaps({0, 0, 10, 10}));    // touching a corner
    EXPECT_TRUE(block.Overlaps({49, 29, 80, 60}));
    EXPECT_TRUE(block.Overlaps({0, 0, 100, 100}));
}

// The default is a centred single line. Wrapping or a vertical block switches to wrapped, centred
// text, and the single-line flag outranks both.
TEST(OcrTextBlock, LayoutFollowsTheFlags) {
    COcrTextBlock block;
    EXPECT_EQ(BlockTextLayout::CentredLine, block.TextLayout());
    block.m_bWrap = true;
    EXPECT_EQ(BlockTextLayout::WrappedCentred, block.TextLayout());
    block.m_bWrap = false;
    block.m_bHorizontal = false;
    EXPECT_EQ(BlockTextLayout::WrappedCentred, block.TextLayout());
    block.m_bSingleLine = true;
    EXPECT_EQ(BlockTextLayout::SingleLine, block.TextLayout());
}

// The whole text is kept when its width is at most the limit (hello at 50). Otherwise as many
// whole characters as fit in the width minus the ellipsis are kept: at 49, the 39 left holds
// three, giving hel…, and at 40 the result is exactly 40. Below the ellipsis width (3) the
// ellipsis is still returned, and empty text stays empty.
TEST(OcrTextBlock, ASingleLineTooLongForItsWidthEndsInAnEllipsis) {
    // Ten pixels a UTF-16 unit, the ellipsis too.
    const auto tenEach = [](const std::u16string& text) { return static_cast<int>(text.size()) * 10; };
    struct Case {
        std::u16string text;
        int width;
        std::u16string shown;
    } cases[] = {
        {u"hello", 50, u"hello"}, {u"hello", 49, u"hel…"}, {u"hello", 40, u"hel…"}, {u"hello", 39, u"he…"},
        {u"hello", 10, u"…"},     {u"hello", 3, u"…"},     {u"", 0, u""},
        // Never half of a character outside the basic plane.
        {u"a\U0001F600b", 30, u"a…"}, {u"a\U0001F600bc", 40, u"a\U0001F600…"}, {u"\U0001F600bc", 20, u"…"},
    };
    // A surrogate pair is two units, 20 pixels. In a😀b at width 30, the budget after the ellipsis
    // is 20; a takes 10 and the pair would reach 30, so the pair is dropped whole.
    for (const Case& c : cases)
        EXPECT_TRUE(EllipsizedLine(c.text, c.width, tenEach) == c.shown) << c.width;
}

TEST(ResultLayout, ClientAndCloseButton) {
    const ResultMetrics m1 = ResultMetrics::At(1.0);
    EXPECT_EQ(160, ClientSize(100, 50, m1).width);
    EXPECT_EQ(90, ClientSize(100, 50, m1).height);
    EXPECT_EQ(500, ClientSize(500, 300, m1).width);
    const ResultMetrics m15 = ResultMetrics::At(1.5);
    EXPECT_EQ(240, ClientSize(200, 200, m15).width);
    EXPECT_EQ(200, ClientSize(200, 200, m15).height);
    // The 29-pixel button at scale 1 gives 29 * 1.5 = 43.5, truncated like the shadow width.
    EXPECT_EQ(43, m15.closeButton);
    EXPECT_EQ(31, m15.closeGlyph);
    EXPECT_EQ(40, m15.busyIcon);
    EXPECT_EQ(70, m15.statusHeight);
    EXPECT_EQ(10, m15.shadowWidth);  // 10.5 rounds down

    // Top right, unless the window's right edge is within 4 pixels of the screen's.
    EXPECT_EQ((uikit::UiRect{471, 0, 500, 29}), CloseButtonRect(500, 1000, 1920, m1));
    EXPECT_EQ((uikit::UiRect{471, 0, 500, 29}), CloseButtonRect(500, 1915, 1920, m1));
    EXPECT_EQ((uikit::UiRect{0, 0, 29, 29}), CloseButtonRect(500, 1916, 1920, m1));
    EXPECT_EQ((uikit::UiRect{0, 0, 29, 29}), CloseButtonRect(500, 1920, 1920, m1));
    EXPECT_EQ((uikit::UiRect{0, 0, 29, 29}), CloseButtonRect(500, 2100, 1920, m1));  // past the edge
}

TEST(ResultLayout, StatusPlateIsOneLineWhenItFits) {
    const ResultMetrics m = ResultMetrics::At(1.0);
    const StatusLayout line = LayOutStatus({400, 200}, 100, nullptr, m);
    EXPECT_FALSE(line.wrapped);
    // 10 + 26 + 5 + 100 + 10 = 151 wide, 46 high, centred.
    EXPECT_EQ((uikit::UiRect{124, 77, 275, 123}), line.plate);
    EXPECT_EQ((uikit::UiRect{134, 87, 160, 113}), line.icon);
    EXPECT_EQ((uikit::UiRect{165, 77, 265, 123}), line.text);

    int askedWidth = 0;
    // Text too wide for one line wraps. The plate then takes the whole client width, and the
    // callback is asked for the wrapped height at the width left after both paddings, the icon and
    // the gap.
    const StatusLayout wrapped = LayOutStatus({160, 90}, 300, [&](int width) { askedWidth = width; return 60; }, m);
    EXPECT_TRUE(wrapped.wrapped);
    EXPECT_EQ(160 - 20 - 26 - 5, askedWidth);
    EXPECT_EQ((uikit::UiRect{0, 5, 160, 85}), wrapped.plate);  // 60 + 2 * 10 high
    // The text runs from 0 + 10 + 26 + 5 = 41 to 160 - 10 = 150. The plate is 80 high and centred:
    // (90 - 80) / 2 = 5.
    EXPECT_EQ((uikit::UiRect{41, 15, 150, 75}), wrapped.text);
    // Never taller than the client.
    EXPECT_EQ(90, LayOutStatus({160, 90}, 300, [](int) { return 500; }, m).plate.Height());
}

// Paints rectangles where text would go, and counts the calls.
class BoxText : public IResultTextPainter {
public:
    // Fills the clip with white so the renderer comparison can see where block text went; status
    // text draws nothing.
    void DrawBlockText(const uikit::PixelView& target, const uikit::UiRect& clip, const COcrTextBlock&) override {
        ++blockCalls;
        uikit::FillRect(target, clip, uikit::Premultiplied(colours::kWhite, 255));
    }
    void DrawStatusText(const uikit::PixelView&, const uikit::UiRect&, const uikit::UiRect&, const std::u16string&,
                        bool) override {
        ++statusCalls;
    }
    int blockCalls = 0;
    int statusCalls = 0;
};

// Builds a horizontal style-1 block with no owner at the given box.
COcrTextBlock Block(int x, int y, int w, int h) {
    SquareGlyphs measurer;
    COcrTextBlock block;
    block.SetText(nullptr, u"字", x, y, w, h, 1, measurer, 1.0);
    return block;
}

// Three blocks on a 300 x 200 picture of one colour. Window width 400 is far from the 1920 screen
// edge, so the close button goes top right.
CResultView ViewWithBlocks() {
    CResultView view;
    uikit::PixelImage image(300, 200);
    uikit::FillRect(image.View(), image.View().Bounds(), uikit::Premultiplied(uikit::Rgb(200, 100, 50), 255));
    view.SetImage(std::move(image), {100, 100}, 1.0);
    view.PlaceCloseButton(400, 1920);
    view.AddBlock(Block(10, 10, 50, 20));
    view.AddBlock(Block(10, 50, 50, 20));
    view.AddBlock(Block(100, 50, 80, 30));
    return view;
}

// Refresh returns what changed since the last call. The first call returns everything; after that,
// only blocks or the close button whose hot state changed, or blocks marked dirty.
TEST(ResultView, RefreshRepaintsOnlyWhatChanged) {
    CResultView view = ViewWithBlocks();
    Damage first = view.Refresh();
    EXPECT_TRUE(first.full);
    EXPECT_TRUE(view.Refresh().IsEmpty());  // nothing changed since

    view.SetHotElement(view.BlockAt({20, 55}));
    EXPECT_EQ(1, view.HotElement());
    Damage hover = view.Refresh();
    EXPECT_FALSE(hover.full);
    ASSERT_EQ(1u, hover.rects.size());
    EXPECT_EQ((uikit::UiRect{10, 50, 60, 70}), hover.rects[0]);
    EXPECT_TRUE(view.Blocks()[1].m_bHot);

    // The old hot block is listed before the new one.
    view.SetHotElement(2);  // leaves block 1, enters block 2
    Damage move = view.Refresh();
    ASSERT_EQ(2u, move.rects.size());
    EXPECT_EQ((uikit::UiRect{10, 50, 60, 70}), move.rects[0]);
    EXPECT_EQ((uikit::UiRect{100, 50, 180, 80}), move.rects[1]);

    // The close button's rectangle comes first, then the block that lost hot.
    view.SetHotElement(kHotClose);
    Damage close = view.Refresh();
    ASSERT_EQ(2u, close.rects.size());
    EXPECT_EQ(view.CloseButton(), close.rects[0]);
    EXPECT_TRUE(view.CloseHot());

    // Setting the already-hot element again adds nothing, so only the dirtied block is reported.
    // Refresh has cleared the flags set by SetText.
    view.Blocks()[0].m_bDirty = true;
    view.SetHotElement(kHotClose);
    Damage dirty = view.Refresh();
    ASSERT_EQ(1u, dirty.rects.size());
    EXPECT_EQ((uikit::UiRect{10, 10, 60, 30}), dirty.rects[0]);
}

// A new status text needs a layout before it can be repainted. Refresh reports nothing until
// SetStatusLayout supplies the plate.
TEST(ResultView, StatusChangesRepaintTheOldAndTheNewPlate) {
    CResultView view = ViewWithBlocks();
    view.Refresh();
    view.SetStatus(u"正在图片识别...");
    EXPECT_TRUE(view.StatusNeedsLayout());
    EXPECT_TRUE(view.Refresh().IsEmpty());  // waits for the window to lay it out
    StatusLayout layout;
    layout.plate = {50, 70, 250, 116};
    view.SetStatusLayout(layout);
    Damage shown = view.Refresh();
    ASSERT_EQ(1u, shown.rects.size());
    EXPECT_EQ(layout.plate, shown.rects[0]);
    view.SetStatus(u"正在图片识别...");  // the same text: nothing to do
    EXPECT_FALSE(view.StatusNeedsLayout());
    // Hiding reports the plate again once a layout is set, so the area it covered gets redrawn.
    view.HideStatus();
    view.SetStatusLayout(layout);
    Damage hidden = view.Refresh();
    ASSERT_EQ(1u, hidden.rects.size());
    EXPECT_EQ(layout.plate, hidden.rects[0]);
}

// A 100 x 40 picture grows to the 160 x 90 minimum client. The backdrop covers the whole client
// and is black wherever the picture does not reach.
TEST(ResultView, TheBackdropIsThePictureDimmedOverBlack) {
    CResultView view;
    uikit::PixelImage image(100, 40);
    uikit::FillRect(image.View(), image.View().Bounds(), uikit::Premultiplied(uikit::Rgb(255, 255, 255), 255));
    view.SetImage(std::move(image), {0, 0}, 1.0);
    ASSERT_EQ(160, view.Backdrop().Width());
    ASSERT_EQ(90, view.Backdrop().Height());
    // White under black at 154 / 255: 101 left.
    EXPECT_EQ(0xFF656565u, view.Backdrop().At(50, 20));
    EXPECT_EQ(0xFF000000u, view.Backdrop().At(150, 80));  // outside the picture
}

// Rendering only the damage must match the full frame inside every damaged rectangle. Only the hot
// change reaches the damage: block 2 was selected by writing the flag directly, without marking it
// dirty, so the partial pass draws a single block.
TEST(ResultRenderer, ADamagedRectangleLooksAsInTheWholeFrame) {
    CResultView view = ViewWithBlocks();
    uikit::PixelImage busy(26, 26);
    uikit::PixelImage glyph(21, 21);
    uikit::FillRect(glyph.View(), glyph.View().Bounds(), uikit::Premultiplied(colours::kWhite, 255));
    ResultArt art{busy, glyph};
    BoxText text;
    CResultRenderer renderer(art, text);
    view.Refresh();
    view.SetHotElement(1);
    view.Blocks()[2].m_bSelected = true;
    const Damage damage = view.Refresh();

    uikit::PixelImage whole(view.ClientSize().width, view.ClientSize().height);
    renderer.Render(whole.View(), view, nullptr);
    uikit::PixelImage partial(view.ClientSize().width, view.ClientSize().height);
    // The damage limits painting. The target starts at zero, so pixels outside the damage stay 0.
    renderer.Render(partial.View(), view, nullptr, damage);
    int differing = 0;
    for (const uikit::UiRect& r : damage.rects)
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) differing += whole.At(x, y) != partial.At(x, y);
    EXPECT_EQ(0, differing);
    EXPECT_EQ(0u, partial.At(200, 150));  // outside every damaged rectangle: untouched
    EXPECT_EQ(1, text.blockCalls - 3);     // the whole frame drew all three, the damage one
    // The hot block shows its plate behind the text; the close button its plate and glyph.
    EXPECT_EQ(uikit::Premultiplied(colours::kWhite, 255), whole.At(310, 14));
}

// Only selected blocks with non-empty text are joined, with the separator between them and none at
// either end.
TEST(ResultView, JoinSelectedSkipsEmptyAndUnselected) {
    std::vector<COcrTextBlock> blocks(4);
    blocks[0].m_strText = u"一";
    blocks[1].m_strText = u"二";
    blocks[2].m_strText = u"";
    blocks[3].m_strText = u"四";
    blocks[0].m_bSelected = blocks[2].m_bSelected = blocks[3].m_bSelected = true;
    EXPECT_EQ(u"一\r\n四", JoinSelected(blocks, u"\r\n"));
    EXPECT_EQ(u"一 四", JoinSelected(blocks, u" "));
    blocks[0].m_bSelected = blocks[3].m_bSelected = false;
    EXPECT_EQ(u"", JoinSelected(blocks, u" "));
}

}  // namespace
