/*
 * These tests drive CCaptureController with mouse events over a 1280 x 800 screen holding one
 * top-level window. They check hover highlighting, click and sweep selection, the ending each
 * button requests, hover repaint damage, drawing-tool toggling, region dragging and double clicks.
 * The Shapes fake stands in for IAnnotations and counts what the controller asks of it. Each
 * controller is built from the shared candidate list, layout metrics at scale 1, the screen size,
 * equal tooltip sizes and an initial region.
 */
#include <gtest/gtest.h>

#include "CaptureController.h"

using namespace capture;

namespace {

const Size kScreen{1280, 800};
const Region kWindow{200, 150, 699, 449};  // window coordinates of the one top-level window

// Gives every button's tooltip the same 40 x 14 size.
std::array<Size, kButtonCount> Tooltips() {
    std::array<Size, kButtonCount> sizes;
    sizes.fill({40, 14});
    return sizes;
}

// Records what the overlay asks of the shapes.
class Shapes : public IAnnotations {
public:
    // committed counts Finish calls minus Undo calls, so the fake reports empty only when every
    // committed shape has been undone.
    bool Empty() const override { return committed == 0; }
    bool Drawing() const override { return drawing; }
    void Begin(Point, int tool, const Region&) override {
        drawing = true;
        lastTool = tool;
    }
    bool Move(Point) override { return true; }
    void Finish(Point) override {
        drawing = false;
        ++committed;
    }
    // This decrements without any check, so the undo-on-nothing case stays at 0 only if the
    // controller consults Empty first.
    void Undo() override { --committed; }
    void CommitText() override {}
    bool TakeFullRedraw() override { return false; }
    void Draw(const uikit::PixelView&, Point) const override {}

    int committed = 0;
    bool drawing = false;
    int lastTool = -1;
};

class CaptureControllerTest : public ::testing::Test {
protected:
    CaptureControllerTest() : candidates({0, 0, 1279, 799}) {
        // The record becomes 200..699 by 150..449, i.e. kWindow, because the right and bottom
        // given here count as one past the window.
        candidates.AddTopLevel(1, {200, 150, 700, 450}, {});
        candidates.Order();
    }

    // The last region is shown as the selection until the first mouse move.
    CCaptureController Make(IAnnotations* shapes = nullptr) {
        return CCaptureController(candidates, LayoutMetrics::At(1.0), kScreen, Tooltips(), {320, 200, 959, 599},
                                  shapes);
    }

    // Sweeps from a to b and returns the controller in Selected.
    static void Sweep(CCaptureController& c, Point a, Point b) {
        // Moving before pressing gives the controller its hover position before the press arrives.
        c.MouseMove(a);
        c.LeftDown(a);
        c.MouseMove(b);
        c.LeftUp(b);
    }

    static Point Centre(const Box& b) { return {b.x + b.width / 2, b.y + b.height / 2}; }

    static EndRequest Click(CCaptureController& c, Point p) {
        c.MouseMove(p);
        c.LeftDown(p);
        return c.LeftUp(p);
    }

    CCandidateList candidates;
};

}  // namespace

// Hovering selects the window under the cursor, or the whole screen over the desktop, and each
// move needs a full repaint.
TEST_F(CaptureControllerTest, HoverHighlightsTheWindowUnderTheCursor) {
    CCaptureController c = Make();
    EXPECT_EQ(c.Selection(), (Region{320, 200, 959, 599}));  // shown until the first move
    c.MouseMove({300, 300});
    EXPECT_EQ(c.Selection(), kWindow);
    c.MouseMove({100, 100});
    EXPECT_EQ(c.Selection(), (Region{0, 0, 1279, 799}));
    EXPECT_TRUE(c.TakeDamage().full);
}

// A click, or a sweep only 3 pixels wide, takes the window under the press. A genuine sweep takes
// its own corners.
TEST_F(CaptureControllerTest, ClickTakesTheWindowAndNarrowSweepsToo) {
    struct Case {
        const char* name;
        Point from, to;
        Region expected;
    } cases[] = {
        {"click", {300, 300}, {300, 300}, kWindow},
        {"3 x 200 sweep", {300, 200}, {303, 400}, kWindow},
        {"click on the desktop", {50, 50}, {50, 50}, {0, 0, 1279, 799}},
        {"real sweep", {100, 100}, {400, 300}, {100, 100, 400, 300}},
    };
    for (const Case& k : cases) {
        CCaptureController c = Make();
        Sweep(c, k.from, k.to);
        EXPECT_EQ(c.State(), CaptureState::Selected) << k.name;
        EXPECT_EQ(c.Selection(), k.expected) << k.name;
        EXPECT_FALSE(c.Layout().Toolbar().Empty()) << k.name;
    }
}

// ButtonIndexOfId maps an id to its toolbar slot. Ids 102..105 ask for recognition with 7, 2, 1
// and 3, while ids 4 and 200 end nothing.
TEST_F(CaptureControllerTest, EndingButtonsAskForTheirEnding) {
    struct Case {
        int id;
        EndRequest request;
    } cases[] = {
        {0, {Ending::Finish, 0}},     {1, {Ending::Cancel, 0}},    {2, {Ending::Save, 0}},
        {3, {Ending::Preview, 0}},    {101, {Ending::Recognize, 0}}, {102, {Ending::Recognize, 7}},
        {103, {Ending::Recognize, 2}}, {104, {Ending::Recognize, 1}}, {105, {Ending::Recognize, 3}},
        {4, {Ending::None, 0}},       {200, {Ending::None, 0}},
    };
    for (const Case& k : cases) {
        CCaptureController c = Make();
        Sweep(c, {100, 100}, {700, 300});
        const EndRequest r = Click(c, Centre(c.Layout().Button(ButtonIndexOfId(k.id))));
        EXPECT_EQ(r, k.request) << k.id;
    }
}

// The press on slot 16 is dropped by the release on slot 15, so a later release back on slot 16
// finds no press left.
TEST_F(CaptureControllerTest, ReleasingOffThePressedButtonDoesNothing) {
    CCaptureController c = Make();
    Sweep(c, {100, 100}, {700, 300});
    const Point finish = Centre(c.Layout().Button(16));
    const Point cancel = Centre(c.Layout().Button(15));
    c.MouseMove(finish);
    c.LeftDown(finish);
    c.MouseMove(cancel);
    EXPECT_EQ(c.LeftUp(cancel), EndRequest{});
    EXPECT_EQ(c.LeftUp(finish), EndRequest{});  // the press was used up
}

// Slot 14 has id 2. A hover change repaints that button's box and then its tooltip box, a refresh
// with no change repaints nothing, and leaving the window repaints the same two boxes.
TEST_F(CaptureControllerTest, HoverRefreshRepaintsOnlyTheChangedButtons) {
    CCaptureController c = Make();
    Sweep(c, {100, 100}, {700, 300});
    c.RefreshHover();
    c.TakeDamage();
    c.MouseMove(Centre(c.Layout().Button(14)));
    EXPECT_EQ(c.HoverId(), 2);
    c.RefreshHover();
    Damage d = c.TakeDamage();
    EXPECT_FALSE(d.full);
    ASSERT_EQ(d.boxes.size(), 2u);
    EXPECT_EQ(d.boxes[0], c.Layout().Button(14));
    EXPECT_EQ(d.boxes[1], c.Layout().Tooltip(14));
    EXPECT_TRUE(c.ButtonHovered(14));

    c.RefreshHover();  // nothing changed since
    EXPECT_TRUE(c.TakeDamage().Empty());
    c.MouseLeave();
    c.RefreshHover();
    EXPECT_EQ(c.TakeDamage().boxes.size(), 2u);
    EXPECT_FALSE(c.ButtonHovered(14));
}

// Slot 2 toggles tool 2. While the tool is on, or while shapes exist, a drag inside draws instead
// of moving the region. Undo in slot 7 removes the shape and lets the region be adjusted again.
TEST_F(CaptureControllerTest, ToolButtonTogglesAndAdjustingFollows) {
    Shapes shapes;
    CCaptureController c = Make(&shapes);
    Sweep(c, {100, 100}, {700, 300});
    const Point arrow = Centre(c.Layout().Button(2));
    const Point inside{400, 200};
    EXPECT_TRUE(c.Adjustable());
    EXPECT_EQ(c.Cursor(inside), CursorShape::SizeAll);

    Click(c, arrow);
    EXPECT_EQ(c.Tool(), 2);
    EXPECT_FALSE(c.Adjustable());
    EXPECT_EQ(c.Cursor(inside), CursorShape::Cross);
    EXPECT_EQ(c.Cursor(arrow), CursorShape::Arrow);

    // A drag inside now draws instead of moving the region.
    c.LeftDown(inside);
    EXPECT_TRUE(shapes.drawing);
    EXPECT_EQ(shapes.lastTool, 2);
    c.MouseMove({450, 250});
    c.LeftUp({450, 250});
    EXPECT_EQ(shapes.committed, 1);
    EXPECT_EQ(c.Selection(), (Region{100, 100, 700, 300}));

    Click(c, arrow);  // deselects; the shape keeps the region fixed
    EXPECT_EQ(c.Tool(), kNoTool);
    EXPECT_FALSE(c.Adjustable());
    Click(c, Centre(c.Layout().Button(7)));  // undo
    EXPECT_EQ(shapes.committed, 0);
    EXPECT_TRUE(c.Adjustable());
    Click(c, Centre(c.Layout().Button(7)));  // undo on nothing
    EXPECT_EQ(shapes.committed, 0);
}

// Dragging from (400, 200) to (450, 260) shifts the region by (50, 60). The toolbar then starts at
// y 364, 4 pixels under the new bottom 360.
TEST_F(CaptureControllerTest, DragMovesTheRegionAndTheToolbarFollows) {
    CCaptureController c = Make();
    Sweep(c, {100, 100}, {700, 300});
    c.MouseMove({400, 200});
    c.LeftDown({400, 200});
    c.MouseMove({450, 260});
    c.LeftUp({450, 260});
    EXPECT_EQ(c.Selection(), (Region{150, 160, 750, 360}));
    EXPECT_EQ(c.Layout().Toolbar().y, 364);
}

// A double click saves only when it falls inside a selected region.
TEST_F(CaptureControllerTest, DoubleClickInsideSaves) {
    CCaptureController c = Make();
    EXPECT_EQ(c.DoubleClick({300, 300}), EndRequest{});  // nothing selected yet
    Sweep(c, {100, 100}, {700, 300});
    EXPECT_EQ(c.DoubleClick({300, 200}), (EndRequest{Ending::Save, 0}));
    EXPECT_EQ(c.DoubleClick({900, 600}), EndRequest{});
}

// The second press of a quick double click on undo still counts once its release arrives, so two
// undos take committed from 2 to 0.
TEST_F(CaptureControllerTest, AQuickSecondPressOnAButtonCountsAsAPress) {
    Shapes shapes;
    shapes.committed = 2;
    CCaptureController c = Make(&shapes);
    Sweep(c, {100, 100}, {700, 300});
    const Point undo = Centre(c.Layout().Button(7));
    Click(c, undo);
    EXPECT_EQ(c.DoubleClick(undo), EndRequest{});
    c.LeftUp(undo);
    EXPECT_EQ(shapes.committed, 0);
}
