#pragma once
// The lines of an OCR engine's reply as the OCR window shows them: the
// window's own parse, ParseOcrResult, which decodes each line's words with
// DecodeOcrText (code page 936, the escapes it restores, KoChar's resolver).

#include <string>
#include <vector>

#include "OcrReply.h"

// Only the texts are read: any width fits them.
class FixedGlyphWidth : public recognize::ITextMeasurer {
public:
    int LineWidth(const std::u16string& text, const std::u16string&, int fontHeight) override
    {
        return static_cast<int>(text.size()) * fontHeight / 2;
    }
};

inline std::vector<std::u16string> ShownLines(const std::string& content)
{
    FixedGlyphWidth measurer;
    recognize::OcrBlockMaker maker;
    maker.measurer = &measurer;
    recognize::OcrParseSink sink;
    std::vector<std::u16string> lines;
    sink.addBlock = [&lines](COcrTextBlock&& block) { lines.push_back(block.m_strText); };
    recognize::ParseOcrResult(content, maker, sink);
    return lines;
}
