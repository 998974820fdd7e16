#include "KoCommon/KoTranslate.h"

#include <gtest/gtest.h>

#include "StandIns.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

StandIns::Scenarios Gateway(const char* scenario)
{
    StandIns::Scenarios scenarios;
    scenarios.gateway = scenario;
    return scenarios;
}

TEST(Translate, AsksTheGatewayWithTheFieldsInNameOrder)
{
    StandIns::Use(Gateway("ok"));
    EXPECT_EQ(CKoTranslate::Translate(u"hello", "en", "zh"), u"你好");
    // The second argument turns language detection on: with it the gateway gets from=zh for this
    // text, and without it (next line) both languages go out empty.
    EXPECT_EQ(CKoTranslate::Translate_2(u"你好", true), u"hello");
    EXPECT_EQ(CKoTranslate::Translate_2(u"Bonjour", false), u"[>] Bonjour");

    auto received = StandIns::Received("gateway");
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].Get("path"), "/orlek/translate");
    // Fields come back sorted by name (from, platform, sign, text, to, version), so index 2 is
    // sign and index 4 is to.
    Fields fields = received[0].Fields();
    ASSERT_EQ(fields.size(), 6u);
    fields[2].second = "(sign)";  // checked by the stand-in
    EXPECT_EQ(fields, (Fields{{"from", "en"}, {"platform", "AUTO"}, {"sign", "(sign)"}, {"text", "hello"},
                              {"to", "zh"}, {"version", "2"}}));
    EXPECT_EQ(received[1].Fields()[0], (std::pair<std::string, std::string>("from", "zh")));
    // Without detection both languages go out empty.
    EXPECT_EQ(received[2].Fields()[0], (std::pair<std::string, std::string>("from", "")));
    EXPECT_EQ(received[2].Fields()[4], (std::pair<std::string, std::string>("to", "")));
    // A gateway that answers means the fallback is never asked.
    EXPECT_TRUE(StandIns::Received("translate-api").empty());
}

TEST(Translate, EmptyTextSendsNothing)
{
    StandIns::Use(Gateway("ok"));
    // Empty text returns empty from both entry points without sending any request.
    EXPECT_EQ(CKoTranslate::Translate(u"", "en", "zh"), u"");
    EXPECT_EQ(CKoTranslate::Translate_2(u"", true), u"");
    EXPECT_TRUE(StandIns::Received("gateway").empty());
}

// The translation API is asked only when the gateway cannot be reached.
TEST(Translate, FallsBackToTheTranslationApiOnlyOnATransportFailure)
{
    struct Case {
        const char* gateway;
        std::u16string result;
        bool apiAsked;
    } cases[] = {
        {"reset", u"你好", true},
        {"slow-4", u"你好", true},  // longer than the 3 s time-out
        {"nocode", u"", false},
        {"badcode", u"", false},
        {"notjson", u"", false},
        {"http500", u"", false},
    };
    for (const auto& c : cases) {
        StandIns::Use(Gateway(c.gateway));
        // Counts are taken before each call, so the check holds whether or not Use clears earlier
        // records.
        size_t askedBefore = StandIns::Received("translate-api").size();
        EXPECT_EQ(CKoTranslate::Translate(u"hello", "en", "zh"), c.result) << c.gateway;
        auto asked = StandIns::Received("translate-api");
        // nocode, badcode, notjson and http500 all reach the gateway and get an answer, so they
        // give empty text with no fallback; reset and a slow reply give the API's translation.
        ASSERT_EQ(asked.size(), askedBefore + (c.apiAsked ? 1 : 0)) << c.gateway;
        if (c.apiAsked)  // the stand-in checks the sign
            EXPECT_EQ(asked.back().Get("query").substr(0, 67),
                      "q=hello&from=en&to=zh&appid=20190314000355102&salt=2718281828&sign=");
    }
}

TEST(TranslateViaBaidu, TakesTheFirstResultAndResolvesItsEscapes)
{
    StandIns::Use({});
    // The stand-in answers one result per line, non-ASCII text as \u escapes.
    EXPECT_EQ(TranslateViaBaidu("hello\nworld", "en", "zh"), u"你好");
    // Encoded non-ASCII input also works in the zh-to-en direction.
    EXPECT_EQ(TranslateViaBaidu("\xE4\xBD\xA0\xE5\xA5\xBD", "zh", "en"), u"hello");

    StandIns::Scenarios broken;
    // An unparsable answer, a dropped connection and an empty answer each give an empty string
    // rather than an error.
    for (const char* scenario : {"notjson", "reset", "empty"}) {
        broken.translateApi = scenario;
        StandIns::Use(broken);
        EXPECT_EQ(TranslateViaBaidu("hello", "en", "zh"), u"") << scenario;
    }
}

}  // namespace
