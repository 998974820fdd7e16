/*
 * Unit tests for the JSON text writers: the member helpers that join a quoted name to a value, the
 * conversions between booleans and "1"/"0" texts, and CJsonBuilder, which collects members inside
 * braces. Names and values are copied as given, with no escaping.
 */
#include <gtest/gtest.h>

#include <string>

#include "KoCommon/VoJson.h"

namespace {

TEST(JsonWriter, MembersAreCopiedWithoutEscaping)
{
    struct Case {
        std::string written;
        const char* expected;
    };
    // A true last argument appends a trailing comma. SpliteObject inserts its value unquoted, even
    // a bare number. The smallest int is spelled -2147483647 - 1 because 2147483648 does not fit
    // in int, and it must print in full.
    const Case cases[] = {
        {VoJson::SpliteString("k", "v", true), R"("k":"v",)"},
        {VoJson::SpliteString("k", R"(say "hi"\)", false), R"("k":"say "hi"\")"},
        {VoJson::SpliteString("", "", false), R"("":"")"},
        {VoJson::SpliteInt("n", -2147483647 - 1, true), R"("n":-2147483648,)"},
        {VoJson::SpliteInt("n", 0, false), R"("n":0)"},
        {VoJson::SpliteObject("o", R"({"a":[1]})", false), R"("o":{"a":[1]})"},
        {VoJson::SpliteObject("o", "12", true), R"("o":12,)"},
        {VoJson::SpliteBool("b", true, false), R"("b":true)"},
        {VoJson::SpliteBool("b", false, true), R"("b":false,)"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.written, c.expected);
}

TEST(JsonWriter, BooleanTexts)
{
    EXPECT_EQ(VoJson::bool_2_string(true), "1");
    EXPECT_EQ(VoJson::bool_2_string(false), "0");
    // Any nonzero value counts as true.
    EXPECT_EQ(VoJson::BOOL_2_string(-3), "1");
    EXPECT_EQ(VoJson::BOOL_2_string(0), "0");

    struct Case {
        const char* text;
        bool value;
    };
    // Only the exact text "0" reads as false; empty text, "00", "false" and " 0" all read as true.
    const Case cases[] = {{"0", false}, {"", true}, {"00", true}, {"1", true}, {"false", true}, {" 0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VoJson::string_2_bool(c.text), c.value);
        EXPECT_EQ(VoJson::string_2_BOOL(c.text), c.value ? 1 : 0);
    }
}

TEST(JsonBuilder, WritesEntriesInInsertionOrder)
{
    CJsonBuilder builder;
    // An empty builder still writes the braces.
    EXPECT_EQ(builder.ToString(), "{}");
    builder.AddUserId("42");
    // The user id is written as a bare number, without quotes.
    EXPECT_EQ(builder.ToString(), R"({"userId":42})");
    builder.AddString("timestamp", "2024-01-02 03:04:05");
    builder.AddString("appkey", "k\"ey");
    // Members keep the order they were added in, and the quote inside the appkey value is written
    // unescaped.
    EXPECT_EQ(builder.ToString(), R"({"userId":42,"timestamp":"2024-01-02 03:04:05","appkey":"k"ey"})");
}

}  // namespace
