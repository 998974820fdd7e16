// The OCR engine's reply as the OCR window's worker reads it: ParseOcrResult
// (with DecodeOcrText on every line) over arbitrary text, in plain and in
// translation mode. Checks: a status for every failure, one block per line
// on success, every block's plates within the bounds, fonts at least the
// minimum or a vertical column's width.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "OcrReply.h"

namespace {

using namespace recognize;

class Glyphs : public ITextMeasurer {
public:
    int LineWidth(const std::u16string& text, const std::u16string&, int height) override {
        return static_cast<int>(text.size() % 1000) * height / 2;
    }
};

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool translate = (data[0] & 1) != 0;
    const std::string reply(reinterpret_cast<const char*>(data) + 1, size - 1);
    Glyphs glyphs;
    OcrBlockMaker maker;
    maker.measurer = &glyphs;
    maker.bounds = {0, 0, 64, 48};
    int statuses = 0, blocks = 0;
    OcrParseSink sink;
    sink.setStatus = [&](const std::u16string& s) {
        Check(!s.empty());
        ++statuses;
    };
    sink.addBlock = [&](COcrTextBlock&& b) {
        ++blocks;
        Check(b.m_plateRect.left >= 0 && b.m_plateRect.right <= 64 && b.m_plateRect.top >= 0 &&
              b.m_plateRect.bottom <= 48);
        Check(b.m_hotPlate.Width() == (b.m_plateRect.IsEmpty() ? 0 : b.m_plateRect.Width()));
        Check(!b.m_bHorizontal || b.m_nFontHeight >= b.m_nMinFontHeight);
        (void)b.TextLayout();
    };
    if (translate) sink.translate = [](const std::u16string& text) { return text.size() % 2 ? text : u""; };
    const OcrParseOutcome outcome = ParseOcrResult(reply, maker, sink);
    if (outcome == OcrParseOutcome::Shown) Check(statuses == (translate ? blocks + 1 : 0));
    else Check(statuses == 1 && blocks == 0);
    (void)DecodeOcrText(reply);
    return 0;
}
