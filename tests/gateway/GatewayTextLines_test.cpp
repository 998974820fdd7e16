/*
 * Checks the steps between the engine's words and the lines of a reply: GroupLines joins words
 * into lines in the coordinates of the original picture, KeepNumbers cuts lines down to what
 * numbers are written with, and MeasureText with UpscaleFactor decides from the height of the text
 * rows how much a picture is enlarged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TextLines.h"
#include "TextScale.h"

namespace {

RecognisedWord Word(const std::string& text, int left, int top, int width, int height, bool bStartsLine = false)
{
    return RecognisedWord{text, PixelRect{left, top, width, height}, bStartsLine};
}

TEST(GatewayTextLines, WordsBecomeLinesInThePicturesPixels)
{
    std::vector<RecognisedWord> words = {
        Word("Hello,", 10, 10, 50, 20, true), Word("world", 70, 12, 42, 20), Word("!", 112, 12, 6, 20),
        Word("你好", 10, 50, 40, 22, true),   Word("世界", 52, 50, 40, 22), Word("OCR", 100, 50, 30, 22),
        Word(" ", 10, 90, 10, 10, true),  // a line without text
        Word("edge", 190, 95, 20, 20, true),
    };
    // With factor 2.0 and the 100 x 55 picture, words are joined with a space across gaps of 10
    // and 8 pixels and without one across gaps of 0 and 2, and the word that is only a space makes
    // no line.
    std::vector<TextLine> lines = GroupLines(words, 2.0, 100, 55);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].strText, "Hello, world!");
    EXPECT_EQ(lines[1].strText, "你好世界 OCR");
    EXPECT_EQ(lines[2].strText, "edge");
    // Halved and rounded outwards: 10..118 x 10..32 -> 5..59 x 5..16.
    EXPECT_EQ(lines[0].box.left, 5);
    EXPECT_EQ(lines[0].box.top, 5);
    EXPECT_EQ(lines[0].box.width, 54);
    EXPECT_EQ(lines[0].box.height, 11);
    // Kept inside the 100 x 55 picture.
    EXPECT_EQ(lines[2].box.left, 95);
    EXPECT_EQ(lines[2].box.width, 5);
    EXPECT_EQ(lines[2].box.top + lines[2].box.height, 55);
}

TEST(GatewayTextLines, ColumnsSideBySideAreLinesOfTheirOwn)
{
    std::vector<TextLine> lines = GroupLines({Word("Name:", 10, 10, 50, 20, true), Word("left", 66, 10, 40, 20),
                                              Word("Right", 300, 10, 50, 20), Word("column", 356, 10, 60, 20)},
                                             1.0, 500, 100);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].strText, "Name: left");
    EXPECT_EQ(lines[0].box.width, 96);
    EXPECT_EQ(lines[1].strText, "Right column");
    EXPECT_EQ(lines[1].box.left, 300);
}

TEST(GatewayTextLines, RoundingOutwardsCoversTheText)
{
    std::vector<TextLine> lines = GroupLines({Word("x", 7, 7, 9, 9, true)}, 2.5, 100, 100);
    ASSERT_EQ(lines.size(), 1u);
    // 7..16 / 2.5 = 2.8..6.4 -> 2..7
    EXPECT_EQ(lines[0].box.left, 2);
    EXPECT_EQ(lines[0].box.width, 5);
}

TEST(GatewayTextLines, NumbersKeepOnlyWhatNumbersAreWrittenWith)
{
    std::vector<TextLine> lines = {
        {"Total: 1,234.50 EUR", {}}, {"Tel. +49 30 1234-56", {}}, {"no digits here", {}}, {"增长 12.5%", {}},
        {"12+7=19", {}}, {"(3+4)x2=14", {}}};
    // Lines without digits are dropped; letters, = and the x used for times become spaces or
    // vanish, brackets go too, while , . + - and % stay.
    std::vector<TextLine> kept = KeepNumbers(lines);
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_EQ(kept[0].strText, "1,234.50");
    EXPECT_EQ(kept[1].strText, ". +49 30 1234-56");
    EXPECT_EQ(kept[2].strText, "12.5%");
    EXPECT_EQ(kept[3].strText, "12+7 19");
    EXPECT_EQ(kept[4].strText, "3+4 2 14");
}

// A picture of the given background with ink rows of the given heights,
// separated by 6 background rows.
std::vector<uint8_t> Rows(int width, uint8_t background, uint8_t ink, const std::vector<int>& heights, int& height)
{
    // For heights {12, 14, 2, 13} the picture is 6 + 18 + 20 + 8 + 19 = 71 rows, and only the
    // middle column gets ink.
    height = 6;
    for (int h : heights)
        height += h + 6;
    std::vector<uint8_t> grey(static_cast<size_t>(width) * height, background);
    int y = 6;
    for (int h : heights) {
        for (int row = y; row < y + h; ++row)
            grey[static_cast<size_t>(row) * width + width / 2] = ink;
        y += h + 6;
    }
    return grey;
}

TEST(GatewayTextLines, TextHeightDecidesTheEnlargement)
{
    int height = 0;
    std::vector<uint8_t> dark = Rows(50, 30, 220, {12, 14, 2, 13}, height);
    TextMeasure measure = MeasureText(dark.data(), 50, height, 50);
    EXPECT_EQ(measure.nBackground, 30);
    EXPECT_EQ(measure.nRowHeight, 13);  // the 2-pixel rule does not count

    std::vector<uint8_t> blank(100, 255);
    EXPECT_EQ(MeasureText(blank.data(), 10, 10, 10).nRowHeight, 0);

    // UpscaleFactor takes the row height and the picture's width and height: 15 gives 2, 5 gives
    // 4, 30 or no rows give 1; for 4000 x 3000, 12 million pixels, a 10-pixel row gives sqrt(24e6
    // / 12e6), about 1.41.
    EXPECT_DOUBLE_EQ(UpscaleFactor(15, 500, 100), 2.0);
    EXPECT_DOUBLE_EQ(UpscaleFactor(5, 500, 100), 4.0);
    EXPECT_DOUBLE_EQ(UpscaleFactor(30, 500, 100), 1.0);
    EXPECT_DOUBLE_EQ(UpscaleFactor(0, 500, 100), 1.0);
    EXPECT_DOUBLE_EQ(UpscaleFactor(10, 4000, 3000), 1.0 * std::sqrt(24e6 / 12e6));
}

}  // namespace
