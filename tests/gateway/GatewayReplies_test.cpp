// The replies as the client reads them: the envelope with CJsonDoc, its
// content through KoChar::EscapeCharProcess, the lines through the OCR
// window's own parse and decoding (ShownLines.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineReplies.h"
#include "KoCommon/KoChar.h"
#include "KoCommon/VoJson.h"
#include "ShownLines.h"

namespace {

// The engine's reply inside a "0000" envelope.
std::string ContentOf(const std::string& envelope)
{
    CJsonDoc reply;
    reply.Load(envelope.c_str());
    EXPECT_TRUE(reply.m_bValid) << envelope;
    EXPECT_EQ(reply.GetValue("retCode"), "0000");
    // The content is JSON text carried as a string inside the envelope; as the client does, it is
    // passed through EscapeCharProcess before it is parsed again.
    return KoChar::EscapeCharProcess(reply.GetValue("content"));
}

// Collects every value at a path whose parts are separated by ^, one per array element on the way,
// so a path through words_result gives one value per line.
std::vector<std::string> ValuesOf(const std::string& json, const char* path)
{
    CJsonDoc doc;
    doc.Load(json.c_str());
    EXPECT_TRUE(doc.m_bValid) << json;
    std::vector<std::string> values;
    doc.GetValues(path, values);
    return values;
}

TEST(GatewayReplies, RecognisedTextComesBackExactly)
{
    // Quotes, backslashes (one at the very end), angle brackets, Chinese punctuation and an
    // embedded line break, each of which must come back unchanged through two levels of JSON.
    const std::vector<std::string> texts = {
        "Plain English text.",
        "She said \"yes\" and 'no'",
        "C:\\new\\table and a \\ alone",
        "<tag> a > b < c",
        "识别的第一行，还有标点。",
        "价格 “￥12” — 完…",  // the window reads through code page 936, which has no U+00A5
        "ends with a backslash \\",
        "a line\nbreak",
    };
    std::vector<TextLine> lines;
    for (size_t i = 0; i < texts.size(); ++i)
        lines.push_back({texts[i], PixelRect{3, static_cast<int>(20 * i), 100 + static_cast<int>(i), 17}});

    std::string content = ContentOf(ResultEnvelope(OcrEngineReply(lines)));
    std::vector<std::u16string> shown = ShownLines(content);
    ASSERT_EQ(shown.size(), texts.size()) << content;
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(shown[i], KoChar::KoUtf8_2_CString(texts[i])) << texts[i];
    EXPECT_EQ(ValuesOf(content, "words_result^location^top")[2], "40");
    EXPECT_EQ(ValuesOf(content, "words_result^location^width")[7], "107");
    EXPECT_EQ(ValuesOf(content, "words_result^location^left").size(), texts.size());
    EXPECT_EQ(ValuesOf(content, "words_result^location^height").size(), texts.size());
}

TEST(GatewayReplies, ControlCharactersTheClientCannotRestoreBecomeSpaces)
{
    // The literal is split after \x01 so that the following c is not read as another hex digit of
    // that escape.
    std::string content = ContentOf(ResultEnvelope(OcrEngineReply({{"a\tb\x01" "c", PixelRect{}}})));
    EXPECT_EQ(ShownLines(content), std::vector<std::u16string>{u"a b c"});
}

TEST(GatewayReplies, NoLinesGiveAnEmptyResult)
{
    // An empty line list still gives a result: words_result_num of 0 and no words.
    std::string content = ContentOf(ResultEnvelope(OcrEngineReply({})));
    EXPECT_TRUE(ValuesOf(content, "words_result^words").empty());
    EXPECT_EQ(ValuesOf(content, "words_result_num").at(0), "0");
}

TEST(GatewayReplies, ExercisesComeBackInTheEnginesNotation)
{
    std::vector<MarkedExercise> exercises = {
        {Exercise{"12 + 7 = 19", true}, PixelRect{10, 10, 100, 30}},
        {Exercise{"9 \\times 3 = 26", false}, PixelRect{10, 50, 110, 30}},
        {Exercise{"\\frac { 3 } { 4 }  + \\frac { 1 } { 4 }  = 1", true}, PixelRect{5, 90, 120, 20}},
    };
    // Rectangles come back as corner points, right = left + width and bottom = top + height: 10 +
    // 100 = 110, 10 + 110 = 120 and 5 + 120 = 125 across, 10 + 30 = 40, 50 + 30 = 80 and 90 + 20 =
    // 110 down; a right answer scores 1, a wrong one 0.
    std::string content = ContentOf(ResultEnvelope(ItrEngineReply(exercises)));
    const std::string info = "data^ITRResult^multi_line_info^imp_line_info^";
    EXPECT_EQ(ValuesOf(content, "message").at(0), "success");
    // The quick-calculation window rewrites the text as it stands in the
    // reply, JSON escapes included: its commands carry two backslashes there.
    EXPECT_EQ(ValuesOf(content, "data^ITRResult^recog_result^line_word_result^word_content^"),
              (std::vector<std::string>{"12 + 7 = 19", "9 \\\\times 3 = 26",
                                        "\\\\frac { 3 } { 4 }  + \\\\frac { 1 } { 4 }  = 1"}));
    EXPECT_EQ(ValuesOf(content, (info + "total_score").c_str()), (std::vector<std::string>{"1", "0", "1"}));
    EXPECT_EQ(ValuesOf(content, (info + "imp_line_rect^left_up_point_y").c_str()),
              (std::vector<std::string>{"10", "50", "90"}));
    EXPECT_EQ(ValuesOf(content, (info + "imp_line_rect^right_down_point_x").c_str()),
              (std::vector<std::string>{"110", "120", "125"}));
    EXPECT_EQ(ValuesOf(content, (info + "imp_line_rect^right_down_point_y").c_str()),
              (std::vector<std::string>{"40", "80", "110"}));
    // No exercises give no word_content values at all.
    EXPECT_TRUE(ValuesOf(ContentOf(ResultEnvelope(ItrEngineReply({}))),
                         "data^ITRResult^recog_result^line_word_result^word_content^")
                    .empty());
}

TEST(GatewayReplies, RefusalsAndTranslations)
{
    CJsonDoc refusal;
    // StaleSign maps to retCode 1002, and the refusal carries non-empty error text.
    refusal.Load(RefusalEnvelope(RetCode::StaleSign).c_str());
    EXPECT_EQ(refusal.GetValue("retCode"), "1002");
    EXPECT_FALSE(refusal.GetValue("retVal^error").empty());

    // The translation mixes Chinese, quotes, a backslash and angle brackets; it is compared after
    // the same unescaping and conversion to the client's UTF-16 string that the client applies.
    const std::string translated = "你好，\"世界\" a\\b <ok>";
    CJsonDoc reply;
    reply.Load(TranslationEnvelope(RetCode::Ok, translated, "").c_str());
    ASSERT_TRUE(reply.m_bValid);
    EXPECT_EQ(reply.GetValue("retCode"), "0000");
    EXPECT_EQ(KoChar::KoUtf8_2_CString(KoChar::EscapeCharProcess(reply.GetValue("retVal^transResult"))),
              KoChar::KoUtf8_2_CString(translated));
}

TEST(GatewayReplies, JsonStringsOfOtherServersAreDecoded)
{
    struct Case {
        const char* source;
        const char* text;
    } cases[] = {
        {"plain", "plain"},
        {"\\u4f60\\u597d", "你好"},
        {"raw 你好", "raw 你好"},
        {"\\ud83d\\ude00", "\xF0\x9F\x98\x80"},
        {"\\ud83d alone", "\xEF\xBF\xBD alone"},
        {"\\\"q\\\" \\\\ \\/ \\n\\t", "\"q\" \\ / \n\t"},
        {"cut \\u12", "cut u12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeJsonString(c.source), c.text) << c.source;
}

}  // namespace
