// Recognition accuracy through the gateway on rendered screen text: lines
// of known text in the fonts Lensor's windows use under Wine, at screen
// sizes, sent as the client sends them (JPEG, Base64, signed form).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "GatewayUnderTest.h"

namespace {

using namespace GatewayUnderTest;

// Ground truth for the Latin case, rendered in Liberation-Sans.
const std::vector<std::string> kLatin = {
    "The quick brown fox jumps over the lazy dog.",
    "Invoice 2024-117: total 1,284.50 EUR (paid)",
    "Settings > Network > Proxy: use system values",
    "Please restart the application to apply updates.",
};

const std::vector<std::string> kChinese = {
    "今天天气很好，我们一起去公园散步吧。",
    "请选择要保存的文本文件并点击确定。",
    "图片文字识别已经完成，共有三行结果。",
    "键盘固件更新需要大约两分钟时间。",
};

// Levenshtein distance kept in a single row. After pass i, row[j] holds the distance between the
// first i characters of a and the first j of b. diagonal carries the previous pass's row[j - 1].
// For example, "ab" against "b" gives 1.
size_t EditDistance(const std::u16string& a, const std::u16string& b)
{
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t above = row[j];
            // The three choices are deleting from a, inserting from b, and substituting a
            // character, which costs nothing when the characters match.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Lines joined by line feeds; Chinese is compared without spaces.
std::u16string Joined(const std::vector<std::u16string>& lines, bool bDropSpaces)
{
    std::u16string text;
    for (const std::u16string& line : lines) {
        if (!text.empty())
            text += u'\n';
        for (char16_t c : line)
            if (!(bDropSpaces && c == u' '))
                text += c;
    }
    return text;
}

// Accuracy is one minus the edit distance divided by the length of the expected text. It drops
// below zero when the recognised text needs more edits than the expected text has characters.
double Accuracy(const std::vector<std::string>& truth, const std::string& font, int pixels, bool bChinese)
{
    std::vector<std::u16string> expected;
    for (const std::string& line : truth)
        expected.push_back(KoChar::KoUtf8_2_CString(line));
    std::string content = Recognise(RenderJpeg(truth, font, pixels, font + "-" + std::to_string(pixels)), false);
    std::u16string want = Joined(expected, bChinese);
    std::u16string got = Joined(ShownLines(content), bChinese);
    // For example, 100 expected characters with 2 edits give 0.98, which just meets the Latin aim.
    return 1.0 - static_cast<double>(EditDistance(got, want)) / static_cast<double>(want.size());
}

TEST(GatewayAccuracy, ScreenTextIsReadCharacterForCharacter)
{
    GatewayUnderTest::Use();
    struct Case {
        const char* script;
        const std::vector<std::string>* truth;
        const char* font;
        bool bChinese;
        // Only the 17- and 24-pixel results are held to this; the 14-pixel result is printed and
        // recorded only.
        double aim;  // at 17 pixels and above
    } cases[] = {
        {"Latin", &kLatin, "Liberation-Sans", false, 0.98},
        {"Chinese", &kChinese, "WenQuanYi-Micro-Hei", true, 0.95},
    };
    std::printf("character accuracy through the gateway\n%-8s %8s %8s %8s\n", "", "14 px", "17 px", "24 px");
    for (const Case& c : cases) {
        std::printf("%-8s", c.script);
        for (int pixels : {14, 17, 24}) {
            double accuracy = Accuracy(*c.truth, c.font, pixels, c.bChinese);
            std::printf(" %7.1f%%", 100 * accuracy);
            // Each result is also stored as a test property named after the script and size, for
            // example "Latin_17px".
            RecordProperty(std::string(c.script) + "_" + std::to_string(pixels) + "px", std::to_string(accuracy));
            if (pixels >= 17)
                EXPECT_GE(accuracy, c.aim) << c.script << " at " << pixels << " px";
        }
        std::printf("\n");
    }
    Endpoints::Load("");
}

}  // namespace
