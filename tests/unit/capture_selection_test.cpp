/*
 * Checks CRegionSelection, which turns presses and drags on a 1280x800 screen into a selected
 * region. It covers highlighting a window while detecting, sweeping a new rectangle, and
 * hit-testing, resizing and moving the selection with a 4-pixel margin. A selection only becomes
 * Selected through BeginSweep, SweepTo and EndSweep. Adjusting runs through BeginAdjust, AdjustTo
 * and EndAdjust.
 */
#include <gtest/gtest.h>

#include "RegionSelection.h"

using capture::CaptureState;
using capture::CRegionSelection;
using capture::CursorShape;
using capture::DragZone;
using capture::Point;
using capture::Region;
using capture::Size;

namespace {

const Size kScreen{1280, 800};
const Region kWindow{100, 100, 499, 399};
constexpr int kMargin = 4;

// Sweeps from the region's top-left to its bottom-right with no window highlighted, leaving the
// region Selected.
CRegionSelection SelectedAt(const Region& r) {
    CRegionSelection s(kScreen, {}, kMargin);
    s.BeginSweep({r.left, r.top}, {});
    s.SweepTo({r.right, r.bottom});
    s.EndSweep();
    return s;
}

}  // namespace

// A sweep whose corners differ by 4 or less on either axis counts as a click and takes the
// highlighted window (3 x 200 and 200 x 4). A difference of 5 on both axes is kept as swept.
// Reversed corners are swapped.
TEST(RegionSweepTest, NarrowSweepsTakeTheHighlightedWindow) {
    struct Case {
        const char* name;
        Point from, to;
        Region expected;
    } cases[] = {
        {"plain click", {200, 200}, {200, 200}, kWindow},
        {"3 x 200", {200, 150}, {203, 350}, kWindow},
        {"200 x 4", {150, 200}, {350, 204}, kWindow},
        {"5 x 5 is kept", {200, 200}, {205, 205}, {200, 200, 205, 205}},
        {"backwards sweep is normalised", {300, 300}, {120, 110}, {120, 110, 300, 300}},
    };
    for (const Case& c : cases) {
        CRegionSelection s(kScreen, {320, 200, 959, 599}, kMargin);
        EXPECT_TRUE(s.Highlight(kWindow));
        s.BeginSweep(c.from, kWindow);
        EXPECT_EQ(s.State(), CaptureState::Sweeping);
        s.SweepTo(c.to);
        s.EndSweep();
        EXPECT_EQ(s.State(), CaptureState::Selected) << c.name;
        EXPECT_EQ(s.Selection(), c.expected) << c.name;
    }
}

// Once Selected, Highlight returns false and leaves the selection as it is.
TEST(RegionSweepTest, HighlightOnlyMovesTheSelectionWhileDetecting) {
    CRegionSelection s = SelectedAt({10, 10, 60, 60});
    EXPECT_FALSE(s.Highlight(kWindow));
    EXPECT_EQ(s.Selection(), (Region{10, 10, 60, 60}));
}

// Zones reach up to the 4-pixel margin outside the edges: (96, 96) is a corner, (95, 100) is 5 out
// and hits nothing. Points a few pixels inside an edge still count as that edge, as (102, 398) and
// (300, 396) show. A point over the toolbar hits nothing and shows the arrow.
TEST(RegionAdjustTest, ZonesAndCursors) {
    const CRegionSelection s = SelectedAt(kWindow);
    struct Case {
        Point p;
        bool onToolbar;
        DragZone zone;
        CursorShape cursor;
    } cases[] = {
        {{100, 100}, false, DragZone::TopLeft, CursorShape::SizeNWSE},
        {{96, 96}, false, DragZone::TopLeft, CursorShape::SizeNWSE},
        {{95, 100}, false, DragZone::None, CursorShape::Arrow},
        {{503, 97}, false, DragZone::TopRight, CursorShape::SizeNESW},
        {{102, 398}, false, DragZone::BottomLeft, CursorShape::SizeNESW},
        {{499, 399}, false, DragZone::BottomRight, CursorShape::SizeNWSE},
        {{98, 250}, false, DragZone::Left, CursorShape::SizeWE},
        {{501, 250}, false, DragZone::Right, CursorShape::SizeWE},
        {{300, 103}, false, DragZone::Top, CursorShape::SizeNS},
        {{300, 396}, false, DragZone::Bottom, CursorShape::SizeNS},
        {{300, 250}, false, DragZone::Move, CursorShape::SizeAll},
        {{300, 250}, true, DragZone::None, CursorShape::Arrow},
        {{700, 250}, false, DragZone::None, CursorShape::Arrow},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s.HitTest(c.p, c.onToolbar), c.zone) << c.p.x << "," << c.p.y;
        EXPECT_EQ(s.AdjustCursor(c.p, c.onToolbar), c.cursor) << c.p.x << "," << c.p.y;
    }
}

// Dragging an edge past the opposite one swaps them: the old right edge 499 becomes the left, and
// later moves drag the new right edge. A corner crossed on one axis mirrors its cursor. A move
// adds the drag's delta, (+10, -5) here, and is clamped to keep its 400x300 size on screen, ending
// at 1279 - 399 = 880 and 799 - 299 = 500.
TEST(RegionAdjustTest, DragsKeepTheRegionValid) {
    struct Case {
        const char* name;
        Point press;
        std::vector<Point> moves;
        Region expected;
        CursorShape cursorAfter;
    } cases[] = {
        {"left edge inwards", {100, 250}, {{150, 260}}, {150, 100, 499, 399}, CursorShape::SizeWE},
        {"left edge past the right edge", {100, 250}, {{600, 250}}, {499, 100, 600, 399}, CursorShape::SizeWE},
        {"then it drags as the right edge", {100, 250}, {{600, 250}, {650, 250}}, {499, 100, 650, 399},
         CursorShape::SizeWE},
        {"top edge past the bottom", {300, 100}, {{300, 450}}, {100, 399, 499, 450}, CursorShape::SizeNS},
        {"corner crossed on one axis mirrors the cursor", {100, 100}, {{600, 50}}, {499, 50, 600, 399},
         CursorShape::SizeNESW},
        {"corner crossed on both axes", {100, 100}, {{600, 500}}, {499, 399, 600, 500}, CursorShape::SizeNWSE},
        {"move", {300, 250}, {{310, 245}}, {110, 95, 509, 394}, CursorShape::SizeAll},
        {"move stops at the top-left", {300, 250}, {{0, 0}}, {0, 0, 399, 299}, CursorShape::SizeAll},
        {"move stops at the bottom-right", {300, 250}, {{2000, 2000}}, {880, 500, 1279, 799},
         CursorShape::SizeAll},
    };
    for (const Case& c : cases) {
        CRegionSelection s = SelectedAt(kWindow);
        ASSERT_TRUE(s.BeginAdjust(c.press, false)) << c.name;
        for (Point p : c.moves) s.AdjustTo(p);
        EXPECT_EQ(s.Selection(), c.expected) << c.name;
        EXPECT_EQ(s.AdjustCursor(c.moves.back(), false), c.cursorAfter) << c.name;
        s.EndAdjust();
        EXPECT_FALSE(s.Adjusting());
    }
}

// A press outside every zone starts nothing. AdjustTo then returns false and the selection is
// unchanged.
TEST(RegionAdjustTest, PressOutsideAdjustsNothing) {
    CRegionSelection s = SelectedAt(kWindow);
    EXPECT_FALSE(s.BeginAdjust({800, 600}, false));
    EXPECT_FALSE(s.AdjustTo({900, 700}));
    EXPECT_EQ(s.Selection(), kWindow);
}
