// The client's own requests (KoCommon's RequestOcr, RequestItr and
// Translate) against the running gateway over HTTPS on 127.0.0.1.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "GatewayUnderTest.h"
#include "KoCommon/HttpClient.h"
#include "KoCommon/KoTranslate.h"

namespace {

using namespace GatewayUnderTest;

// Each test first calls Use(), which writes an endpoints file for this process and loads it so the
// client's requests reach the running gateway; after each test the endpoints are loaded again from
// an empty path.
class GatewayClient : public testing::Test {
protected:
    void SetUp() override { Use(); }
    void TearDown() override { Endpoints::Load(""); }

    // retCode of a hand-made form sent to a path of the gateway.
    static std::string RetCodeOf(const std::string& path, const std::map<std::string, std::string>& fields)
    {
        // Posts the form by hand rather than through the client's request functions, so a test can
        // leave out the sign or send fields the client never would; a failed post or a reply that
        // is not JSON fails the test, and retCode is still read from whatever came back.
        CHttpClient client;
        client.m_nTimeout = 30;
        EXPECT_EQ(client.PostForm(Origin() + path, fields), 0) << path;
        CJsonDoc reply;
        reply.Load(client.m_strResponse.c_str());
        EXPECT_TRUE(reply.m_bValid) << client.m_strResponse;
        return reply.GetValue("retCode");
    }

    static std::string Base64(const std::string& bytes)
    {
        return KoChar::Base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<int>(bytes.size()));
    }
};

TEST_F(GatewayClient, PrintedTextComesBackLineByLineWhereItStood)
{
    // Each line covers a different part of the way back: plain Latin text, Chinese characters, and
    // quotes and angle brackets that have to survive the JSON escaping of both replies.
    const std::vector<std::string> lines = {"Lensor reads this line.", "第二行是中文。", "Quotes \"here\" <and> there"};
    // One face for both scripts: ImageMagick takes no glyphs from other fonts.
    std::string content = Recognise(RenderJpeg(lines, "WenQuanYi-Micro-Hei", 24, "client-text"), false);
    std::vector<std::u16string> shown = ShownLines(content);
    ASSERT_EQ(shown.size(), lines.size()) << content;
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(shown[i], KoChar::KoUtf8_2_CString(lines[i]));
    std::vector<std::string> tops = Values(content, "words_result^location^top");
    std::vector<std::string> lefts = Values(content, "words_result^location^left");
    ASSERT_EQ(tops.size(), lines.size());
    // Below one another from the 12-pixel border on, each at the left edge.
    EXPECT_NEAR(std::stoi(tops[0]), 12, 6);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(std::stoi(lefts[i]), 12, 4) << i;
        // At 24 pixels with 12 pixels of interline spacing the lines stand about 36 pixels apart,
        // so each top must lie more than 24 below the one before; merged or reordered lines fail
        // here.
        if (i > 0)
            EXPECT_GT(std::stoi(tops[i]), std::stoi(tops[i - 1]) + 24) << i;
    }
}

TEST_F(GatewayClient, NumbersKeepTheDigits)
{
    // Kind 2 is passed as the third argument; only the digit runs come back with the words between
    // them dropped, so the single line reads "4711 12.50".
    std::string content = Recognise(RenderJpeg({"Order 4711 costs 12.50 today"}, "Liberation-Sans", 24, "numbers"),
                                    false, 2);
    EXPECT_EQ(ShownLines(content), std::vector<std::u16string>{u"4711 12.50"});
}

TEST_F(GatewayClient, ExercisesAreGradedAndTextLinesLeftOut)
{
    // "Homework" has no operator and is expected to be left out, leaving four exercise lines in
    // their order; "6 × 7 =" has no answer written and scores 0 like the wrong one.
    std::string content = Recognise(
        RenderJpeg({"Homework", "12 + 7 = 19", "9 × 3 = 26", "0.1 + 0.2 = 0.3", "6 × 7 ="}, "Liberation-Sans", 24,
                   "exercises"),
        true);
    const std::string data = "data^ITRResult^";
    EXPECT_EQ(Values(content, "message"), std::vector<std::string>{"success"});
    // The expected strings hold two backslashes before "times" because the text is compared as it
    // stands inside the reply, still JSON-escaped.
    EXPECT_EQ(Values(content, data + "recog_result^line_word_result^word_content^"),
              (std::vector<std::string>{"12 + 7 = 19", "9 \\\\times 3 = 26", "0.1 + 0.2 = 0.3", "6 \\\\times 7 ="}))
        << content;
    EXPECT_EQ(Values(content, data + "multi_line_info^imp_line_info^total_score"),
              (std::vector<std::string>{"1", "0", "1", "0"}));
    std::vector<std::string> top = Values(content, data + "multi_line_info^imp_line_info^imp_line_rect^left_up_point_y");
    std::vector<std::string> bottom =
        Values(content, data + "multi_line_info^imp_line_info^imp_line_rect^right_down_point_y");
    ASSERT_EQ(top.size(), 4u);
    ASSERT_EQ(bottom.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_LT(std::stoi(top[i]), std::stoi(bottom[i]));
}

TEST_F(GatewayClient, BadRequestsAreRefusedAndTheGatewayKeepsServing)
{
    const std::string sign = MakeSign();
    const std::string text = Base64(RenderJpeg({"Still here"}, "Liberation-Sans", 24, "still-here"));
    // A white picture 5000 pixels wide and 10 high, used only by the "5000 pixels wide" case,
    // which is refused with 2005.
    ASSERT_TRUE(RunTool({"convert", "-size", "5000x10", "xc:white", Dir() + "/wide.png"}));
    struct Case {
        const char* name;
        std::string path;
        std::map<std::string, std::string> fields;
        const char* retCode;
    } cases[] = {
        {"no sign", "/baidu/baiduOcr", {{"image", text}, {"version", "2"}}, "1001"},
        {"no sign, a kind not served", "/baidu/bankcard", {{"image", text}, {"version", "2"}}, "1001"},
        {"no sign, a translation", "/orlek/translate", {{"text", "hello"}, {"version", "2"}}, "1001"},
        {"a sign without our key", "/baidu/baiduOcr", {{"image", text}, {"sign", Base64("{}")}, {"version", "2"}},
         "1001"},
        {"no image", "/iflytek/itr", {{"sign", sign}, {"version", "2"}}, "2001"},
        {"bad Base64", "/baidu/baiduOcr", {{"image", "not*base64"}, {"sign", sign}, {"version", "2"}}, "2002"},
        {"over the client's limit", "/baidu/baiduOcr",
         {{"image", std::string(kMaxImageBase64, 'A')}, {"sign", sign}, {"version", "2"}}, "2003"},
        {"a body far over the limit", "/baidu/baiduOcr",
         {{"image", std::string(kMaxImageBase64 + 200000, 'A')}, {"sign", sign}, {"version", "2"}}, "2003"},
        {"not an image", "/baidu/baiduOcr", {{"image", Base64("hello, world")}, {"sign", sign}, {"version", "2"}},
         "2004"},
        {"5000 pixels wide", "/baidu/baiduOcr",
         {{"image", Base64(ReadFile(Dir() + "/wide.png"))}, {"sign", sign}, {"version", "2"}}, "2005"},
        {"invoices", "/baidu/vatInvoice", {{"image", text}, {"sign", sign}, {"version", "2"}}, "3001"},
        {"bank cards", "/baidu/bankcard", {{"image", text}, {"sign", sign}, {"version", "2"}}, "3001"},
        {"an unknown path", "/baidu/other", {{"image", text}, {"sign", sign}, {"version", "2"}}, "3002"},
    };
    // An unsigned request to a kind not served still gets 1001, so the sign is checked before the
    // kind; the 2xxx codes cover the image field, 3001 the kinds not served and 3002 paths the
    // gateway does not know. An image field exactly kMaxImageBase64 long is already refused.
    for (const Case& c : cases)
        EXPECT_EQ(RetCodeOf(c.path, c.fields), c.retCode) << c.name;

    // The client itself shows a refusal as a permission failure.
    RecognitionResult refused =
        RecognizeBase64(text, RecognitionRequest{false, 4}, RecognitionSink{});
    EXPECT_EQ(refused.status, RecognitionStatus::NoPermission);
    // A well-formed request after all the refusals must still be recognised, showing the gateway
    // kept serving.
    EXPECT_EQ(ShownLines(Recognise(ReadFile(Dir() + "/still-here.jpg"), false)),
              std::vector<std::u16string>{u"Still here"});
}

TEST_F(GatewayClient, FourRequestsAtOnceAreAllAnswered)
{
    std::string jpeg = RenderJpeg({"Four at once"}, "Liberation-Sans", 24, "four");
    std::vector<std::future<std::string>> replies;
    // The four requests run on their own threads and all read the same JPEG by reference, which
    // outlives them because every future is waited for below.
    for (int i = 0; i < 4; ++i)
        replies.push_back(std::async(std::launch::async, [&jpeg] { return Recognise(jpeg, false); }));
    for (auto& reply : replies)
        EXPECT_EQ(ShownLines(reply.get()), std::vector<std::u16string>{u"Four at once"});
}

TEST_F(GatewayClient, TranslationsGoThroughTheConfiguredServer)
{
    // With the endpoints from Use(), these calls go to the gateway, and the answers come from the
    // translation server it was started with, not from the translate_api address in the endpoints
    // file.
    EXPECT_EQ(CKoTranslate::Translate(u"hello", "en", "zh"), u"你好");
    EXPECT_EQ(CKoTranslate::Translate_2(u"你好", true), u"hello");
    // Languages left out are detected by the gateway as the client would.
    EXPECT_EQ(CKoTranslate::Translate_2(u"Good \"morning\"", false), u"[en>zh] Good \"morning\"");
    // A text the translation engine fails on comes back from the client as an empty string; the
    // hand-made post below shows the code behind it, 5002 with the engine's error text.
    EXPECT_EQ(CKoTranslate::Translate(u"fail", "en", "zh"), u"");
    CHttpClient client;
    ASSERT_EQ(client.PostForm(Origin() + "/orlek/translate",
                              {{"from", "en"}, {"platform", "AUTO"}, {"sign", MakeSign()}, {"text", "fail"},
                               {"to", "zh"}, {"version", "2"}}),
              0);
    CJsonDoc reply;
    reply.Load(client.m_strResponse.c_str());
    EXPECT_EQ(reply.GetValue("retCode"), "5002");
    EXPECT_EQ(reply.GetValue("retVal^error"), "Engine failed");
}

}  // namespace
