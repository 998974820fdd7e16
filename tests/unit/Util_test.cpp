/*
 * Tests CUtil helpers: path splitting, hex formatting, the stored display scale, file existence
 * and the search-engine launchers. The search tests register RecordOpen as KoUI's shell callback,
 * so each launcher's URL lands in g_opened and g_openCount instead of being opened. The fixture
 * resets both in SetUp and removes the callback in TearDown. The scale test ends by storing 1.0
 * again, because InitDPI changes process-wide state.
 */
#include "KoCommon/Util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "KoCommon/KoUI.h"

namespace {

// Written only by RecordOpen: the last URL a launcher handed to the shell callback.
std::string g_opened;
int g_openCount = 0;

void RecordOpen(const char* url) {
    g_opened = url;
    ++g_openCount;
}

TEST(UtilPath, FolderIsTheTextBeforeTheLastBackslash) {
    struct Case {
        std::u16string path, folder;
    };
    // Only a backslash separates. A trailing backslash gives the folder without it, and a
    // backslash at index 0 gives an empty folder.
    const Case cases[] = {
        {u"C:\\a\\b.png", u"C:\\a"},
        {u"b.png", u""},
        {u"C:\\a\\", u"C:\\a"},
        {u"C:/a/b.png", u""},  // forward slashes are not separators
        {u"\\b.png", u""},
        {u"", u""},
        {u"D:\\截图\\图.png", u"D:\\截图"},
    };
    // Each case is copied and compared after the call, to show GetPathOfFile leaves its argument
    // unchanged.
    for (Case c : cases) {
        const std::u16string input = c.path;
        EXPECT_EQ(CUtil::GetPathOfFile(c.path), c.folder);
        EXPECT_EQ(c.path, input);  // the argument is not changed
    }
}

TEST(UtilHex, LowerCaseBytesSeparatedBySpaces) {
    const unsigned char bytes[] = {0x0A, 0xFF, 0x00, 0x7b};
    // Only the first n bytes are formatted: two lower-case digits each, single spaces between
    // them, none at the end.
    EXPECT_EQ(CUtil::ByteArray_2_Hex(bytes, 2), u"0a ff");
    EXPECT_EQ(CUtil::ByteArray_2_Hex(bytes, 4), u"0a ff 00 7b");
    EXPECT_EQ(CUtil::ByteArray_2_Hex(bytes, 1), u"0a");
    EXPECT_EQ(CUtil::ByteArray_2_Hex(nullptr, 0), u"");
}

TEST(UtilScale, NeverBelowOne) {
    struct Case {
        double given, stored;
    };
    // Below 1, negative and NaN values are stored as 1. 1.0000009 also becomes 1 while 1.000001 is
    // kept, so the cutoff lies between these two.
    const Case cases[] = {{0.5, 1.0}, {1.5, 1.5}, {1.0000009, 1.0}, {1.000001, 1.000001}, {2.25, 2.25}, {-3, 1.0}, {NAN, 1.0}};
    for (const Case& c : cases) {
        CUtil::InitDPI(c.given);
        EXPECT_EQ(CUtil::GetDPI(), c.stored) << c.given;
    }
    // Stores the default again so later tests see a scale of 1.
    CUtil::InitDPI(1.0);
}

TEST(UtilFile, ExistsWhenItOpensForReading) {
    const char* folder = std::getenv("TMPDIR");
    const std::string path = std::string(folder ? folder : ".") + "/ko_util_file_exist.tmp";
    std::remove(path.c_str());
    // The file was just removed, so FileExist must report false before it is created.
    EXPECT_FALSE(CUtil::FileExist(path));
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_TRUE(CUtil::FileExist(path));
    std::remove(path.c_str());
    // An empty path never opens, so it counts as missing.
    EXPECT_FALSE(CUtil::FileExist(""));
}

class UtilSearch : public testing::Test {
protected:
    void SetUp() override {
        g_opened.clear();
        g_openCount = 0;
        KoUI::InitCallback_ShellExecute(RecordOpen);
    }
    void TearDown() override { KoUI::InitCallback_ShellExecute(nullptr); }
};

TEST_F(UtilSearch, EachEngineGetsItsQueryKeyAndSuffix) {
    using Search = bool (*)(std::string);
    struct Case {
        Search search;
        std::string url;
    };
    const Case cases[] = {
        {CUtil::SearchInBaidu_utf8, "https://www.baidu.com/s?wd=a%20b&enc=utf-8"},
        {CUtil::SearchIn360_utf8, "https://www.so.com/s?q=a%20b&ie=utf-8"},
        {CUtil::SearchInSougou_utf8, "https://www.sogou.com/web?query=a%20b&ie=utf-8"},
        {CUtil::SearchInBing_utf8, "https://cn.bing.com/search?q=a%20b&ie=utf-8"},
        {CUtil::SearchInBaidu_unicode, "https://www.baidu.com/s?wd=a%20b&enc=utf-8"},
    };
    for (const Case& c : cases) {
        // Each engine turns the space into %20 in its own query key. For ASCII input
        // SearchInBaidu_unicode gives the same URL as the UTF-8 version.
        EXPECT_TRUE(c.search("a b"));
        EXPECT_EQ(g_opened, c.url);
    }
    EXPECT_EQ(g_openCount, 5);
}

TEST_F(UtilSearch, BaiduFromCodePage936DropsALeadingOpen) {
    struct Case {
        std::string text936, url;
    };
    // The input is code page 936 text that is converted to UTF-8 and percent-encoded. A leading 打开
    // is dropped only when more text follows it.
    const Case cases[] = {
        {"\xB4\xF2\xBF\xAAx", "https://www.baidu.com/s?wd=x&enc=utf-8"},
        {"\xB4\xF2\xBF\xAA", "https://www.baidu.com/s?wd=%E6%89%93%E5%BC%80&enc=utf-8"},  // "打开" alone stays
        {"x\xB4\xF2\xBF\xAA", "https://www.baidu.com/s?wd=x%E6%89%93%E5%BC%80&enc=utf-8"},
        {"\xBD\xD8\xCD\xBC", "https://www.baidu.com/s?wd=%E6%88%AA%E5%9B%BE&enc=utf-8"},  // "截图"
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(CUtil::SearchInBaidu_unicode(c.text936));
        EXPECT_EQ(g_opened, c.url);
    }
}

// With no callback registered the launchers still return true, and nothing is recorded.
TEST_F(UtilSearch, AnswersTrueWithoutAShellCallback) {
    KoUI::InitCallback_ShellExecute(nullptr);
    EXPECT_TRUE(CUtil::SearchInBaidu_utf8("x"));
    EXPECT_TRUE(CUtil::SearchInBaidu_unicode("x"));
    EXPECT_EQ(g_openCount, 0);
}

}  // namespace
