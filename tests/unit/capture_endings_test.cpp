/*
 * Checks the helpers that end a capture: which refusal toast RecognitionRefusal picks from
 * connectivity and selection size, how PngPath adds the png extension, and how DefaultSaveName and
 * FolderOf build and split save paths.
 */
#include <gtest/gtest.h>

#include "CaptureEndings.h"

using namespace capture;

namespace {
// Builds a Region at (10, 10) with inclusive edges, so width 20 gives right = 29; only the size
// matters to the refusals.
Region Sized(int width, int height) { return {10, 10, 10 + width - 1, 10 + height - 1}; }
}  // namespace

// The cases fix the order of refusals. Offline wins over any size. Too low a height is reported
// before too small a width (19x19) and before too great a width (4097x19). Too great a width is
// reported before too great a height (4097x4097). Sizes of 20 and 4096 pass, so both limits are
// inclusive.
TEST(RecognitionRefusalTest, RefusalsInTheirOrder) {
    struct Case {
        bool online;
        int width, height;
        std::u16string toast;
    } cases[] = {
        {true, 20, 20, u""},
        {true, 4096, 4096, u""},
        {false, 300, 300, u"您目前处于断网状态，无法图片文字识别"},
        {false, 5, 5000, u"您目前处于断网状态，无法图片文字识别"},
        {true, 300, 19, u"图片高度不够"},
        {true, 19, 19, u"图片高度不够"},
        {true, 19, 300, u"图片宽度不够"},
        {true, 4097, 300, u"图片宽度超过4096"},
        {true, 4097, 19, u"图片高度不够"},
        {true, 4097, 4097, u"图片宽度超过4096"},
        {true, 300, 4097, u"图片高度超过4096"},
    };
    for (const Case& c : cases) {
        const char16_t* toast = RecognitionRefusal(c.online, Sized(c.width, c.height));
        // A null result means no refusal and is compared as an empty string.
        EXPECT_EQ(toast ? std::u16string(toast) : std::u16string(), c.toast)
            << c.online << " " << c.width << "x" << c.height;
    }
}

// A png extension is recognised in either case (.PNG is kept). Any other extension gets ".png"
// after it, and so does a bare name that only reads "png".
TEST(SaveNameTest, PngExtensionIsAppendedUnlessPresent) {
    struct Case {
        std::u16string chosen, path;
    } cases[] = {
        {u"C:\\pics\\a.png", u"C:\\pics\\a.png"},
        {u"C:\\pics\\a.PNG", u"C:\\pics\\a.PNG"},
        {u"C:\\pics\\a.jpg", u"C:\\pics\\a.jpg.png"},
        {u"C:\\pics\\a", u"C:\\pics\\a.png"},
        {u"png", u"png.png"},
        {u"", u".png"},
    };
    for (const Case& c : cases) EXPECT_EQ(PngPath(c.chosen), c.path);
}

TEST(SaveNameTest, DefaultNameAndRememberedFolder) {
    EXPECT_EQ(DefaultSaveName("20240131235959"), u"AiShot20240131235959");
    // The folder keeps its trailing backslash, and a name with no separator has an empty folder.
    EXPECT_EQ(FolderOf(u"C:\\pics\\shots\\a.png"), u"C:\\pics\\shots\\");
    EXPECT_EQ(FolderOf(u"C:\\a.png"), u"C:\\");
    EXPECT_EQ(FolderOf(u"a.png"), u"");
}
