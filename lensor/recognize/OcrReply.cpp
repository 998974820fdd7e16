/*
 * Turns the OCR engine's JSON reply into text blocks, or into a status text that explains why it
 * could not. Each "words" entry must have a matching left, top, width and height entry. Every
 * line's text goes through DecodeOcrText and, in translation mode, through the sink's translate
 * before it is fitted. The caller's sink functions receive status texts and finished blocks in
 * reply order, and can stop the parse between lines.
 */
#include "OcrReply.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "KoCommon/KoChar.h"
#include "KoCommon/VoJson.h"

namespace recognize {

namespace {

// std::to_string yields ASCII digits only, so widening each char gives the same digits in UTF-16.
std::u16string Number(int n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::u16string TranslationStartText(int total) { return u"开始翻译：0 / " + Number(total); }

std::u16string TranslationProgressText(int done, int total) {
    return u"已翻译：" + Number(done) + u" / " + Number(total);
}

std::u16string DecodeOcrText(const std::string& utf8) {
    std::string text = KoChar::KoUtf8_2_UnicodeChar(utf8);
    static const std::pair<const char*, std::u16string> kReplacements[] = {
        {"\\u003c", u"<"}, {"\\u003e", u">"}, {"\\u201c", u"\u201c"},
        {"\\u201d", u"\u201d"}, {"\\u2014", u"\u2014"}, {"\\u2026", u"\u2026"},
    };
    // These fixed escapes are replaced before EscapeCharProcess handles the rest. Each replacement
    // character is first converted to the narrow text's encoding.
    for (const auto& r : kReplacements) KoChar::KoReplaceString(text, r.first, KoChar::KoCString2string(r.second));
    return KoChar::KoUnicodeChar_2_CString(KoChar::EscapeCharProcess(text));
}

OcrParseOutcome ParseOcrResult(const std::string& content, const OcrBlockMaker& maker, const OcrParseSink& sink) {
    // Status texts are dropped quietly when the sink has no setStatus.
    const auto status = [&sink](const std::u16string& text) {
        if (sink.setStatus) sink.setStatus(text);
    };
    CJsonDoc doc;
    doc.Load(content.c_str());
    if (!doc.m_bValid) {
        status(ocrtext::kNotJson);
        return OcrParseOutcome::NotJson;
    }
    std::vector<std::string> words, lefts, tops, widths, heights;
    doc.GetValues("words_result^words", words);
    if (words.empty()) {
        status(ocrtext::kNoWords);
        return OcrParseOutcome::NoWords;
    }
    doc.GetValues("words_result^location^left", lefts);
    doc.GetValues("words_result^location^top", tops);
    doc.GetValues("words_result^location^width", widths);
    doc.GetValues("words_result^location^height", heights);
    const std::size_t n = words.size();
    // Any count that differs from the words is refused. When all four location arrays have entries
    // it is a mismatch; when any one is empty there is no location. Example: 3 words, 3 lefts and
    // 2 tops gives Mismatch, while 3 words and no heights gives NoLocation.
    if (lefts.size() != n || tops.size() != n || widths.size() != n || heights.size() != n) {
        if (!lefts.empty() && !tops.empty() && !widths.empty() && !heights.empty()) {
            status(ocrtext::kMismatch);
            return OcrParseOutcome::Mismatch;
        }
        status(ocrtext::kNoLocation);
        return OcrParseOutcome::NoLocation;
    }
    const int total = static_cast<int>(n);
    const bool translating = static_cast<bool>(sink.translate);
    if (translating) status(TranslationStartText(total));
    for (std::size_t i = 0; i < n; ++i) {
        // Checked before each line, so blocks already handed to addBlock stay delivered when the
        // parse stops.
        if (sink.abandoned && sink.abandoned()) return OcrParseOutcome::Abandoned;
        std::u16string text = DecodeOcrText(words[i]);
        // atoi gives 0 for a value that is not a number.
        const int left = std::atoi(lefts[i].c_str());
        const int top = std::atoi(tops[i].c_str());
        const int width = std::atoi(widths[i].c_str());
        const int height = std::atoi(heights[i].c_str());
        COcrTextBlock block;
        block.m_bounds = maker.bounds;
        if (translating) {
            std::u16string translated = sink.translate(text);
            // An empty translation keeps the recognised text.
            if (!translated.empty()) text = std::move(translated);
            // Set before SetText, so the font fitting takes the whole box height for a translated
            // line.
            block.m_bSingleLine = true;
            status(TranslationProgressText(static_cast<int>(i) + 1, total));
            if (sink.pause) sink.pause();
        }
        // Without a measurer, the block is handed on without text or a rectangle.
        if (maker.measurer)
            block.SetText(maker.owner, text, left, top, width, height, COcrTextBlock::kStyleOcr, *maker.measurer,
                          maker.scale);
        if (sink.addBlock) sink.addBlock(std::move(block));
    }
    return OcrParseOutcome::Shown;
}

}  // namespace recognize
