#pragma once
// The OCR engine's reply (Part 3.4): ParseOcrResult turns it into text
// blocks over the picture, or into one of its status texts; DecodeOcrText
// turns one "words" value into display text. Portable: the window supplies
// the status sink, the block sink, the translation and the measurer.

#include <functional>
#include <string>

#include "OcrTextBlock.h"
#include "uikit/Geometry.h"

namespace recognize {

namespace ocrtext {
constexpr const char16_t* kNotJson = u"没有识别出文字";
constexpr const char16_t* kNoWords = u"在您截取的图片中没有识别出文字";
constexpr const char16_t* kMismatch = u"图片识别结果和位置信息不对等";
constexpr const char16_t* kNoLocation = u"图片识别返回的结果没有位置信息";
constexpr const char16_t* kThreadFailed = u"开启图片识别线程失败";
}  // namespace ocrtext

enum class OcrParseOutcome {
    NotJson,     // status kNotJson
    NoWords,     // status kNoWords
    Mismatch,    // status kMismatch
    NoLocation,  // status kNoLocation
    Shown,       // every line became a block: hide the status, start the Ctrl+C watcher
    Abandoned,   // the sink asked to stop between lines (the window went away)
};

struct OcrParseSink {
    std::function<void(const std::u16string&)> setStatus;
    // The finished block, in reply order.
    std::function<void(COcrTextBlock&& block)> addBlock;
    // Translation mode (kind 7) when set: the line's translation, empty for none.
    std::function<std::u16string(const std::u16string&)> translate;
    // After each translated line (the Part's 1 ms yield).
    std::function<void()> pause;
    // Asked before each line; true stops the parse.
    std::function<bool()> abandoned;
};

// How blocks are made: their owner, the client area their plates may
// cover, the scale, and the fitting's measurer.
struct OcrBlockMaker {
    const void* owner = nullptr;
    uikit::UiRect bounds{0, 0, 4096, 4096};
    double scale = 1.0;
    ITextMeasurer* measurer = nullptr;
};

OcrParseOutcome ParseOcrResult(const std::string& content, const OcrBlockMaker& maker, const OcrParseSink& sink);

// UTF-8 -> code page 936; "\u003c", "\u003e", "\u201c", "\u201d", "\u2014",
// "\u2026" (as written, in this order) become their characters; the other
// escapes resolved by KoChar::EscapeCharProcess; -> UTF-16.
std::u16string DecodeOcrText(const std::string& utf8);

// The translation mode's status texts.
std::u16string TranslationStartText(int total);
std::u16string TranslationProgressText(int done, int total);

}  // namespace recognize
