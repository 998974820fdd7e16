// A block's text that the font fitting judges to fit its box is drawn
// whole by the result windows' painter: exactly as in a box with room to
// spare, and inside its box, so the box's clip cuts nothing. (The fitting
// once measured with GDI while GDI+ drew the text wider, and the GDI+ of
// Wine leaves out the characters that overrun the box: "12+7=19" showed as
// "12+7=1".)
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "OcrTextBlock.h"
#include "ResultTextPainter.h"

using namespace recognize;

namespace {

struct FitCase {
    const char16_t* text;
    int width, height;
    int style;
};

const FitCase kCases[] = {
    {u"12+7=19", 85, 30, COcrTextBlock::kStyleQuickCalc},
    {u"9×3=26", 85, 30, COcrTextBlock::kStyleQuickCalc},
    {u"1-( 1 / 4 )", 90, 30, COcrTextBlock::kStyleQuickCalc},
    {u"108÷12=9", 120, 48, COcrTextBlock::kStyleQuickCalc},
    {u"Hello, world", 120, 40, COcrTextBlock::kStyleOcr},
    {u"The quick brown fox jumps over the lazy dog", 300, 26, COcrTextBlock::kStyleOcr},
    {u"识别出的文字", 100, 30, COcrTextBlock::kStyleOcr},
    {u"第12行：中文 and Latin", 200, 36, COcrTextBlock::kStyleOcr},
};

uikit::PixelImage Drawn(CResultTextPainter& painter, const COcrTextBlock& block, int width, int height) {
    uikit::PixelImage frame(width, height);
    painter.DrawBlockText(frame.View(), frame.View().Bounds(), block);
    return frame;
}

int DifferentPixels(const uikit::PixelImage& a, const uikit::PixelImage& b) {
    int count = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) count += a.At(x, y) != b.At(x, y);
    return count;
}

// The columns holding ink in the image, [left, right); left > right when none do.
std::pair<int, int> InkColumns(const uikit::PixelImage& image) {
    int left = image.Width(), right = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.At(x, y) >> 24) left = std::min(left, x), right = std::max(right, x + 1);
    return {left, right};
}

}  // namespace

TEST(ResultTextFit, TextJudgedToFitIsDrawnInsideItsBox) {
    CGdipTextMeasurer measurer;
    CResultTextPainter painter(nullptr);
    constexpr int kMargin = 100;
    for (const FitCase& c : kCases) {
        SCOPED_TRACE("case " + std::to_string(&c - kCases));
        COcrTextBlock block;
        block.SetText(nullptr, c.text, kMargin, kMargin, c.width, c.height, c.style, measurer, 1.0);
        ASSERT_GT(block.m_nFontHeight, block.m_nMinFontHeight) << "the case should fit above the smallest font";
        EXPECT_LT(measurer.LineWidth(c.text, block.m_strFontFace, block.m_nFontHeight), c.width);

        // The same block widened on both sides (the same centre) shows the whole text.
        COcrTextBlock roomy = block;
        roomy.m_rect.left -= kMargin, roomy.m_rect.right += kMargin;
        const int width = c.width + 2 * kMargin, height = c.height + 2 * kMargin;
        const uikit::PixelImage frame = Drawn(painter, block, width, height);
        EXPECT_EQ(0, DifferentPixels(frame, Drawn(painter, roomy, width, height))) << "characters left out";
        // Any ink beyond the box would be cut off in the window.
        const auto [left, right] = InkColumns(frame);
        ASSERT_LT(left, right) << "nothing drawn";
        EXPECT_GE(left, block.Rect().left);
        EXPECT_LE(right, block.Rect().right);
    }
}
