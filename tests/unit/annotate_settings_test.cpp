// The drawing tools' remembered choices and their option panels.
#include <gtest/gtest.h>

#include "CShotToolSet.h"
#include "KoCommon/KoDecrypt.h"
#include "ScratchDir.h"

using namespace annotate;

namespace {

// The settings file is stored encrypted, so the helpers write and read it through the same
// KoDecrypt routines and kShotSettingsKey that the tool set uses.
class ToolSettingsTest : public ::testing::Test {
protected:
    ScratchDir m_dir;
    std::string m_path = m_dir.File("WndConfig_Shot.ini");

    // ASSERT_TRUE inside a helper returns only from the helper, so the calling test keeps running
    // after a failed write.
    void WriteSettings(const std::vector<std::string>& lines) {
        ASSERT_TRUE(KoDecrypt::Vector_2_EncryptFile(lines, kShotSettingsKey, m_path.c_str()));
    }
    // The tests compare the whole vector, so the file contents and their line order both matter.
    std::vector<std::string> StoredLines() const {
        std::vector<std::string> lines;
        KoDecrypt::EncryptFile_2_vector(m_path.c_str(), kShotSettingsKey, lines);
        return lines;
    }
    // Presses and releases the item of the given kind and value on a tool's panel.
    static void Choose(CShotToolSet& tools, ShotToolType tool, OptionKind kind, int value) {
        // Layout must run before the item boxes are read. The release goes through the tool set
        // rather than the panel, because that path applies the choice and stores it, and the test
        // fails if no item has this kind and value.
        COptionPanel& panel = tools.Options(tool).Panel();
        panel.Layout({0, 0}, 1.0);
        for (const OptionItem& item : panel.Items())
            if (item.kind == kind && item.value == value) {
                const Point centre{item.box.x + item.box.width / 2, item.box.y + item.box.height / 2};
                ASSERT_TRUE(panel.Press(centre));
                ASSERT_TRUE(tools.Release(tool, centre));
                return;
            }
        FAIL() << "no such item";
    }
};

}  // namespace

// The loop visits every tool from kToolRectangle up to, but not including, kToolNone. Loading a
// missing file creates nothing. The first choice then writes a file that holds only the one chosen
// key.
TEST_F(ToolSettingsTest, WithoutAFileEveryToolStartsAtItsDefaults) {
    CShotToolSet tools(1.0, 20);
    tools.LoadOnce(m_path);
    for (int tool = kToolRectangle; tool < kToolNone; ++tool) {
        const CShotToolOptions& options = tools.Options(static_cast<ShotToolType>(tool));
        EXPECT_EQ(options.SizeIndex(), 0) << tool;
        EXPECT_EQ(options.ColourIndex(), 0) << tool;
        EXPECT_EQ(options.Style(), 0) << tool;
    }
    EXPECT_EQ(tools.Width(kToolRectangle), 1);
    EXPECT_EQ(tools.Width(kToolArrow), 1.5);
    EXPECT_EQ(tools.Width(kToolMosaic), 5);
    EXPECT_EQ(tools.TextHeight(), 20);
    EXPECT_FALSE(std::filesystem::exists(m_path));
    Choose(tools, kToolCurve, OptionKind::Size, 2);
    EXPECT_EQ(StoredLines(), std::vector<std::string>{"curve_cudu=2"});
}

// Values outside their range fall back to index 0: colour 12, ellipse style 2 and mosaic size -1
// are all dropped, while colour 9 and line style 1 are accepted. The capitalised key is ignored
// entirely.
TEST_F(ToolSettingsTest, StoredValuesAreTakenOnlyWithinTheirRange) {
    WriteSettings({"rectangle_color=12", "arrow_cudu=2", "ellipse_style=2", "line_style=1", "word_font=1",
                   "mosaic_size=-1", "curve_color=9", "Rectangle_cudu=2"});
    CShotToolSet tools(1.5, 30);
    tools.LoadOnce(m_path);
    EXPECT_EQ(tools.Options(kToolRectangle).ColourIndex(), 0);
    EXPECT_EQ(tools.Options(kToolRectangle).SizeIndex(), 0) << "names are case-sensitive";
    // Size index 2 on the arrow is expected to give width 2.7, scaled by the tool set's first
    // argument 1.5, so 4.05.
    EXPECT_DOUBLE_EQ(tools.Width(kToolArrow), 2.7 * 1.5);
    EXPECT_EQ(tools.Options(kToolEllipse).Style(), 0);
    EXPECT_EQ(tools.Options(kToolLine).Style(), 1);
    EXPECT_EQ(tools.TextHeight(), 57);
    EXPECT_EQ(tools.Options(kToolMosaic).SizeIndex(), 0);
    EXPECT_EQ(tools.Colours(kToolCurve).colour, PaletteAt(9).colour);
}

// Keys this code does not know survive rewrites, and all lines come out sorted by name, whatever
// order they were written or chosen in.
TEST_F(ToolSettingsTest, EveryChoiceRewritesTheWholeFileInNameOrderKeepingUnknownKeys) {
    WriteSettings({"zz_future=4", "aa_older=1"});
    CShotToolSet tools(1.0, 20);
    tools.LoadOnce(m_path);
    Choose(tools, kToolEllipse, OptionKind::Colour, 3);
    Choose(tools, kToolLine, OptionKind::Style, 1);
    EXPECT_EQ(StoredLines(), (std::vector<std::string>{"aa_older=1", "ellipse_color=3", "line_style=1", "zz_future=4"}));
    EXPECT_EQ(tools.Options(kToolEllipse).ColourIndex(), 3);
}

// The second LoadOnce ignores the file written between the calls, so the arrow keeps the default
// index 0.
TEST_F(ToolSettingsTest, TheFileIsReadOncePerProcess) {
    CShotToolSet tools(1.0, 20);
    tools.LoadOnce(m_path);
    WriteSettings({"arrow_cudu=2"});
    tools.LoadOnce(m_path);
    EXPECT_EQ(tools.Options(kToolArrow).SizeIndex(), 0);
}

// Saving into a folder that does not exist cannot succeed, yet the choice must still show in both
// the tool options and the in-memory settings.
TEST_F(ToolSettingsTest, AnUnwritableFileKeepsTheChoiceInMemory) {
    CShotToolSet tools(1.0, 20);
    tools.LoadOnce(m_dir.File("missing-folder/WndConfig_Shot.ini"));
    Choose(tools, kToolArrow, OptionKind::Colour, 5);
    EXPECT_EQ(tools.Options(kToolArrow).ColourIndex(), 5);
    EXPECT_EQ(tools.Settings().Lookup("arrow_color", 0), 5);
}

// At (100, 50) and scale 1, the 15 items are 3 thickness buttons, 10 swatches and 2 style buttons.
// The 25-pixel buttons sit 4 pixels down in a 33-pixel panel and step by 31. The swatches are 12 x
// 12 in two rows of five, at y 53 and 68.
TEST(OptionPanel, ShapeToolPanelLayout) {
    COptionPanel panel(200, true, true);
    panel.Layout({100, 50}, 1.0);
    EXPECT_EQ(panel.Rect(), (Box{100, 50, 281, 33}));
    const auto& items = panel.Items();
    ASSERT_EQ(items.size(), 15u);
    EXPECT_EQ(items[0].box, (Box{106, 54, 25, 25})) << "first thickness button, centred";
    EXPECT_EQ(items[2].box.x, 106 + 2 * 31);
    EXPECT_EQ(items[3].box, (Box{items[2].box.Right() + 22, 53, 12, 12})) << "swatch 0, top row";
    EXPECT_EQ(items[3 + 5].box, (Box{items[3].box.x, 68, 12, 12})) << "swatch 5 under swatch 0";
    EXPECT_EQ(items[13].box.x, items[3 + 4].box.Right() + 12) << "first style button";
    EXPECT_LE(items[14].box.Right(), panel.Rect().Right());
}

// Without style buttons the panel ends 12 pixels after its last item: 3 items without colours, 3 +
// 10 with them. Scale 2 doubles the height from 33 to 66.
TEST(OptionPanel, SmallerPanelsEndAfterTheirLastItem) {
    struct Case {
        bool colours;
        std::size_t items;
    };
    for (const Case& c : {Case{false, 3}, Case{true, 13}}) {
        COptionPanel panel(800, c.colours, false);
        panel.Layout({0, 0}, 2.0);
        ASSERT_EQ(panel.Items().size(), c.items);
        EXPECT_EQ(panel.Rect().Right(), panel.Items().back().box.Right() + 12);
        EXPECT_EQ(panel.Rect().height, 66);
    }
}

// The second and third items hover as ids 301 and 302. A press that misses returns false, and
// releasing over a different item yields nothing. Setting the same hover twice reports one changed
// box, and clearing the hover reports one box.
TEST(OptionPanel, PressReleaseAndHover) {
    COptionPanel panel(300, true, true);
    panel.Layout({0, 0}, 1.0);
    const Box first = panel.Items()[0].box, second = panel.Items()[1].box;
    const Point onFirst{first.x + 2, first.y + 2}, onSecond{second.x + 2, second.y + 2};
    EXPECT_EQ(panel.HitTest(onSecond), 301);
    EXPECT_EQ(panel.HitTest({first.x - 1, first.y}), kNoOptionHover);
    EXPECT_FALSE(panel.Press({first.x - 1, first.y})) << "a miss is not consumed";

    ASSERT_TRUE(panel.Press(onFirst));
    EXPECT_EQ(panel.Release(onSecond), nullptr) << "released on another item";
    ASSERT_TRUE(panel.Press(onSecond));
    const OptionItem* chosen = panel.Release(onSecond);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->value, 1);

    std::vector<Box> changed;
    // Drains the changes left by the press and release, so only the hover changes below are
    // counted.
    panel.CollectChanged(changed);
    changed.clear();
    panel.SetHover(302);
    panel.SetHover(302);
    panel.CollectChanged(changed);
    EXPECT_EQ(changed, std::vector<Box>{panel.Items()[2].box});
    changed.clear();
    panel.SetHover(kNoOptionHover);
    panel.CollectChanged(changed);
    EXPECT_EQ(changed.size(), 1u);
}
