/*
 * Checks the quick-calculation list and its placement. Rows stay hidden and the summary stays
 * empty until the row flagged as last is added; after that, every row shows and the summary counts
 * them. SummaryText is checked on its own. The list's geometry is compared with and without a
 * scroll bar. PlaceListBeside is checked around owner rectangles on a 1280 x 800 screen.
 */
#include <gtest/gtest.h>

#include "MathOcrList.h"

namespace {

using namespace quickcalc;
using uikit::UiPoint;
using uikit::UiRect;

// Rows 0 to 6 are passed as right, so 10 rows with 3 wrong give 70.00%. Row numbers start at 1,
// which makes index 9 "10".
TEST(MathOcrList, SummarisesTheGradingWithTheLastRow) {
    CMathOcrList list;
    for (int i = 0; i < 10; ++i) {
        list.AddRow(u"1+1=2", i < 7, i == 9);
        if (i < 9) {
            EXPECT_EQ(0, list.List().Count()) << "rows show only with the last one";
            EXPECT_EQ(u"", list.Summary());
        }
    }
    EXPECT_EQ(10, list.List().Count());
    EXPECT_EQ(u"批改 10 题，3 题错误，正确率 70.00%", list.Summary());
    EXPECT_EQ(u"10", list.Rows()[9].strNumber);
}

// The second argument is the count of right rows: 3 rows with 1 right leave 2 wrong and 1 / 3 =
// 33.33%. Zero rows report 0.00%.
TEST(MathOcrList, SummaryOfNoRowsHasNoAccuracy) {
    EXPECT_EQ(u"批改 0 题，0 题错误，正确率 0.00%", SummaryText(0, 0));
    EXPECT_EQ(u"批改 3 题，2 题错误，正确率 33.33%", SummaryText(3, 1));
}

TEST(MathOcrList, GivesTheScrollBarRoomFromNineRows) {
    struct Case {
        int rows;
        bool scrolls;
        int markLeft;
    };
    // Nine rows scroll and move the mark 16 pixels left, from 324 to 308. The text always ends 15
    // pixels before the mark.
    for (const Case c : {Case{8, false, 309 + 15}, Case{9, true, 293 + 15}}) {
        CMathOcrList list;
        for (int i = 0; i < c.rows; ++i) list.AddRow(u"x", true, i + 1 == c.rows);
        EXPECT_EQ(c.scrolls, list.Scrolls()) << c.rows;
        EXPECT_EQ(360, list.Size().width);
        EXPECT_EQ(414, list.Size().height);
        EXPECT_EQ((UiRect{60, 45, c.markLeft - 15, 86}), list.TextRect(0)) << c.rows;
        EXPECT_EQ((UiRect{c.markLeft, 55, c.markLeft + 21, 76}), list.MarkRect(0)) << c.rows;
        EXPECT_EQ((UiRect{0, 373, 360, 414}), list.SummaryRect());
        EXPECT_EQ(c.rows > 8 ? nullptr : list.RowInSlot(c.rows), nullptr);
        EXPECT_EQ(c.scrolls, list.List().ScrollByWheel(-120)) << c.rows;
    }
}

// With a gap of 7, the list goes to the right and is centred on the owner's middle: 500 + 7 = 507,
// 250 - 207 = 43. Off-screen y is clamped: 0 at the top, 800 - 414 = 386 at the bottom. A
// full-width owner gets the list below (300 + 7) or above (500 - 7 - 414 = 79). With no room
// anywhere, the list is centred on the owner.
TEST(PlaceListBeside, PrefersRightThenLeftThenBelowThenAbove) {
    const uikit::UiSize screen{1280, 800}, size{360, 414};
    struct Case {
        const char* where;
        UiRect owner;
        UiPoint at;
    };
    for (const Case& c : {
             Case{"room on the right", {100, 100, 500, 400}, {507, 43}},
             Case{"at the right edge", {900, 200, 1270, 500}, {533, 143}},
             Case{"at the left edge", {0, 300, 300, 400}, {307, 143}},
             Case{"at the top edge", {100, 0, 400, 100}, {407, 0}},
             Case{"at the bottom edge", {100, 700, 400, 800}, {407, 386}},
             Case{"as wide as the screen", {0, 100, 1280, 300}, {460, 307}},
             Case{"as wide, no room below", {0, 500, 1280, 700}, {460, 79}},
             Case{"as wide, no room below or above", {0, 300, 1200, 500}, {420, 193}},
             Case{"the whole screen", {0, 0, 1280, 800}, {460, 193}},
         }) {
        const UiPoint at = PlaceListBeside(c.owner, 7, screen, size);
        EXPECT_EQ(c.at.x, at.x) << c.where;
        EXPECT_EQ(c.at.y, at.y) << c.where;
    }
}

}  // namespace
