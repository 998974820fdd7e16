#include "TextLines.h"

#include <algorithm>
#include <cmath>

#include "KoCommon/KoChar.h"

namespace {

// Han characters, kana, CJK punctuation and full-width forms: written
// without spaces between them.
bool IsCjk(char16_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// No space before a word of closing punctuation alone (the engine may part
// "connection." into two words), nor between two Chinese characters.
bool NeedsSpaceBetween(const std::string& before, const std::string& after)
{
    if (after.find_first_not_of(".,;:!?)]}%") == std::string::npos)
        return false;
    std::u16string left = KoChar::KoUtf8_2_CString(before);
    std::u16string right = KoChar::KoUtf8_2_CString(after);
    return left.empty() || right.empty() || !IsCjk(left.back()) || !IsCjk(right.front());
}

// A gap this many line heights wide parts two columns that the engine took
// for one line (words are some 0.3 heights apart).
constexpr int kColumnGap = 3;

bool HasVisibleText(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") != std::string::npos;
}

// Rounded outwards so that the box still covers the text.
PixelRect Unscaled(int left, int top, int right, int bottom, double scale, int width, int height)
{
    int x0 = std::clamp(static_cast<int>(std::floor(left / scale)), 0, width);
    int y0 = std::clamp(static_cast<int>(std::floor(top / scale)), 0, height);
    int x1 = std::clamp(static_cast<int>(std::ceil(right / scale)), x0, width);
    int y1 = std::clamp(static_cast<int>(std::ceil(bottom / scale)), y0, height);
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

struct LineBuilder {
    std::string strText;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool bEmpty = true;

    bool FarFrom(const PixelRect& box) const
    {
        return !bEmpty && box.left - right > kColumnGap * std::max(bottom - top, box.height);
    }

    void Add(const RecognisedWord& word)
    {
        const PixelRect& b = word.box;
        if (bEmpty) {
            left = b.left, top = b.top, right = b.left + b.width, bottom = b.top + b.height;
        } else {
            if (NeedsSpaceBetween(strText, word.strText))
                strText += ' ';
            left = std::min(left, b.left), top = std::min(top, b.top);
            right = std::max(right, b.left + b.width), bottom = std::max(bottom, b.top + b.height);
        }
        strText += word.strText;
        bEmpty = false;
    }
};

bool IsNumberCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '+' || c == '-' || c == '%' || c == ' ';
}

std::string CollapseSpaces(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

}  // namespace

std::vector<TextLine> GroupLines(const std::vector<RecognisedWord>& words, double scale, int width, int height)
{
    std::vector<TextLine> lines;
    LineBuilder line;
    auto finish = [&] {
        if (!line.bEmpty && HasVisibleText(line.strText))
            lines.push_back(TextLine{line.strText,
                                     Unscaled(line.left, line.top, line.right, line.bottom, scale, width, height)});
        line = LineBuilder();
    };
    for (const RecognisedWord& word : words) {
        if (word.bStartsLine || line.FarFrom(word.box))
            finish();
        if (HasVisibleText(word.strText))
            line.Add(word);
    }
    finish();
    return lines;
}

std::vector<TextLine> KeepNumbers(std::vector<TextLine> lines)
{
    std::vector<TextLine> kept;
    for (TextLine& line : lines) {
        // What is left out parts the numbers around it: the engine reads
        // "7 = 19" as "7=19", which must not become 719.
        std::string digits;
        for (char c : line.strText)
            digits += IsNumberCharacter(c) ? c : ' ';
        digits = CollapseSpaces(digits);
        if (digits.find_first_of("0123456789") == std::string::npos)
            continue;
        line.strText = digits;
        kept.push_back(std::move(line));
    }
    return kept;
}
