// The list widget's model and the popup menu's placement.
#include <gtest/gtest.h>

#include "uikit/MenuPlacement.h"
#include "uikit/VoListUI.h"

using namespace uikit;

namespace {

// Eight slots of kRow make the list run from kTop to kTop + 240; kBar is the width of the bar
// column at the right edge and kMinThumb the shortest thumb.
constexpr int kTop = 40, kWidth = 300, kRow = 30, kBar = 8, kMinThumb = 19;

// SetCount comes after Layout; the returned list has its last item selected and in view.
VoListUI ListOf(int count) {
    VoListUI list;
    list.Layout(kTop, kWidth, kRow, kBar, kMinThumb);
    list.SetCount(count);
    return list;
}

}  // namespace

// Slot 2 spans y 100 to 130; its indented form runs from x 8 to 291, one pixel left of the bar
// column at 292.
TEST(VoListUI, LayoutGivesEightSlotsAndABarColumn) {
    const VoListUI list = ListOf(0);
    ASSERT_EQ(list.Slots().size(), 8u);
    EXPECT_EQ(list.Slots()[2].full, (UiRect{0, kTop + 60, kWidth, kTop + 90}));
    EXPECT_EQ(list.Slots()[2].indentedNoBar, (UiRect{8, kTop + 60, kWidth - kBar - 1, kTop + 90}));
    EXPECT_EQ(list.ScrollBar().Column(), (UiRect{kWidth - kBar, kTop, kWidth, kTop + 240}));
    EXPECT_EQ(list.ListRect(), (UiRect{0, kTop, kWidth, kTop + 240}));
}

// Hits are slot indices, not item indices: the 20-item list is scrolled to its end, yet kTop + 95
// gives 3. With 8 items the bar is hidden and its column counts as slot 0; slot 6 is reported
// though only 3 items exist.
TEST(VoListUI, HitTestFindsSlotsAndTheBarOnlyWhenItIsShown) {
    struct Case {
        int count;
        UiPoint p;
        int hit;
    };
    const Case cases[] = {
        {8, {kWidth - 2, kTop + 5}, 0},           {20, {kWidth - 2, kTop + 5}, kListHitScrollBar},
        {20, {10, kTop + 95}, 3},                 {20, {10, kTop - 1}, kListHitNothing},
        {20, {10, kTop + 240}, kListHitNothing},  {3, {10, kTop + 200}, 6},
    };
    for (const Case& c : cases) {
        VoListUI list = ListOf(c.count);
        EXPECT_EQ(list.HitTest(c.p), c.hit) << c.count << " " << c.p.y;
        // HitTest also stores its result as the hover.
        EXPECT_EQ(list.Hover(), c.hit);
    }
}

TEST(VoListUI, SetCountSelectsAndRevealsTheLastItem) {
    VoListUI list = ListOf(5);
    EXPECT_EQ(list.Selected(), 4);
    EXPECT_EQ(list.ScrollPos(), 0);
    EXPECT_FALSE(list.ScrollBar().Shown());
    list.SetCount(20);
    EXPECT_EQ(list.Selected(), 19);
    // Scrolling 12 rows (360) puts item 19 in the bottom slot.
    EXPECT_EQ(list.ScrollPos(), (20 - 8) * kRow);
    EXPECT_TRUE(list.ScrollBar().Shown());
    EXPECT_EQ(list.ScrollBar().Thumb().bottom, kTop + 240) << "thumb at the end of the track";
    list.SetCount(10);
    EXPECT_EQ(list.ScrollPos(), 2 * kRow);
    list.SetCount(0);
    EXPECT_EQ(list.Selected(), -1);
    EXPECT_EQ(list.ScrollPos(), 0);
}

// From 360, row 2 goes to the top slot (60); rows 2 to 9 are then shown, so row 12 goes to the
// bottom slot at (12 - 7) * 30 = 150.
TEST(VoListUI, SelectAndRevealRefusesWhatIsNotThere) {
    VoListUI list = ListOf(20);
    EXPECT_FALSE(list.SelectAndReveal(20));
    EXPECT_FALSE(list.SelectAndReveal(-2));
    EXPECT_FALSE(list.SelectAndReveal(-1)) << "the list is not empty";
    EXPECT_TRUE(list.SelectAndReveal(2));
    EXPECT_EQ(list.ScrollPos(), 2 * kRow) << "the row becomes the first visible one";
    EXPECT_TRUE(list.SelectAndReveal(12));
    EXPECT_EQ(list.ScrollPos(), (12 - 7) * kRow) << "the row becomes the last visible one";
    VoListUI empty = ListOf(0);
    EXPECT_TRUE(empty.SelectAndReveal(-1));
}

// Rows 1 to 7 are already in view from position 0, so only the eighth step scrolls, and by one
// row.
TEST(VoListUI, KeysMoveTheSelectionAndScrollOnlyAtTheEdges) {
    VoListUI list = ListOf(20);
    list.SelectAndReveal(0);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(list.SelectNext());
    EXPECT_EQ(list.ScrollPos(), 0);
    EXPECT_TRUE(list.SelectNext());
    EXPECT_EQ(list.Selected(), 8);
    EXPECT_EQ(list.ScrollPos(), kRow);
    list.SelectAndReveal(19);
    EXPECT_FALSE(list.SelectNext());
    list.SelectAndReveal(0);
    EXPECT_FALSE(list.SelectPrevious());
}

// A positive delta moves toward the top: the 10-item list starts at its end (60), goes to 30, then
// 0, then refuses.
TEST(VoListUI, WheelScrollsOneRowWithinTheList) {
    VoListUI list = ListOf(10);
    EXPECT_FALSE(list.ScrollByWheel(-120)) << "already at the end";
    EXPECT_TRUE(list.ScrollByWheel(120));
    EXPECT_EQ(list.ScrollPos(), kRow);
    EXPECT_TRUE(list.ScrollByWheel(120));
    EXPECT_FALSE(list.ScrollByWheel(120));
    VoListUI fits = ListOf(8);
    EXPECT_FALSE(fits.ScrollByWheel(120));
}

// The first collection drains what SetCount marked; a row is then reported once per change, and
// collecting with false clears the hover and reports its row again.
TEST(VoListUI, ChangesAreCollectedOnce) {
    VoListUI list = ListOf(20);
    std::vector<int> rows;
    std::vector<UiRect> bars;
    list.CollectChanged(true, rows, bars);
    rows.clear();
    bars.clear();
    list.HitTest({10, kTop + 35});
    list.CollectChanged(true, rows, bars);
    EXPECT_EQ(rows, std::vector<int>{1});
    rows.clear();
    list.CollectChanged(true, rows, bars);
    EXPECT_TRUE(rows.empty());
    list.CollectChanged(false, rows, bars);
    EXPECT_EQ(rows, std::vector<int>{1}) << "leaving clears the hover";
}

// A press in the bar column pages: the position moves so that the thumb's bottom reaches the
// press, then snaps to a whole row.
TEST(VoListUI, PressesSelectRowsAndPageTheBar) {
    VoListUI list = ListOf(40);
    list.SelectAndReveal(0);
    list.HitTest({10, kTop + 65});
    EXPECT_EQ(list.OnButtonDown(kTop + 65), 2);
    EXPECT_EQ(list.Selected(), 2);
    list.HitTest({kWidth - 2, kTop + 200});
    EXPECT_EQ(list.OnButtonDown(kTop + 200), kListHitScrollBar);
    EXPECT_GT(list.ScrollPos(), 0);
    EXPECT_EQ(list.ScrollPos() % kRow, 0);
    EXPECT_LE(list.ScrollBar().Thumb().bottom, kTop + 200) << "the thumb's bottom moves to the press, snapped back";
    EXPECT_GT(list.ScrollBar().Thumb().bottom, kTop + 190);
    VoListUI few = ListOf(3);
    few.HitTest({10, kTop + 200});
    EXPECT_EQ(few.OnButtonDown(kTop + 200), kListHitNothing) << "a slot without an item";
}

// Movement is measured from the y given to BeginThumbDrag; overshooting clamps at (40 - 8) * 30 =
// 960.
TEST(VoListUI, DraggingTheThumbScrollsByWholeRows) {
    VoListUI list = ListOf(40);
    list.SelectAndReveal(0);
    const int top = list.ScrollBar().Thumb().top;
    list.BeginThumbDrag(top + 2);
    EXPECT_FALSE(list.DragThumbTo(top + 2)) << "no movement";
    EXPECT_TRUE(list.DragThumbTo(top + 30));
    EXPECT_EQ(list.ScrollPos() % kRow, 0);
    EXPECT_GT(list.ScrollPos(), 0);
    EXPECT_TRUE(list.DragThumbTo(top + 1000));
    EXPECT_EQ(list.ScrollPos(), (40 - 8) * kRow);
    EXPECT_EQ(list.ScrollBar().Thumb().bottom, kTop + 240);
}

// The thumb stays at kMinThumb yet still reaches both ends of the track.
TEST(VoListUI, LongListsKeepAThumbOfTheMinimumLength) {
    VoListUI list = ListOf(10000);
    EXPECT_EQ(list.ScrollBar().ThumbLength(), kMinThumb);
    EXPECT_TRUE(list.ScrollBar().MinimumLength());
    list.SelectAndReveal(0);
    EXPECT_EQ(list.ScrollBar().Thumb().top, kTop);
    list.SelectAndReveal(9999);
    EXPECT_EQ(list.ScrollBar().Thumb().bottom, kTop + 240);
}

// In 1280 x 760 a 142 x 134 menu opens 10 right of the cursor; from x 1200 it would end at 1352,
// so it goes left to 1048; from y 700 it would end at 834, so it rises to 566; at (1128, 626) it
// ends exactly at 1280 and 760 and stays.
TEST(MenuPlacement, OpensBesideTheCursorAndFlipsAtTheWorkAreaEdges) {
    const UiRect work{0, 0, 1280, 760};
    const UiSize menu{142, 134};
    struct Case {
        UiPoint cursor, at;
    };
    for (const Case& c : {Case{{100, 100}, {110, 100}}, Case{{1200, 100}, {1200 - 142 - 10, 100}},
                          Case{{100, 700}, {110, 700 - 134}}, Case{{1128, 626}, {1138, 626}}}) {
        const UiPoint at = MenuPosition(c.cursor, menu, work);
        EXPECT_EQ(at.x, c.at.x) << c.cursor.x << "," << c.cursor.y;
        EXPECT_EQ(at.y, c.at.y) << c.cursor.x << "," << c.cursor.y;
    }
}

// Margin 7, width 128, rows of 31, 4 rows: x 7 to 134 hit; y 38 starts row 1 and y 131 is past row
// 3.
TEST(MenuPlacement, RowsAreHitInsideTheMargin) {
    EXPECT_EQ(MenuRowAt({7, 7}, 7, 128, 31, 4), 0);
    EXPECT_EQ(MenuRowAt({100, 7 + 31}, 7, 128, 31, 4), 1);
    EXPECT_EQ(MenuRowAt({6, 20}, 7, 128, 31, 4), -1);
    EXPECT_EQ(MenuRowAt({135, 20}, 7, 128, 31, 4), -1);
    EXPECT_EQ(MenuRowAt({20, 7 + 4 * 31}, 7, 128, 31, 4), -1) << "below the last row";
}
