// Keyflash's window model: the model from the command line, the layout and
// what SetStatus and SetProgress mark for repainting.
#include <gtest/gtest.h>

#include "HidTypeSelection.h"
#include "KeyflashLayout.h"
#include "KeyflashTexts.h"
#include "UpdateDisplay.h"

namespace {

using uikit::UiPoint;
using uikit::UiRect;

TEST(HidTypeSelection, TheWholeCommandLineSelectsTheModel)
{
    // A command line that names no model still yields product id 0x7101, with empty model and
    // device-type strings.
    struct Case {
        const char16_t* commandLine;
        const char16_t* model;
        const char* deviceType;
        std::uint16_t productId;
    } cases[] = {
        {u"Keyflash.exe HidType.TZ40", u"TZ40", "TZ40", 0x7101},
        {u"Keyflash.exe HidType.V40", u"V40", "V40", 0x7102},
        {u"Keyflash.exe HidType.V40 HidType.TZ40", u"TZ40", "TZ40", 0x7101},  // TZ40 wins
        {u"\"C:\\x\\Keyflash.exe\" aHidType.V40z", u"V40", "V40", 0x7102},   // inside a longer word
        {u"Keyflash.exe hidtype.tz40", u"", "", 0x7101},                      // case-sensitive
        {u"Keyflash.exe HidType.TZ4", u"", "", 0x7101},
        {u"", u"", "", 0x7101},
    };
    for (const Case& c : cases) {
        // FromCommandLine searches the whole line rather than separate arguments, so
        // "aHidType.V40z" still selects V40, and when both names appear TZ40 is chosen whatever
        // their order.
        const HidTypeSelection selection = HidTypeSelection::FromCommandLine(c.commandLine);
        EXPECT_EQ(selection.m_strModel, c.model);
        EXPECT_EQ(selection.m_strDeviceType, c.deviceType);
        EXPECT_EQ(selection.m_wProductID, c.productId);
        // HasModel must agree with whether the model string is non-empty.
        EXPECT_EQ(selection.HasModel(), *c.model != 0);
    }
}

TEST(HidTypeSelection, MessagesCarryTheModelDirectlyInFront)
{
    // ModelMessage puts the model name directly before the text with no separator; a default
    // selection returns the text alone.
    EXPECT_EQ(HidTypeSelection::FromCommandLine(u"HidType.TZ40").ModelMessage(KeyflashTexts::kQuerying),
              u"TZ40固件查询中......");
    EXPECT_EQ(HidTypeSelection::FromCommandLine(u"HidType.V40").ModelMessage(KeyflashTexts::kTitle),
              u"V40键盘固件升级");
    EXPECT_EQ(HidTypeSelection{}.ModelMessage(KeyflashTexts::kTitle), u"键盘固件升级");
}

TEST(KeyflashLayout, PlacesTheWindowAtScaleOne)
{
    // At scale 1 the window is 380 by 200 and the two 33-pixel caption buttons sit in the top
    // right corner, minimise directly left of close.
    const KeyflashLayout layout(1.0);
    EXPECT_EQ(layout.width, 380);
    EXPECT_EQ(layout.height, 200);
    EXPECT_EQ(layout.closeButton, (UiRect{347, 0, 380, 33}));
    EXPECT_EQ(layout.minimiseButton, (UiRect{314, 0, 347, 33}));
    EXPECT_EQ(layout.percent, (UiRect{40, 55, 340, 120}));
    EXPECT_EQ(layout.status, (UiRect{0, 155, 380, 200}));
    EXPECT_EQ(layout.track, (UiRect{40, 125, 340, 128}));
    // The fill starts with zero width at the left end of the track.
    EXPECT_EQ(layout.emptyFill, (UiRect{40, 125, 40, 128}));
    EXPECT_EQ(layout.GlyphResource(KeyflashLayout::CloseButton), 220);
    EXPECT_EQ(layout.GlyphResource(KeyflashLayout::MinimiseButton), 221);
}

TEST(KeyflashLayout, ButtonsAndGlyphsAreOddAboveScaleOne)
{
    const KeyflashLayout layout(1.5);  // 49.5 -> 49, 31.5 -> 31 (both odd already)
    EXPECT_EQ(layout.width, 570);
    EXPECT_EQ(layout.buttonEdge, 49);
    EXPECT_EQ(layout.glyph, 31);
    EXPECT_EQ(layout.GlyphResource(KeyflashLayout::CloseButton), 620);
    const KeyflashLayout doubled(2.0);  // 66 and 42 become 67 and 43
    EXPECT_EQ(doubled.buttonEdge, 67);
    EXPECT_EQ(doubled.glyph, 43);
    // The close button's left edge is the scaled width, 760 at scale 2, less the button edge.
    EXPECT_EQ(doubled.closeButton, (UiRect{760 - 67, 0, 760, 67}));
}

TEST(KeyflashLayout, HitsButtonsWithExclusiveRightAndBottomEdges)
{
    const KeyflashLayout layout(1.0);
    // Rectangles are half-open: x 347 to 379 and y 0 to 32 hit close, while y 33 and x 313, just
    // left of minimise at 314, hit nothing.
    EXPECT_EQ(layout.HitButton(UiPoint{347, 0}), KeyflashLayout::CloseButton);
    EXPECT_EQ(layout.HitButton(UiPoint{379, 32}), KeyflashLayout::CloseButton);
    EXPECT_EQ(layout.HitButton(UiPoint{346, 10}), KeyflashLayout::MinimiseButton);
    EXPECT_EQ(layout.HitButton(UiPoint{360, 33}), KeyflashLayout::NoButton);
    EXPECT_EQ(layout.HitButton(UiPoint{313, 10}), KeyflashLayout::NoButton);
    // The caption strip ends after y 30, although the buttons reach down to y 32.
    EXPECT_TRUE(layout.InCaptionStrip(UiPoint{100, 30}));
    EXPECT_FALSE(layout.InCaptionStrip(UiPoint{100, 31}));
}

TEST(UpdateDisplay, ProgressWidensTheFillByWholePixels)
{
    // Fill width is percent times the 301-pixel width over 100, truncated: 37 gives 111.37, so
    // 111; 1 gives 3.01, so 3; 250 gives 752.5, so 752; -5 gives -15.05, so -15.
    UpdateDisplay display(UiRect{40, 125, 341, 128}, UiRect{40, 125, 40, 128});  // a 301 px track
    EXPECT_EQ(display.Read().percentText, u"0%");
    struct Case {
        int percent;
        int fillWidth;
        const char16_t* text;
    } cases[] = {
        {50, 150, u"50%"}, {100, 301, u"100%"}, {37, 111, u"37%"}, {1, 3, u"1%"},
        {250, 752, u"250%"},  // the library's values are shown unclamped
        {-5, -15, u"-5%"},    // truncated toward zero
    };
    for (const Case& c : cases) {
        // Clears the marks left by the previous row, so the check below sees only what this
        // SetProgress marked.
        display.TakeChanges();
        display.SetProgress(c.percent);
        const UpdateDisplay::State state = display.Read();
        EXPECT_EQ(state.fill.Width(), c.fillWidth) << c.percent;
        EXPECT_EQ(state.percentText, c.text);
        const UpdateDisplay::Changes changes = display.TakeChanges();
        // Progress marks the percent text and the bar but never the status line.
        EXPECT_TRUE(changes.percent && changes.bar && !changes.status);
    }
}

TEST(UpdateDisplay, TheSameValueOrNoChangeMarksNothing)
{
    UpdateDisplay display(UiRect{0, 0, 100, 3}, UiRect{0, 0, 0, 3});
    // The display starts at 0, so setting 0 again changes nothing and marks nothing.
    display.SetProgress(0);
    EXPECT_FALSE(display.TakeChanges().Any());
    display.SetProgress(40);
    EXPECT_TRUE(display.TakeChanges().Any());
    display.SetProgress(40);
    EXPECT_FALSE(display.TakeChanges().Any());
    // Multiplying this value by the 100-pixel width exceeds int range, yet the fill must still end
    // right of 0.
    display.SetProgress(2000000000);  // no overflow on absurd values
    EXPECT_GT(display.Read().fill.right, 0);
}

TEST(UpdateDisplay, StatusKeepsTextAndColourAndIsMarkedOnce)
{
    UpdateDisplay display(UiRect{0, 0, 100, 3}, UiRect{0, 0, 0, 3});
    // SetStatus stores the text and the flag read back as statusOk.
    display.SetStatus(u"固件下载失败", false);
    EXPECT_EQ(display.Read().status, u"固件下载失败");
    EXPECT_FALSE(display.Read().statusOk);
    const UpdateDisplay::Changes changes = display.TakeChanges();
    EXPECT_TRUE(changes.status && !changes.percent && !changes.bar);
    // Taking the changes clears them, so a second call finds none.
    EXPECT_FALSE(display.TakeChanges().Any());
}

}  // namespace
