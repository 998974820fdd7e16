#include <gtest/gtest.h>

#include "CandidateList.h"

using capture::CCandidateList;
using capture::Point;
using capture::Region;

TEST(CaptureCoverTest, UnionOfCoversDecides) {
    const Region rect{10, 10, 19, 19};
    struct Case {
        const char* name;
        std::vector<Region> covers;
        bool covered;
    } cases[] = {
        {"nothing above", {}, false},
        {"one larger window", {{0, 0, 100, 100}}, true},
        {"two halves", {{0, 0, 14, 50}, {15, 0, 50, 50}}, true},
        {"two halves missing one column", {{0, 0, 14, 50}, {16, 0, 50, 50}}, false},
        {"four quadrants", {{10, 10, 14, 14}, {15, 10, 19, 14}, {10, 15, 14, 19}, {15, 15, 19, 19}}, true},
        {"one pixel left in the corner", {{10, 10, 19, 18}, {10, 19, 18, 19}}, false},
        {"disjoint", {{30, 30, 40, 40}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(capture::IsCovered(rect, c.covers), c.covered) << c.name;
}

// Screen coordinates of a virtual screen whose primary monitor starts at
// (0, 0) and a second one of 1024 x 768 sits left of and above it.
class CandidateListTest : public ::testing::Test {
protected:
    const Region screen{-1024, -200, 1919, 1079};  // inclusive, 2944 x 1280
    CCandidateList list{screen};
};

TEST_F(CandidateListTest, ScreenRecordComesFirstInWindowCoordinates) {
    ASSERT_EQ(list.Records().size(), 1u);
    EXPECT_EQ(list.Records()[0].window, 0u);
    EXPECT_EQ(list.Records()[0].rect, (Region{0, 0, 2943, 1279}));
}

TEST_F(CandidateListTest, WindowsAreShiftedByTheOriginAndClipped) {
    list.AddTopLevel(1, {-100, -100, 100, 50}, {});     // straddles both monitors
    list.AddTopLevel(2, {-2000, 0, -1000, 100}, {});    // left of the virtual screen: clipped
    list.AddTopLevel(3, {-5000, 0, -4000, 100}, {});    // entirely off screen: skipped
    ASSERT_EQ(list.Records().size(), 3u);
    EXPECT_EQ(list.Records()[1].rect, (Region{924, 100, 1123, 249}));
    EXPECT_EQ(list.Records()[2].rect, (Region{0, 200, 23, 299}));
}

TEST_F(CandidateListTest, CoveredWindowsAndDuplicatesAreSkipped) {
    list.AddTopLevel(1, {0, 0, 400, 300}, {});
    list.AddTopLevel(2, {10, 10, 100, 100}, {{0, 0, 400, 300}});  // hidden behind window 1
    list.AddTopLevel(3, {0, 0, 400, 300}, {{0, 0, 400, 300}});    // same rectangle as window 1
    list.AddChild(4, {0, 0, 400, 300});                           // same rectangle again
    list.AddChild(5, {50, 50, 50, 80});                           // zero width
    ASSERT_EQ(list.Records().size(), 2u);
    EXPECT_EQ(list.Records()[1].window, 1u);
}

TEST_F(CandidateListTest, AWindowAsLargeAsTheScreenNamesTheScreenRecord) {
    list.AddTopLevel(9, {-1024, -200, 1920, 1080}, {});
    ASSERT_EQ(list.Records().size(), 1u);
    EXPECT_EQ(list.Records()[0].window, 9u);
}

TEST_F(CandidateListTest, OrderPutsContainersFirstAndDetectFindsTheInnermost) {
    // Added innermost first, as child enumeration can do.
    list.AddChild(3, {1100, 100, 1150, 130});   // a button inside the panel
    list.AddChild(2, {1050, 50, 1300, 300});    // a panel inside the window
    list.AddTopLevel(1, {1000, 0, 1600, 600}, {});
    list.Order();
    const auto& r = list.Records();
    ASSERT_EQ(r.size(), 4u);
    for (size_t i = 0; i < r.size(); ++i)
        for (size_t k = i + 1; k < r.size(); ++k) EXPECT_FALSE(r[k].rect.Contains(r[i].rect)) << i << " " << k;

    struct Case {
        Point cursor;  // window coordinates
        Region expected;
    } cases[] = {
        {{2124 + 10, 300 + 10}, {2124, 300, 2173, 329}},   // on the button
        {{2074 + 5, 250 + 5}, {2074, 250, 2323, 499}},     // on the panel beside the button
        {{2024 + 590, 200 + 590}, {2024, 200, 2623, 799}}, // in the window
        {{5, 5}, {0, 0, 2943, 1279}},                      // only the screen
    };
    for (const Case& c : cases) EXPECT_EQ(list.Detect(c.cursor), c.expected) << c.cursor.x << "," << c.cursor.y;
}
