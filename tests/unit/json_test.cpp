#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "KoCommon/VoJson.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Parses with the tree reader, frees the tree, and returns the result.
int ReaderResult(const char* text)
{
    JsonNode* root = nullptr;
    const int result = ParseJsonDocument(text, root);
    FreeJsonTree(root);
    return result;
}

struct DocumentCase {
    const char* text;
    int result;  // of ParseJsonDocument; CJsonDoc is valid exactly when JR_OK
    Entries entries;
};

const DocumentCase kDocuments[] = {
    // Values keep their source text: escapes stay as written.
    {R"({"a":"x\ny"})", JR_OK, {{"a", R"(x\ny)"}}},
    {R"({"a":"\u4e2d\/\\\"\b\f\r\t"})", JR_OK, {{"a", R"(\u4e2d\/\\\"\b\f\r\t)"}}},
    {R"({"a\"b":1})", JR_OK, {{R"(a\"b)", "1"}}},
    {"{\"名\":\"中文\"}", JR_OK, {{"名", "中文"}}},
    // Paths: names joined by '^', elements share their array's path.
    {R"({"a":{"b":{"c":"d"}}})", JR_OK, {{"a^b^c", "d"}}},
    {R"({"a":[{"b":1},{"b":2}]})", JR_OK, {{"a^b", "1"}, {"a^b", "2"}}},
    {R"({"a":["x","y"]})", JR_OK, {{"a^", "x"}, {"a^", "y"}}},
    {R"({"a":[[1,2]]})", JR_OK, {{"a^^", "1"}, {"a^^", "2"}}},
    {R"({"a":[1,{"b":[2]},[3],[[4]],5],"c":""})", JR_OK,
     {{"a^", "1"}, {"a^b^", "2"}, {"a^^", "3"}, {"a^^^", "4"}, {"a^", "5"}, {"c", ""}}},
    {R"({"a":[[1],[2]],"b":[{"c":1,"d":2},{"d":3,"c":4}]})", JR_OK,
     {{"a^^", "1"}, {"a^^", "2"}, {"b^c", "1"}, {"b^d", "2"}, {"b^d", "3"}, {"b^c", "4"}}},
    {R"({"a":1,"a":2})", JR_OK, {{"a", "1"}, {"a", "2"}}},
    {R"({"t":true,"n":null,"f":false})", JR_OK, {{"t", "true"}, {"n", "null"}, {"f", "false"}}},
    {R"({"n":-0.5e+3,"m":0,"k":12E-1})", JR_OK, {{"n", "-0.5e+3"}, {"m", "0"}, {"k", "12E-1"}}},
    {" \t\r\n{ \"a\" : [ 1 , 2 ] , \"b\" : 3 }\n ", JR_OK, {{"a^", "1"}, {"a^", "2"}, {"b", "3"}}},
    {"{}", JR_OK, {}},
    {R"({"a":{},"b":[],"c":[[],{}]})", JR_OK, {}},
    {R"({"a":[1,]})", JR_OK, {{"a^", "1"}}},
    // Incomplete texts.
    {"", JR_INCOMPLETE, {}},
    {"  \n", JR_INCOMPLETE, {}},
    {R"({"a":"unterminated})", JR_INCOMPLETE, {}},
    // Malformed: unexpected tokens.
    {"[1,2]", JR_MALFORMED, {}},
    {R"("a")", JR_MALFORMED, {}},
    {R"({"a":1,})", JR_MALFORMED, {}},
    {R"({"a":1}x)", JR_MALFORMED, {}},
    {R"({"a":1}{})", JR_MALFORMED, {}},
    {R"({"a":1}})", JR_MALFORMED, {}},
    {R"({"a":[1}})", JR_MALFORMED, {}},
    {R"({"a":{"b":1]})", JR_MALFORMED, {}},
    {R"({"a" 1})", JR_MALFORMED, {}},
    {R"({1:2})", JR_MALFORMED, {}},
    {R"({,})", JR_MALFORMED, {}},
    {R"({x})", JR_MALFORMED, {}},
    {R"({"a":1,,"b":2})", JR_MALFORMED, {}},
    {R"({"a":[,1]})", JR_MALFORMED, {}},
    {R"({"a":[1,,2]})", JR_MALFORMED, {}},
    {R"({"a":[1 2]})", JR_MALFORMED, {}},
    {R"({"a":truex})", JR_MALFORMED, {}},
    {R"({"a":1 "b":2})", JR_MALFORMED, {}},
    // No token starts where a name or value was expected.
    {R"({"a":1,x})", JR_ILLEGAL_CHARACTER, {}},
    {R"({"a":x})", JR_ILLEGAL_CHARACTER, {}},
    {R"({"a":[x]})", JR_ILLEGAL_CHARACTER, {}},
    {R"({"a":tru})", JR_ILLEGAL_CHARACTER, {}},
    {R"({"n":01})", JR_ILLEGAL_CHARACTER, {}},
    {R"({"n":1.})", JR_ILLEGAL_CHARACTER, {}},
    {R"({"n":1.e5})", JR_ILLEGAL_CHARACTER, {}},
    {R"({"n":1e})", JR_ILLEGAL_CHARACTER, {}},
    {R"({"n":--1})", JR_ILLEGAL_CHARACTER, {}},
    {R"({"n":+1})", JR_ILLEGAL_CHARACTER, {}},
    {R"({"n":1x})", JR_ILLEGAL_CHARACTER, {}},
    {R"({"a":"\x"})", JR_ILLEGAL_CHARACTER, {}},
    {R"({"a":"\u12G4"})", JR_ILLEGAL_CHARACTER, {}},
    {"{\"a\":\"x\ty\"}", JR_ILLEGAL_CHARACTER, {}},
    {"{\"a\":[\"x\x01\"]}", JR_ILLEGAL_CHARACTER, {}},
};

TEST(JsonDocument, ReadsAndFlattensEveryCase)
{
    for (const DocumentCase& c : kDocuments) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReaderResult(c.text), c.result);
        CJsonDoc doc;
        doc.Load(c.text);
        EXPECT_EQ(doc.m_bValid, c.result == JR_OK);
        EXPECT_EQ(doc.GetEntries(), c.entries);
    }
}

// A text holding every kind of token, cut anywhere before its end, is
// incomplete to the reader and leaves the document empty.
TEST(JsonDocument, EveryCutOfAValidTextIsIncomplete)
{
    const std::string text =
        R"( {"s":"a\"\u00e9\n中","n":[-12.5e+3,0,7],"o":{"t":true,"f":false,"z":null},"e":{},"x":[[],[1]]} )";
    CJsonDoc whole;
    whole.Load(text.c_str());
    ASSERT_TRUE(whole.m_bValid);
    const size_t rootEnd = text.size() - 1;
    for (size_t length = 0; length < rootEnd; ++length) {
        const std::string cut = text.substr(0, length);
        SCOPED_TRACE(cut);
        EXPECT_EQ(ReaderResult(cut.c_str()), JR_INCOMPLETE);
        CJsonDoc doc;
        doc.Load(cut.c_str());
        EXPECT_FALSE(doc.m_bValid);
        EXPECT_TRUE(doc.GetEntries().empty());
    }
}

TEST(JsonDocument, QueriesMatchWholePathsInDocumentOrder)
{
    CJsonDoc doc;
    doc.Load(R"({"a":[{"b":1},{"b":2}],"ab":3,"c":{"b":4}})");
    ASSERT_TRUE(doc.m_bValid);
    EXPECT_EQ(doc.GetValue("a^b"), "1");
    EXPECT_EQ(doc.GetValue("a"), "");
    EXPECT_EQ(doc.GetValue("a^"), "");
    EXPECT_EQ(doc.GetValue("ab"), "3");
    EXPECT_EQ(doc.GetValue("c^b"), "4");
    EXPECT_EQ(doc.GetValue(nullptr), "");
    EXPECT_EQ(doc.GetValue(""), "");

    std::vector<std::string> values{"stale"};
    doc.GetValues("a^b", values);
    EXPECT_EQ(values, (std::vector<std::string>{"1", "2"}));
    doc.GetValues("missing", values);
    EXPECT_TRUE(values.empty());
    values = {"stale"};
    doc.GetValues(nullptr, values);
    EXPECT_TRUE(values.empty());
}

// A path is compared as text: a name holding '^' or an empty name can spell
// the same path as a nested member.
TEST(JsonDocument, PathsAreMatchedAsText)
{
    CJsonDoc doc;
    doc.Load(R"({"a":{"b":1},"a^b":2,"":3,"a^":{"":4},"a":[{"b":5}]})");
    ASSERT_TRUE(doc.m_bValid);
    std::vector<std::string> values;
    doc.GetValues("a^b", values);
    EXPECT_EQ(values, (std::vector<std::string>{"1", "2", "5"}));
    doc.GetValues("", values);
    EXPECT_EQ(values, (std::vector<std::string>{"3"}));
    doc.GetValues("a^^", values);
    EXPECT_EQ(values, (std::vector<std::string>{"4"}));
}

// Objects of one array with many members, in changing order.
TEST(JsonDocument, ManyMembersInAnyOrder)
{
    const int members = 300;
    std::string text = "{\"a\":[";
    for (int element = 0; element < 3; ++element) {
        text += element ? ",{" : "{";
        for (int i = 0; i < members; ++i) {
            const int key = element == 1 ? members - 1 - i : (i * 7 + element) % members;
            text += (i ? ",\"k" : "\"k") + std::to_string(key) + "\":" + std::to_string(element * 1000 + key);
        }
        text += "}";
    }
    text += "]}";

    CJsonDoc doc;
    doc.Load(text.c_str());
    ASSERT_TRUE(doc.m_bValid);
    for (int key = 0; key < members; ++key) {
        std::vector<std::string> values;
        doc.GetValues(("a^k" + std::to_string(key)).c_str(), values);
        EXPECT_EQ(values, (std::vector<std::string>{std::to_string(key), std::to_string(1000 + key), std::to_string(2000 + key)}));
    }
}

// A document reused for another text answers only about that text.
TEST(JsonDocument, LoadReplacesWhatAnEarlierLoadHeld)
{
    CJsonDoc doc;
    doc.Load(R"({"a":1,"b":2})");
    doc.Load(R"({"a":3})");
    EXPECT_TRUE(doc.m_bValid);
    EXPECT_EQ(doc.GetEntries(), (Entries{{"a", "3"}}));

    doc.Load(R"({"a":4,)");
    EXPECT_FALSE(doc.m_bValid);
    EXPECT_EQ(doc.GetValue("a"), "");

    doc.Load(R"({"a":5})");
    doc.Load(nullptr);
    EXPECT_FALSE(doc.m_bValid);
    EXPECT_TRUE(doc.GetEntries().empty());
}

// Neither reading, freeing nor flattening may recurse per level.
TEST(JsonDocument, MillionLevelsDeep)
{
    const size_t depth = 1000000;
    struct DeepCase {
        const char* open;
        const char* close;
        const char* pathStep;  // what each level adds to the innermost value's path
    };
    const DeepCase cases[] = {{"[", "]", "^"}, {"{\"k\":", "}", "^k"}};
    for (const DeepCase& c : cases) {
        std::string opened = "{\"a\":";
        std::string closing, path = "a";
        for (size_t i = 0; i < depth; ++i) {
            opened += c.open;
            closing += c.close;
            path += c.pathStep;
        }
        const std::string text = opened + "1" + closing + "}";

        EXPECT_EQ(ReaderResult(opened.c_str()), JR_INCOMPLETE);
        EXPECT_EQ(ReaderResult(text.c_str()), JR_OK);
        CJsonDoc doc;
        doc.Load(text.c_str());
        EXPECT_TRUE(doc.m_bValid);
        EXPECT_EQ(doc.GetValue(path.c_str()), "1");
    }
}

// Members deep inside a document add their path once, not once per value:
// a text of a few megabytes cannot flatten into gigabytes.
TEST(JsonDocument, ManyMembersDeepInside)
{
    const size_t depth = 200000;
    const size_t members = 500000;
    std::string text, path;
    for (size_t i = 0; i < depth; ++i) {
        text += "{\"k\":";
        path += "k^";
    }
    text += "{";
    for (size_t i = 0; i < members; ++i) text += i % 2 ? "\"y\":2," : "\"x\":1,";
    text += "\"x\":0}" + std::string(depth, '}');

    CJsonDoc doc;
    doc.Load(text.c_str());
    ASSERT_TRUE(doc.m_bValid);
    std::vector<std::string> values;
    doc.GetValues((path + "x").c_str(), values);
    EXPECT_EQ(values.size(), members / 2 + 1);
    EXPECT_EQ(values.back(), "0");
}

// The reader's text buffer grows geometrically: a reply carrying a 4 MB
// picture or text parses in linear time.
TEST(JsonDocument, FourMegabyteStringValue)
{
    std::string value;
    while (value.size() < 4 * 1024 * 1024) value += "\xe4\xb8\xad\\\"x\\u4e2d";
    const std::string text = "{\"big\":\"" + value + "\",\"n\":1}";

    CJsonDoc doc;
    doc.Load(text.c_str());
    ASSERT_TRUE(doc.m_bValid);
    EXPECT_EQ(doc.GetValue("big"), value);
    EXPECT_EQ(doc.GetValue("n"), "1");

    JsonNode* root = nullptr;
    ASSERT_EQ(ParseJsonDocument(text.c_str(), root), JR_OK);
    ASSERT_NE(root->m_pChild, nullptr);
    EXPECT_EQ(std::string(root->m_pChild->m_pChild->m_pText), value);
    FreeJsonTree(root);
}

}  // namespace
