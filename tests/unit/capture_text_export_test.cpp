/*
 * Checks TxtPath, which adds ".txt" unless the name already ends with it, and TextFileBytes, which
 * turns a list of texts into a text file's bytes.
 */
#include <gtest/gtest.h>

#include "TextExport.h"

namespace {

// Only ".txt" in all lower or all upper case counts as present. ".Txt", ".text" and a bare "txt"
// still get ".txt" added.
TEST(TextExport, AppendsTheTextExtensionUnlessItIsThere) {
    struct Case {
        const char16_t* chosen;
        const char16_t* path;
    };
    for (const Case& c : {Case{u"C:\\a\\Ocr", u"C:\\a\\Ocr.txt"}, Case{u"Ocr.txt", u"Ocr.txt"},
                          Case{u"Ocr.TXT", u"Ocr.TXT"}, Case{u"Ocr.Txt", u"Ocr.Txt.txt"},
                          Case{u"Ocr.text", u"Ocr.text.txt"}, Case{u"txt", u"txt.txt"}})
        EXPECT_EQ(std::u16string(c.path), capture::TxtPath(c.chosen)) << std::string(c.chosen, c.chosen + 3);
}

TEST(TextExport, WritesEachTextOnALineInCodePage936) {
    // Every text, the empty one included, ends with CRLF. An empty list gives no bytes at all.
    EXPECT_EQ("\xC4\xE3\xBA\xC3\r\n9\xA1\xC1" "3=26\r\n\r\n", capture::TextFileBytes({u"你好", u"9×3=26", u""}));
    EXPECT_EQ("", capture::TextFileBytes({}));
}

}  // namespace
