/*
 * Builds the reply texts by joining VoJson fragments. In every object, only the last member is
 * passed false as the final argument. OcrEngineReply and ItrEngineReply build the engine's own
 * JSON, and ResultEnvelope wraps that whole text in Quoted, so it appears as one escaped string
 * under "content".
 */
#include "EngineReplies.h"

#include "KoCommon/VoJson.h"

namespace {

std::string Quoted(const std::string& utf8)
{
    return '"' + EscapeJsonText(utf8) + '"';
}

// Joins the results of write(item) with commas. An empty vector gives "[]".
template <typename Item, typename Write>
std::string Array(const std::vector<Item>& items, Write write)
{
    std::string text = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += ',';
        text += write(items[i]);
    }
    return text + ']';
}

// The box as its left, top, width and height.
std::string Location(const PixelRect& box)
{
    return "{" + VoJson::SpliteInt("left", box.left, true) + VoJson::SpliteInt("top", box.top, true) +
           VoJson::SpliteInt("width", box.width, true) + VoJson::SpliteInt("height", box.height, false) + "}";
}

// Turns the size into a right-down corner. A box with left 10, top 20, width 30 and height 5 gives
// the corners (10, 20) and (40, 25).
std::string LineRect(const PixelRect& box)
{
    return "{" + VoJson::SpliteInt("left_up_point_x", box.left, true) +
           VoJson::SpliteInt("left_up_point_y", box.top, true) +
           VoJson::SpliteInt("right_down_point_x", box.left + box.width, true) +
           VoJson::SpliteInt("right_down_point_y", box.top + box.height, false) + "}";
}

}  // namespace

std::string ResultEnvelope(const std::string& engineJson)
{
    return "{" + VoJson::SpliteString("retCode", RetCodeText(RetCode::Ok), true) +
           VoJson::SpliteObject("content", Quoted(engineJson), false) + "}";
}

std::string RefusalEnvelope(RetCode code)
{
    return "{" + VoJson::SpliteString("retCode", RetCodeText(code), true) +
           VoJson::SpliteObject("retVal", "{" + VoJson::SpliteObject("error", Quoted(RetCodeReason(code)), false) + "}",
                                false) +
           "}";
}

std::string TranslationEnvelope(RetCode code, const std::string& translated, const std::string& error)
{
    std::string retVal = "{" + VoJson::SpliteObject("transResult", Quoted(translated), true) +
                         VoJson::SpliteObject("error", Quoted(error), false) + "}";
    return "{" + VoJson::SpliteString("retCode", RetCodeText(code), true) +
           VoJson::SpliteObject("retVal", retVal, false) + "}";
}

std::string OcrEngineReply(const std::vector<TextLine>& lines)
{
    std::string words = Array(lines, [](const TextLine& line) {
        return "{" + VoJson::SpliteObject("words", Quoted(line.strText), true) +
               VoJson::SpliteObject("location", Location(line.box), false) + "}";
    });
    // The count is the number of lines, so it always matches the number of words_result entries.
    return "{" + VoJson::SpliteInt("words_result_num", static_cast<int>(lines.size()), true) +
           VoJson::SpliteObject("words_result", words, false) + "}";
}

std::string ItrEngineReply(const std::vector<MarkedExercise>& exercises)
{
    std::string contents = Array(exercises, [](const MarkedExercise& marked) {
        // Each word_content is an array holding only that exercise's notation.
        return "{" + VoJson::SpliteObject("word_content", "[" + Quoted(marked.exercise.strNotation) + "]", false) +
               "}";
    });
    // This array runs parallel to contents: its i-th entry scores and places the i-th exercise,
    // because both arrays come from one vector in the same order.
    std::string lineInfo = Array(exercises, [](const MarkedExercise& marked) {
        return "{" + VoJson::SpliteInt("total_score", marked.exercise.bRight ? 1 : 0, true) +
               VoJson::SpliteObject("imp_line_rect", LineRect(marked.rect), false) + "}";
    });
    // The nesting is ITRResult, then recog_result as a one-element array wrapping
    // line_word_result, beside multi_line_info wrapping imp_line_info.
    std::string result =
        "{" + VoJson::SpliteObject("recog_result", "[{" + VoJson::SpliteObject("line_word_result", contents, false) + "}]", true) +
        VoJson::SpliteObject("multi_line_info", "{" + VoJson::SpliteObject("imp_line_info", lineInfo, false) + "}", false) +
        "}";
    return "{" + VoJson::SpliteString("message", "success", true) +
           VoJson::SpliteObject("data", "{" + VoJson::SpliteObject("ITRResult", result, false) + "}", false) + "}";
}
